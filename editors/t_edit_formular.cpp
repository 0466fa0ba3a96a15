/*
 * Converts between the text note editor's input form and a NOTE. LiesFormular first checks the
 * position numerator and denominator, then reads the fields of the chosen entry kind into a NOTE,
 * and reports the first problem as a TEDIT_FEHLER. ZeigeFormularFehler turns that code into a
 * message. FormularAusNote goes the other way: it fills the form from an entry, starting from the
 * previous form so the fields of other kinds keep their values. EintragTypVon links entry types to
 * form kinds, and NaechsterAbstand gives the distance that a note's own length implies.
 */
#include "editors/t_edit_formular.h"

#include "editors/t_edit_zeile.h"
#include "model/leerzeichen.h"
#include "model/notenname.h"
#include "platform/meldung.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>

namespace {

// The voice tools keep every onset exact and write what no listed denominator holds as the
// reduced fraction of 1/384, with a numerator up to what the 9-bit field holds; the form takes
// back whatever it shows.
constexpr int positionsNenner[] = {1,  2,  3,  4,  6,   8,   12,  16, 24,
                                   32, 48, 64, 96, 128, 192, 256, 384};
constexpr long groessterPositionszaehler = 511;
// Lengths divisible by 3 (3, 6, 12 …) are triplet values; LiesNote refuses to dot them.
constexpr int notenLaengen[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96};
constexpr int tempoLaengen[] = {1, 2, 4, 8, 16, 32, 64};
// The position of the typed text in this list is the stored dynamics value, matched after spaces
// are removed and letters lowered, so "MF" stores 7.
constexpr const char* dynamikEingaben[] = {"ppp",  "pp", "p", "mp", "dec", "",
                                           "cres", "mf", "f", "ff", "fff"};

std::string OhneLeerzeichen(std::string text) {
    Loesche_Leerzeichen(text);
    return text;
}

// A typed decimal number without sign; nothing for anything else. Long digit runs saturate
// instead of overflowing, they fail every range check anyway.
std::optional<long> Zahl(const std::string& getippt) {
    // Leading zeros are accepted, so "007" reads as 7.
    std::string text = OhneLeerzeichen(getippt);
    if (text.empty()) return std::nullopt;
    long wert = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        // Capped at 1,000,000 after each digit, so a long run like "99999999" stays at the cap.
        wert = std::min(wert * 10 + (c - '0'), 1'000'000L);
    }
    return wert;
}

template <size_t N>
std::optional<int> ZahlAus(const std::string& getippt, const int (&erlaubt)[N]) {
    auto wert = Zahl(getippt);
    if (!wert || std::find(std::begin(erlaubt), std::end(erlaubt), *wert) == std::end(erlaubt))
        return std::nullopt;
    return static_cast<int>(*wert);
}

std::string Klein(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// All checks run before any field is written, in this order: pitch, length, dotted triplet,
// ornament. A failure therefore leaves `n` untouched and reports the first problem.
TEDIT_FEHLER LiesNote(const TEDIT_FORMULAR& f, NOTE& n) {
    uint8_t typ = 0, oktave = 0;
    int8_t versetzung = 0;
    if (!NotenNote(typ, versetzung, oktave, OhneLeerzeichen(f.note)))
        return TEDIT_FEHLER::Notenangabe;
    auto laenge = ZahlAus(f.laenge, notenLaengen);
    if (!laenge) return TEDIT_FEHLER::Laengenangabe;
    std::string punkte = OhneLeerzeichen(f.punkte);
    // Only leading dots count, at most two: "..." gives 2, and text that does not start with a dot
    // gives none.
    uint8_t punktierung = punkte.starts_with("..") ? 2 : punkte.starts_with(".") ? 1 : 0;
    if (punktierung > 0 && *laenge % 3 == 0) return TEDIT_FEHLER::PunktierteTriole;
    std::string ornament = OhneLeerzeichen(f.ornament);
    // An empty ornament field means 0; any other text must be digits.
    std::optional<long> ornamentWert = ornament.empty() ? 0 : Zahl(ornament);
    if (!ornamentWert) return TEDIT_FEHLER::Ornamentangabe;

    std::string bindung = Klein(OhneLeerzeichen(f.bindung));
    std::string dynamik = Klein(OhneLeerzeichen(f.dynamik));
    auto dyn = std::find(std::begin(dynamikEingaben), std::end(dynamikEingaben), dynamik);
    n.typ(typ);
    n.versetzung(versetzung);
    n.oktave(oktave);
    n.laenge(static_cast<uint8_t>(*laenge));
    n.punktierung(punktierung);
    // "a" and "e" are the two ties the form writes; any other text means no tie.
    n.bindung(bindung == "a" ? 0 : bindung == "e" ? 2 : BINDUNG_KEINE);
    n.dynamik(dyn == std::end(dynamikEingaben)
                  ? DYNAMIK_KEINE
                  : static_cast<uint8_t>(dyn - std::begin(dynamikEingaben)));
    // Only the low 8 bits are kept: 300 becomes 44.
    n.ornament(static_cast<uint8_t>(*ornamentWert & 0xFF));
    return TEDIT_FEHLER::Keiner;
}

// The special metres set numerator and denominator to the same marker.
bool SetzeTaktSonderwert(const std::string& text, NOTE& n) {
    if (text == "a" || text == "A") {
        n.taktZaehler(TAKT_ALLA_BREVE);
        n.taktNenner(TAKT_ALLA_BREVE);
        return true;
    }
    if (text == "c" || text == "C") {
        n.taktZaehler(TAKT_C);
        n.taktNenner(TAKT_C);
        return true;
    }
    return false;
}

TEDIT_FEHLER LiesTakt(const TEDIT_FORMULAR& f, NOTE& n) {
    n.typ(TYP_TAKT);
    // A letter in the numerator field wins, and the denominator choice is then ignored.
    if (SetzeTaktSonderwert(OhneLeerzeichen(f.taktZaehler), n)) return TEDIT_FEHLER::Keiner;
    auto zaehler = Zahl(f.taktZaehler);
    if (!zaehler || *zaehler < 1 || *zaehler > 250) return TEDIT_FEHLER::Taktzaehler;
    n.taktZaehler(static_cast<uint8_t>(*zaehler));
    // The denominator choice is clamped to the list. If the chosen entry is itself a special
    // letter, it overwrites both fields, including the numerator just set; otherwise its text is
    // read as a number.
    int index = std::clamp(f.taktNenner, 0, static_cast<int>(taktNennerWerte.size()) - 1);
    if (!SetzeTaktSonderwert(taktNennerWerte[index], n))
        n.taktNenner(static_cast<uint8_t>(std::stoi(taktNennerWerte[index])));
    return TEDIT_FEHLER::Keiner;
}

TEDIT_FEHLER LiesLiedtext(const TEDIT_FORMULAR& f, NOTE& n) {
    // A last word before the first still gives one word: first 4 and last 2 give 1.
    int anzahl = std::max(1, f.letztesWort - f.erstesWort + 1);
    if (anzahl > 255 || f.erstesWort < 0 || f.erstesWort > 0xFFFF) return TEDIT_FEHLER::Wortanzahl;
    n.typ(TYP_LIEDTEXT);
    n.textTyp(static_cast<uint8_t>(f.textTyp));
    n.textPosition(static_cast<uint8_t>(f.textPosition));
    n.erstesWort(static_cast<uint16_t>(f.erstesWort));
    n.wortAnzahl(static_cast<uint8_t>(anzahl));
    n.textAusrichtung(static_cast<uint8_t>(f.textAusrichtung));
    return TEDIT_FEHLER::Keiner;
}

TEDIT_FEHLER LiesArt(const TEDIT_FORMULAR& f, NOTE& n) {
    switch (f.eintragTyp) {
    case EINTRAG_NOTE:
        return LiesNote(f, n);
    case EINTRAG_SCHLUESSEL:
        n.typ(TYP_SCHLUESSEL);
        n.schluessel(static_cast<uint8_t>(f.schluessel));
        n.oktavVerschiebung(static_cast<int8_t>(f.oktavVerschiebung));
        return TEDIT_FEHLER::Keiner;
    case EINTRAG_VORZEICHEN:
        n.typ(TYP_VORZEICHEN);
        // The key signature is clamped to -7 … 7 instead of being refused.
        n.vorzeichen(static_cast<int8_t>(std::clamp(f.vorzeichen, -7, 7)));
        n.modus(static_cast<uint8_t>(f.modus));
        return TEDIT_FEHLER::Keiner;
    case EINTRAG_TAKT:
        return LiesTakt(f, n);
    case EINTRAG_TAKTSTRICH:
        n.typ(TYP_TAKTSTRICH);
        n.taktstrich(static_cast<uint8_t>(f.taktstrich));
        return TEDIT_FEHLER::Keiner;
    case EINTRAG_TEMPO: {
        auto laenge = ZahlAus(f.tempoLaenge, tempoLaengen);
        if (!laenge) return TEDIT_FEHLER::Tempolaenge;
        n.typ(TYP_TEMPO);
        n.tempoLaenge(static_cast<uint8_t>(*laenge));
        n.geschwindigkeit(
            static_cast<uint16_t>(std::clamp(f.geschwindigkeit, 1, geschwindigkeitMax)));
        return TEDIT_FEHLER::Keiner;
    }
    // Every kind not named above is read as a lyric entry.
    default:
        return LiesLiedtext(f, n);
    }
}

void FuelleNote(const NOTE& n, TEDIT_FORMULAR& f) {
    f.note = NotenName(n.typ(), n.versetzung(), n.oktave());
    f.laenge = std::to_string(n.laenge());
    // Writes the same spellings that LiesNote reads, so an entry shown in the form reads back
    // unchanged; ornament 0 is shown as an empty field.
    f.punkte = n.punktierung() == 0 ? "" : n.punktierung() == 1 ? "." : "..";
    f.bindung = n.bindung() == 0 ? "a" : n.bindung() == 2 ? "e" : "";
    f.dynamik = DynamikText(n.dynamik());
    f.ornament = n.ornament() == 0 ? "" : std::to_string(n.ornament());
}

void FuelleTakt(const NOTE& n, TEDIT_FORMULAR& f) {
    // If either field holds a special marker, the form shows that letter.
    if (n.taktZaehler() == TAKT_ALLA_BREVE || n.taktNenner() == TAKT_ALLA_BREVE) {
        f.taktZaehler = "A";
        f.taktNenner = taktNennerA;
    } else if (n.taktZaehler() == TAKT_C || n.taktNenner() == TAKT_C) {
        f.taktZaehler = "C";
        f.taktNenner = taktNennerC;
    } else {
        f.taktZaehler = std::to_string(n.taktZaehler());
        std::string nenner = std::to_string(n.taktNenner());
        // The denominator choice is found by comparing texts among the first taktNennerC list
        // entries. If none matches, the choice from the previous form stays.
        for (int i = 0; i < taktNennerC; ++i)
            if (nenner == taktNennerWerte[i]) f.taktNenner = i;
    }
}

void FuelleLiedtext(const NOTE& n, TEDIT_FORMULAR& f, size_t woerter) {
    f.textTyp = n.textTyp();
    f.textPosition = n.textPosition();
    f.textAusrichtung = n.textAusrichtung();
    // A first word outside the word list falls back to 0.
    f.erstesWort = n.erstesWort() < woerter ? n.erstesWort() : 0;
    int letztes = f.erstesWort + n.wortAnzahl() - 1;
    // The last word is kept only if it lies inside the list and not before the first. Example: 10
    // words, first 8 and count 5 give 12, so the last word becomes 8. A count of 0 also gives the
    // first word.
    f.letztesWort =
        letztes >= f.erstesWort && static_cast<size_t>(letztes) < woerter ? letztes : f.erstesWort;
}

} // namespace

TEDIT_LESEERGEBNIS LiesFormular(const TEDIT_FORMULAR& f) {
    TEDIT_LESEERGEBNIS ergebnis;
    auto zaehler = Zahl(f.abstandZaehler);
    if (!zaehler || *zaehler > groessterPositionszaehler) {
        ergebnis.fehler = TEDIT_FEHLER::Positionszaehler;
        return ergebnis;
    }
    auto nenner = ZahlAus(f.abstandNenner, positionsNenner);
    if (!nenner) {
        ergebnis.fehler = TEDIT_FEHLER::Positionsnenner;
        return ergebnis;
    }
    // The distance fields are written even when the kind could not be read, so callers must check
    // `fehler` before using the note.
    ergebnis.fehler = LiesArt(f, ergebnis.note);
    ergebnis.note.abstandZaehler(static_cast<uint16_t>(*zaehler));
    ergebnis.note.abstandNenner(static_cast<uint16_t>(*nenner));
    return ergebnis;
}

void ZeigeFormularFehler(FENSTER fenster, TEDIT_FEHLER fehler) {
    auto text = [fenster](const char* t) {
        MeldungText(fenster, t, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
    };
    switch (fehler) {
    case TEDIT_FEHLER::Keiner:
        return;
    case TEDIT_FEHLER::Positionszaehler:
        return text("Falscher Positionszaehler: muß zwischen 0 und 511 liegen!");
    case TEDIT_FEHLER::Positionsnenner:
        return text("Falscher Positionsnenner: darf nur die Werte 1, 2, 3, 4, 6, 8, 12, 16, 24, "
                    "32, 48, 64, 96, 128, 192, 384 enthalten!");
    case TEDIT_FEHLER::Notenangabe:
        // This error and the bar numerator error show stored messages by number instead of literal
        // text.
        Meldung(fenster, 9400, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
        return;
    case TEDIT_FEHLER::Laengenangabe:
        return text("Fehler in der Längenangabe! Sie darf nur die Werte 1, 2, 3, 4, 6, 8, 12, 16, "
                    "24, 32, 48, 64, 96 enthalten!");
    case TEDIT_FEHLER::PunktierteTriole:
        return text("Eine Note kann nicht gleizeitig eine Triole und punktiert sein!");
    case TEDIT_FEHLER::Ornamentangabe:
        return text("Fehler in der Ornamentangabe! Sie muß leer sein oder eine Zahl enthalten.");
    case TEDIT_FEHLER::Taktzaehler:
        Meldung(fenster, 522, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
        return;
    case TEDIT_FEHLER::Tempolaenge:
        return text("Falscher Geswindigkeitslängenangabe: darf nur die Werte 1, 2, 4, 8, 16, 32, "
                    "64 enthalten!");
    case TEDIT_FEHLER::Wortanzahl:
        return text("Ein Liedtexteintrag kann höchstens 255 Wörter umfassen!");
    }
}

TEDIT_FORMULAR LeeresFormular(const TEDIT_FORMULAR& bisher) {
    TEDIT_FORMULAR leer;
    // Only the entry kind, length and dots carry over; every other field takes its default.
    leer.eintragTyp = bisher.eintragTyp;
    leer.laenge = bisher.laenge;
    leer.punkte = bisher.punkte;
    return leer;
}

TEDIT_FORMULAR FormularAusNote(const NOTE& n, const TEDIT_FORMULAR& bisher, size_t woerter) {
    // Starts from the previous form, so fields not belonging to this entry's kind keep their
    // values.
    TEDIT_FORMULAR f = bisher;
    f.abstandZaehler = std::to_string(n.abstandZaehler());
    f.abstandNenner = std::to_string(n.abstandNenner());
    // The form's kind changes only for types EintragTypVon knows.
    if (int art = EintragTypVon(n); art >= 0) f.eintragTyp = art;
    switch (n.typ()) {
    case TYP_SCHLUESSEL:
        f.schluessel = n.schluessel();
        f.oktavVerschiebung = n.oktavVerschiebung();
        break;
    case TYP_VORZEICHEN:
        f.vorzeichen = n.vorzeichen();
        f.modus = n.modus();
        break;
    case TYP_TAKT:
        FuelleTakt(n, f);
        break;
    case TYP_TAKTSTRICH:
        f.taktstrich = n.taktstrich();
        break;
    case TYP_TEMPO:
        f.tempoLaenge = std::to_string(n.tempoLaenge());
        f.geschwindigkeit = n.geschwindigkeit();
        break;
    case TYP_LIEDTEXT:
        FuelleLiedtext(n, f, woerter);
        break;
    default:
        // Other types below this switch that are not notes or rests leave the note fields as they
        // were.
        if (n.IstNoteOderPause()) FuelleNote(n, f);
    }
    return f;
}

int EintragTypVon(const NOTE& n) {
    if (n.IstNoteOderPause()) return EINTRAG_NOTE;
    // Maps by offset from TYP_SCHLUESSEL, so the types from clef to lyric must run in the same
    // order as the form kinds from EINTRAG_SCHLUESSEL. Types above TYP_LIEDTEXT give -1.
    if (n.typ() <= TYP_LIEDTEXT) return n.typ() - TYP_SCHLUESSEL + EINTRAG_SCHLUESSEL;
    return -1;
}

std::pair<int, int> NaechsterAbstand(const NOTE& n) {
    // Gives the distance as numerator and denominator of a whole note. Anything other than a note
    // or rest, or a length of 0, gives 0/1.
    if (!n.IstNoteOderPause() || n.laenge() == 0) return {0, 1};
    int laenge = n.laenge();
    if (n.punktierung() == 0) return {1, laenge};
    // One dot adds half the value: a dotted quarter (length 4) gives 3/8. Two dots give 7/16.
    if (n.punktierung() == 1) return {3, 2 * laenge};
    return {7, 4 * laenge};
}
