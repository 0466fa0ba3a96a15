/*
 * Draws the graphic editor's voices strip by strip through GRAPHIK_ZEICHNER. SucheAnfang walks a
 * voice up to the window's start time to find the clef, key and open slur in force there; STREIFEN
 * then paints the strip's background, the voice name and the opening clef and key in the margin
 * cells, and draws each later entry at the place SPALTEN gives it until one falls right of the
 * window. Clef, key and slur state change as entries pass, so entries are handled in stored order.
 */
#include "editors/g_edit_zeichnen.h"

#include "model/mvf.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int keineZelle = -1;

// Lengths 1, 2, 4 … 64 give cells 0 … 6 of the plain strips, 3, 6 … 96 cells 1 … 6 of the triplet
// strips, e.g. 12 → cell 3; other lengths give keineZelle, which Symbol skips.
int NotenZelle(int laenge, bool& triole) {
    triole = false;
    switch (laenge) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    case 8:
        return 3;
    case 16:
        return 4;
    case 32:
        return 5;
    case 64:
        return 6;
    }
    triole = true;
    switch (laenge) {
    case 3:
        return 1;
    case 6:
        return 2;
    case 12:
        return 3;
    case 24:
        return 4;
    case 48:
        return 5;
    case 96:
        return 6;
    }
    return keineZelle;
}

// Plain, dotted, double-dotted, triplet strip of notes with stem up; stem down and rests
// follow at steps of four.
SYMBOLDATEI NotenStreifen(SYMBOLDATEI erste, int punktierung, bool triole) {
    // Any dot count other than 1 or 2 uses the plain strip.
    const int art = triole ? 3 : punktierung == 1 ? 1 : punktierung == 2 ? 2 : 0;
    return static_cast<SYMBOLDATEI>(static_cast<int>(erste) + art);
}

// Cells of the accidental strip for the offsets 1, −1, 0, 2, −2 in that order; any other offset
// draws nothing.
int VorzeichenZelle(int versetzung) {
    switch (versetzung) {
    case 1:
        return 0;
    case -1:
        return 1;
    case 0:
        return 2;
    case 2:
        return 3;
    case -2:
        return 4;
    }
    return keineZelle;
}

// A note with `bindung` 0 opens a slur, one with 2 closes it. Rests carry no slur: their
// payload beyond length and dots is 0, which would read as an opening slur.
bool BindungOffenNach(bool offen, const NOTE& n) {
    if (!n.IstNote()) return offen;
    return n.bindung() == 0 ? true : n.bindung() == 2 ? false : offen;
}

// Draws one voice into its strip.
class STREIFEN {
public:
    // Holds references into the GEDIT_BILD, which must outlive it. B and T are the strip's bottom
    // and top rows, Hs its height in whole pixels.
    STREIFEN(GRAPHIK_ZEICHNER& z, const GEDIT_BILD& bild, int k)
        : z(z), e(bild.einstellungen), g(bild.geometrie), spalten(bild.spalten),
          wortliste(bild.wortliste), B(g.StreifenUnten(k)), T(g.StreifenOben(k)), Hs(T - B) {}

    void Zeichne(const MVF& partitur, uint8_t satz, uint8_t stimme);

private:
    // Positions are 1/30 of the strip height above its bottom, e.g. Hs 150: position 10 → B + 50.
    int Y(double position) const { return static_cast<int>(Hs * position / 30 + B); }
    // x in pixels.
    ZIELBOX Box(double x, double w, int y1, double hoehe = 12) const {
        const int x1 = static_cast<int>(x);
        // Width w from x, height hoehe thirtieths of the strip, 12 by default.
        return {x1, y1, static_cast<int>(w + x1), static_cast<int>(Hs * hoehe / 30 + y1)};
    }
    void Symbol(SYMBOLDATEI datei, int zelle, const ZIELBOX& box) {
        if (zelle != keineZelle) z.Symbol(datei, zelle, box);
    }
    void Hintergrund();
    // X is the entry's place in pixels.
    void Note(const NOTE& n, double X);
    void Pause(const NOTE& n, double X);
    void Bindung(const NOTE& n, double X);
    void Hilfslinien(int p, double xNote);
    void Ornament(int ornament, int p, double X);
    void Schluessel(int schluessel, double X);
    void Vorzeichen(int k, double X);
    void Takt(const NOTE& n, double X);
    void Tempo(const NOTE& n, double X);
    void Liedtext(const NOTE& n, double X);

    GRAPHIK_ZEICHNER& z;
    const GRAPHIKEDIT& e;
    const GEOMETRIE& g;
    const SPALTEN& spalten;
    const std::vector<std::string>& wortliste;
    const int B, T, Hs;
    int schluessel = 0;
    TONARTTABELLE tonart{};
    bool bindungOffen = false;
};

void STREIFEN::Hintergrund() {
    const int W = static_cast<int>(g.W);
    z.Rechteck(0, B, W, T, FARBE::Weiss);
    // a line at the start of every grid time's column, its rooms included
    for (int u = 0;; ++u) {
        // Grid times step by U; each line stands before that time's rooms, and the first one at or
        // past W ends the loop.
        const int x = static_cast<int>(spalten.Raum(g.S + static_cast<int64_t>(u * g.U), 0));
        if (x >= W) break;
        // With triplets only every third line is a main line, in the colour pair chosen by the
        // spacing mode.
        const bool haupt = !e.triolen || u % 3 == 0;
        const FARBE farbe = e.autoAbstaende ? (haupt ? FARBE::Cyan : FARBE::Braun)
                                            : (haupt ? FARBE::Gruen : FARBE::Dunkelgruen);
        z.Linie(x, B, x, T, farbe, e.autoAbstaende != 0);
    }
    // Five staff lines at positions 10 … 18, each a band one 150th of the strip high.
    for (int p = 10; p <= 18; p += 2)
        z.Rechteck(0, B + static_cast<int>((5 * p + 4.5) * g.H / 150), W,
                   B + static_cast<int>((5 * p + 5.5) * g.H / 150), FARBE::Schwarz);
    if (e.hilfslinien)
        for (int hundertfuenfzigstel : {105, 115, 125, 135, 45, 35, 25, 15}) {
            const int y = B + static_cast<int>(hundertfuenfzigstel * g.H / 150);
            z.Linie(0, y, W, y, FARBE::Hellgrau, false);
        }
}

void STREIFEN::Hilfslinien(int p, double xNote) {
    const int x = static_cast<int>(xNote);
    auto linie = [&](int q) {
        z.Rechteck(static_cast<int>(x - g.C / 4), B + static_cast<int>((5 * q + 4.5) * Hs / 150),
                   static_cast<int>(x + g.C / 2), B + static_cast<int>((5 * q + 5.5) * Hs / 150),
                   FARBE::Schwarz);
    };
    // Ledger lines at even positions, from p rounded up to 8 below the staff and from p rounded
    // down to 20 above it, e.g. p 5 → 6 and 8, p 23 → 22 and 20; positions 9 … 19 get none.
    for (int q = p + (p & 1); q <= 8; q += 2) linie(q);
    for (int q = p - (p & 1); q >= 20; q -= 2) linie(q);
}

void STREIFEN::Ornament(int o, int p, double X) {
    if (o < 1 || o > 35) return;
    double position;
    // Cell o − 1. Heights: 12 and 13 at the bottom, 25 … 30 that many below the note (not under
    // 0), 34 and 35 at 24, the others 3 below a note up to position 13 and 3 above a higher one;
    // e.g. o 27 at p 10 → 8.
    if (o == 12 || o == 13)
        position = 0;
    else if (o >= 25 && o <= 30)
        position = p > o - 25 ? p - (o - 25) : 0;
    else if (o >= 34)
        position = 24;
    else if (p <= 13)
        position = p > 3 ? p - 3 : 0;
    else
        position = p + 3;
    Symbol(SYMBOLDATEI::Ornament, o - 1, Box(X + 2 * g.C / 5, g.C, Y(position)));
}

void STREIFEN::Bindung(const NOTE& n, double X) {
    // Cell 0 opens, 2 closes, 1 only while a slur is open; the state is updated after the cell is
    // chosen.
    const int zelle = n.bindung() == 0                   ? 0
                      : n.bindung() == 2                 ? 2
                      : n.bindung() == 1 && bindungOffen ? 1
                                                         : keineZelle;
    bindungOffen = BindungOffenNach(bindungOffen, n);
    Symbol(SYMBOLDATEI::Bindung, zelle, Box(X + g.C / 5, g.C, Y(4)));
}

void STREIFEN::Note(const NOTE& n, double X) {
    const int p = NotenPosition(n.oktave(), n.typ(), schluessel);
    // An accidental appears only when the offset differs from the key's for this letter; the
    // note's type serves as its letter index. Offsets 1 and 0 sit two positions lower.
    if (n.versetzung() != tonart[n.typ()]) {
        const bool tiefer = n.versetzung() == 1 || n.versetzung() == 0;
        Symbol(SYMBOLDATEI::Vorzeichen, VorzeichenZelle(n.versetzung()),
               Box(X, g.C, Y(tiefer ? p - 2 : p)));
    }
    const double xNote = X + g.C / 2;
    bool triole = false;
    const int zelle = NotenZelle(n.laenge(), triole);
    // From position 14 on the stem-down strip is used, its box 10 positions lower.
    const bool abwaerts = p >= 14;
    Symbol(NotenStreifen(abwaerts ? SYMBOLDATEI::RNoten : SYMBOLDATEI::HNoten, n.punktierung(),
                         triole),
           zelle, Box(xNote, g.C, Y(abwaerts ? p - 10 : p)));
    Hilfslinien(p, xNote);
    // Values above 5 move down one cell, e.g. 6 → cell 5.
    if (n.dynamik() != DYNAMIK_KEINE && n.dynamik() <= 10)
        Symbol(SYMBOLDATEI::Dynamik, n.dynamik() < 5 ? n.dynamik() : n.dynamik() - 1,
               Box(X + g.C / 5, g.C, Y(0)));
    Ornament(n.ornament(), p, X);
}

void STREIFEN::Pause(const NOTE& n, double X) {
    bool triole = false;
    const int zelle = NotenZelle(n.laenge(), triole);
    // Rests sit at position 10.5 in their own strips.
    Symbol(NotenStreifen(SYMBOLDATEI::Pausen, n.punktierung(), triole), zelle,
           Box(X + g.C / 2, g.C, Y(10.5)));
}

void STREIFEN::Schluessel(int s, double X) {
    // Cell and staff position per clef: G, C on four lines, F on two.
    static constexpr int zelle[7] = {0, 1, 1, 1, 1, 2, 2};
    static constexpr double position[7] = {8, 7, 9, 11, 13, 10.6, 12.6};
    // Clefs outside 0 … 6 draw nothing.
    if (s < 0 || s > 6) return;
    Symbol(SYMBOLDATEI::Schluessel, zelle[s], Box(X, g.C, Y(position[s]), 15));
}

void STREIFEN::Vorzeichen(int k, double X) {
    const int anzahl = std::abs(k);
    if (anzahl == 0 || anzahl > 7) return;
    // Half a cell per accidental for up to three, else the cell over (n + 1) / 2 in integer
    // division, e.g. 5 → C/3, 7 → C/4. Each stands half a width right of the last in a box 1.8
    // widths wide; sharps sit two positions lower.
    const double w = anzahl <= 3 ? g.C / 2 : g.C / ((anzahl + 1) / 2);
    for (int u = 0; u < anzahl; ++u) {
        const int p = VorzeichenPosition(schluessel, k > 0, u);
        Symbol(SYMBOLDATEI::Vorzeichen, k > 0 ? 0 : 1,
               Box(X + w * u / 2, 1.8 * w, Y(k > 0 ? p - 2 : p)));
    }
}

void STREIFEN::Takt(const NOTE& n, double X) {
    // Alla breve and C may stand in either field.
    if (n.taktZaehler() == TAKT_ALLA_BREVE || n.taktNenner() == TAKT_ALLA_BREVE)
        return Symbol(SYMBOLDATEI::Taktart, 0, Box(X, g.C, Y(13)));
    if (n.taktZaehler() == TAKT_C || n.taktNenner() == TAKT_C)
        return Symbol(SYMBOLDATEI::Taktart, 1, Box(X, g.C, Y(13)));
    // The digits fill the two spaces above and below the middle line.
    const int groesse = Hs * 4 / 30;
    const int x = static_cast<int>(X);
    z.Text(x, B + Hs * 16 / 30, std::to_string(n.taktZaehler()), FARBE::Schwarz, groesse);
    z.Text(x, B + Hs * 12 / 30, std::to_string(n.taktNenner()), FARBE::Schwarz, groesse);
}

void STREIFEN::Tempo(const NOTE& n, double X) {
    bool triole = false;
    const int zelle = NotenZelle(n.tempoLaenge(), triole);
    // The note is drawn only for plain lengths; the number follows a third of a cell to the right.
    if (!triole) Symbol(SYMBOLDATEI::HNoten, zelle, Box(X, g.C / 2, Y(25), 5));
    z.Text(static_cast<int>(X + g.C / 3), B + Hs * 25 / 30,
           "= " + std::to_string(n.geschwindigkeit()), FARBE::Schwarz);
}

void STREIFEN::Liedtext(const NOTE& n, double X) {
    // A word list of one entry or none draws no lyrics; indices past its end fall back to word 0.
    if (wortliste.size() <= 1) return;
    std::string text;
    for (size_t i = 0; i < n.wortAnzahl(); ++i) {
        const size_t wort = size_t{n.erstesWort()} + i;
        text += wortliste[wort < wortliste.size() ? wort : 0] + " ";
    }
    int x = static_cast<int>(X + g.C / 2);
    // Alignment 0 ends the text at the note's centre, 1 centres it on it, any other starts it
    // there; positions 1 and 2 raise it to 22/30 and 28/30 of the strip, others leave it at the
    // bottom.
    if (n.textAusrichtung() == 0)
        x -= z.TextBreite(text);
    else if (n.textAusrichtung() == 1)
        x -= z.TextBreite(text) / 2;
    const int y = n.textPosition() == 1   ? B + Hs * 22 / 30
                  : n.textPosition() == 2 ? B + Hs * 28 / 30
                                          : B;
    z.Text(x, y, text, FARBE::Blau);
}

void STREIFEN::Zeichne(const MVF& partitur, uint8_t satz, uint8_t stimme) {
    Hintergrund();
    const STIMME* s = partitur.HoleStimme(satz, stimme);
    // The name field need not end with a NUL; strnlen stops at its size.
    z.Text(0, B, std::string(s->name, strnlen(s->name, sizeof s->name)), FARBE::Schwarz);
    const NOTE* noten = partitur.HoleNoten(satz, stimme);
    const uint32_t anzahl = partitur.HoleNotenAnzahl(satz, stimme);
    const GEDIT_ANFANG anfang = SucheAnfang(noten, anzahl, g.S);
    schluessel = anfang.schluessel;
    bindungOffen = anfang.bindungOffen;
    // The opening clef and key fill the two margin cells, at 0 and at one cell width.
    if (e.filterSchluessel) Schluessel(schluessel, 0);
    if (e.filterVorzeichen) Vorzeichen(anfang.vorzeichen, g.W / g.horizontal);
    tonart = Tonarttabelle(anfang.vorzeichen);
    int64_t zeit = anfang.zeit;
    int platz = 0; // the next room at this time
    for (uint32_t i = anfang.eintrag; i < anzahl; ++i) {
        const NOTE& n = noten[i];
        // The first entry's distance is already in anfang.zeit; each new onset restarts the rooms
        // at 0.
        if (i > anfang.eintrag && n.Abstand384() != 0) {
            zeit += n.Abstand384();
            platz = 0;
        }
        // Room-needing entries take successive rooms of their time, the rest the notes' cell; the
        // first place at or past W ends the strip.
        const double X = BrauchtRaum(n, e) ? spalten.Raum(zeit, platz++) : spalten.Noten(zeit);
        if (X >= g.W) break;
        switch (n.typ()) {
        case TYP_PAUSE:
            if (e.filterNoten) Pause(n, X);
            break;
        case TYP_SCHLUESSEL:
            schluessel = n.schluessel();
            if (e.filterSchluessel) Schluessel(schluessel, X);
            break;
        case TYP_VORZEICHEN:
            tonart = Tonarttabelle(n.vorzeichen());
            if (e.filterVorzeichen) Vorzeichen(n.vorzeichen(), X);
            break;
        case TYP_TAKT:
            if (e.filterTaktart) Takt(n, X);
            break;
        case TYP_TAKTSTRICH:
            if (e.filterTaktstrich && n.taktstrich() <= 9)
                Symbol(SYMBOLDATEI::Taktstrich, n.taktstrich(),
                       Box(X, g.C, Y(n.taktstrich() == 7 || n.taktstrich() == 8 ? 25 : 11)));
            break;
        case TYP_TEMPO:
            if (e.filterTempo) Tempo(n, X);
            break;
        case TYP_LIEDTEXT:
            if (e.filterLiedtext) Liedtext(n, X);
            break;
        default:
            if (!n.IstNote()) break;
            if (e.filterNoten) {
                Note(n, X);
                Bindung(n, X);
            } else {
                // Hidden notes still carry the slur state on, as in SucheAnfang.
                bindungOffen = BindungOffenNach(bindungOffen, n);
            }
        }
    }
}

} // namespace

GEDIT_ANFANG SucheAnfang(const NOTE* noten, uint32_t anzahl, int64_t S) {
    GEDIT_ANFANG anfang;
    // Clef and key among the first three entries count as the opening ones even when they fall at
    // or after S.
    for (uint32_t i = 0; i < anzahl && i < 3; ++i) {
        if (noten[i].typ() == TYP_SCHLUESSEL) anfang.schluessel = noten[i].schluessel();
        if (noten[i].typ() == TYP_VORZEICHEN) anfang.vorzeichen = noten[i].vorzeichen();
    }
    int64_t zeit = 0;
    uint32_t i = 0;
    for (; i < anzahl; ++i) {
        const NOTE& n = noten[i];
        zeit += n.Abstand384();
        // The first entry with onset at or past S is the first drawn, and zeit already includes
        // its distance; if none reaches S, eintrag is anzahl and nothing is drawn.
        if (zeit >= S) break;
        if (n.typ() == TYP_SCHLUESSEL) anfang.schluessel = n.schluessel();
        if (n.typ() == TYP_VORZEICHEN) anfang.vorzeichen = n.vorzeichen();
        anfang.bindungOffen = BindungOffenNach(anfang.bindungOffen, n);
    }
    anfang.eintrag = i;
    anfang.zeit = zeit;
    return anfang;
}

void ZeichneStreifen(GRAPHIK_ZEICHNER& zeichner, const GEDIT_BILD& bild, int k) {
    const GEOMETRIE& g = bild.geometrie;
    const int unten = g.StreifenUnten(k), oben = g.StreifenOben(k);
    zeichner.Begrenze(0, unten, static_cast<int>(g.W), oben);
    const MVF* partitur = bild.anzeige.partitur;
    const int stimme = bild.anzeige.ersteStimme + k;
    const uint8_t satz = bild.anzeige.satzNummer;
    const int stimmen = partitur ? partitur->HoleStimmenAnzahl(satz) : 0;
    // Strips without a voice, and a count equal to keinSatz, are only cleared.
    if (stimme < 0 || stimme >= stimmen || stimmen == keinSatz) {
        zeichner.Rechteck(0, unten, static_cast<int>(g.W), oben, FARBE::Weiss);
        return;
    }
    STREIFEN(zeichner, bild, k).Zeichne(*partitur, satz, static_cast<uint8_t>(stimme));
}

void ZeichneStreifen(GRAPHIK_ZEICHNER& zeichner, const GEDIT_BILD& bild, int y1, int y2) {
    const GEOMETRIE& g = bild.geometrie;
    // Draws every strip overlapping the rows y1 … y2, both ends exclusive.
    for (int k = 0; k < g.vertikal; ++k)
        if (g.StreifenOben(k) > y1 && g.StreifenUnten(k) < y2) ZeichneStreifen(zeichner, bild, k);
}
