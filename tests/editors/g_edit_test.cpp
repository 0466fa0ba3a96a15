#include "editors/g_edit_ansicht.h"
#include "editors/g_edit_zeichnen.h"
#include "editors/graphik_geist.h"
#include "editors/toolbar_wahl.h"
#include "tests/editors/textedit_beispiel.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

struct SYMBOLAUFRUF {
    SYMBOLDATEI datei;
    int zelle;
    ZIELBOX box;
};

struct TEXTAUFRUF {
    int x, y;
    std::string text;
    FARBE farbe;
};

// Keeps what the editor draws; text is 10 pixels per character.
class ZEICHEN_REKORDER : public GRAPHIK_ZEICHNER {
public:
    void Rechteck(int x1, int y1, int x2, int y2, FARBE farbe) override {
        rechtecke.push_back({x1, y1, x2, y2});
        farben.push_back(farbe);
    }
    void Linie(int x1, int, int x2, int, FARBE farbe, bool gepunktet) override {
        if (x1 == x2) gitter.push_back({x1, farbe, gepunktet});
    }
    void Symbol(SYMBOLDATEI datei, int zelle, const ZIELBOX& box) override {
        symbole.push_back({datei, zelle, box});
    }
    void Text(int x, int y, const std::string& text, FARBE farbe, int) override {
        texte.push_back({x, y, text, farbe});
    }
    int TextBreite(const std::string& text, int) override {
        return 10 * static_cast<int>(text.size());
    }
    void Begrenze(int, int, int, int) override {}

    std::vector<SYMBOLAUFRUF> Von(SYMBOLDATEI datei) const {
        std::vector<SYMBOLAUFRUF> treffer;
        for (const auto& s : symbole)
            if (s.datei == datei) treffer.push_back(s);
        return treffer;
    }

    struct GITTER {
        int x;
        FARBE farbe;
        bool gepunktet;
    };
    std::vector<ZIELBOX> rechtecke;
    std::vector<FARBE> farben;
    std::vector<GITTER> gitter;
    std::vector<SYMBOLAUFRUF> symbole;
    std::vector<TEXTAUFRUF> texte;
};

constexpr int W = 600, Hw = 300;

class GEditTest : public PARTITUR_TEST {
protected:
    GEditTest() {
        NeuePartitur();
        Partitur().NeuerSatz(nullptr, 0);
        Partitur().NeueStimme(nullptr, 0, 0);
        anzeige.partitur = &Partitur();
    }

    // A voice of the opening entries followed by `noten`, each at the given distance.
    void Stimme(std::vector<NOTE> noten, uint8_t stimme = 0) {
        auto anfang = AnfangsNoten();
        std::vector<NOTE> alle(anfang.begin(), anfang.begin() + 3);
        alle.insert(alle.end(), noten.begin(), noten.end());
        while (Partitur().HoleStimmenAnzahl(0) <= stimme)
            Partitur().NeueStimme(nullptr, 0, Partitur().HoleStimmenAnzahl(0));
        Partitur().SetzeNoten(0, stimme, alle);
    }

    ZEICHEN_REKORDER Zeichne() {
        ZEICHEN_REKORDER z;
        const GEOMETRIE g(e, anzeige, W, Hw);
        const SPALTEN spalten = SpaltenDesSatzes(g, e, anzeige);
        const GEDIT_BILD bild{e, anzeige, g, spalten, wortliste};
        ZeichneStreifen(z, bild, 0, Hw);
        return z;
    }

    GRAPHIKEDIT e = StandardGraphikEdit();
    ANZEIGEN anzeige;
    std::vector<std::string> wortliste{" ", "Ein", "Lied"};
};

TEST_F(GEditTest, EinsatzzeitWirdZumRasterplatz) {
    struct FALL {
        uint16_t raster;
        int triolen;
        uint16_t horizontal;
        int32_t posGanze, posRest;
        int zaehler, nenner; // onset after the opening entries
        int pixel;
    };
    const FALL faelle[] = {
        // behind the rooms of the opening clef and tempo at 0 (C major needs none)
        {8, 0, 15, 0, 0, 1, 4, 160 + 80},  // a quarter: left edge of cell 4
        {8, 1, 15, 0, 0, 1, 12, 160 + 80}, // a triplet eighth: two cells after the margin
        {4, 0, 15, 0, 0, 1, 4, 120 + 80},  // one grid step after the margin
        {16, 0, 25, 0, 0, 1, 16, 72 + 48}, // W/25 = 24 per cell, margin 48
        // the opening entries lie left of the window: nothing moves
        {8, 0, 15, 1, 96, 3, 2, 160}, // scrolled by 1 1/4: 3/2 lies two cells into the grid
        {8, 0, 15, 0, 48, 1, 4, 120}, // scrolled by an eighth
        {2, 0, 3, 1, 0, 1, 1, 400},   // the smallest grid: only the margin and one cell
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.raster << (f.triolen ? "T" : "") << " h"
                                        << f.horizontal << " " << f.zaehler << "/" << f.nenner);
        e.raster = f.raster, e.triolen = f.triolen, e.horizontal = f.horizontal;
        anzeige.posGanze = f.posGanze, anzeige.posRest = f.posRest;
        Stimme({Mit(NeuerTaktstrich(1), f.zaehler, f.nenner)});
        const auto striche = Zeichne().Von(SYMBOLDATEI::Taktstrich);
        ASSERT_EQ(striche.size(), 1u);
        EXPECT_EQ(striche[0].box.x1, f.pixel);
        EXPECT_EQ(striche[0].box.x2 - striche[0].box.x1, W / f.horizontal);
    }
}

TEST_F(GEditTest, EintraegeEinerZeitNebeneinanderVorIhrenNoten) {
    // C = 40, margin 80. Where each picture starts: the first of a kind drawn in the strip.
    struct ORT {
        SYMBOLDATEI datei;
        size_t welches; // counted from 0, the margin's clef and key included
        int x;          // -1: none
    };
    struct FALL {
        const char* name;
        std::vector<NOTE> noten; // after the opening clef, C major and tempo at 0
        std::vector<ORT> orte;
        int zaehlerX; // the meter's numerator, -1: none
    };
    NOTE kreuze = NeueVorzeichen(2);
    const FALL faelle[] = {
        {"Anfang: Schluessel, Tempo, Tonart, Takt, dann die Note",
         {Mit(kreuze, 0, 1), Mit(NeuerTakt(3, 4), 0, 1), Mit(NeueNote(TYP_C, 4, 7), 0, 1)},
         {{SYMBOLDATEI::Schluessel, 1, 80},
          {SYMBOLDATEI::HNoten, 0, 120}, // the tempo's note
          {SYMBOLDATEI::Vorzeichen, 0, 160},
          {SYMBOLDATEI::HNoten, 1, 240 + 20}},
         200},
        {"Taktwechsel vor seiner Note",
         {Mit(NeueNote(TYP_C, 4, 7), 0, 1), Mit(NeuerTakt(3, 4), 1, 4), Mit(NeuePause(4), 0, 1)},
         {{SYMBOLDATEI::Pausen, 0, 160 + 80 + 40 + 20}}, // behind the meter's room
         160 + 80},
        {"Taktstrich und Schluessel nacheinander",
         {Mit(NeuePause(4), 0, 1), Mit(NeuerTaktstrich(1), 1, 4), Mit(NeuerSchluessel(6), 0, 1),
          Mit(NeuePause(2), 0, 1)},
         {{SYMBOLDATEI::Pausen, 0, 160 + 20},
          {SYMBOLDATEI::Taktstrich, 0, 240},
          {SYMBOLDATEI::Schluessel, 2, 280},
          {SYMBOLDATEI::Pausen, 1, 320 + 20},
          {SYMBOLDATEI::Pausen, 2, -1}},
         -1},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.name);
        Stimme(f.noten);
        const ZEICHEN_REKORDER z = Zeichne();
        for (const ORT& o : f.orte) {
            const auto bilder = z.Von(o.datei);
            const int x = o.welches < bilder.size() ? bilder[o.welches].box.x1 : -1;
            EXPECT_EQ(x, o.x) << static_cast<int>(o.datei) << " " << o.welches;
        }
        const auto zaehler = std::find_if(z.texte.begin(), z.texte.end(),
                                          [](const TEXTAUFRUF& t) { return t.text == "3"; });
        EXPECT_EQ(zaehler == z.texte.end() ? -1 : zaehler->x, f.zaehlerX);
        if (zaehler != z.texte.end()) EXPECT_EQ(zaehler->farbe, FARBE::Schwarz);
    }
}

TEST_F(GEditTest, StimmenBleibenUebereinander) {
    // voice 1 changes its meter at 1/4, voice 2 does not: both notes at 1/4 stand in one column
    e.vertikal = 2;
    Stimme({Mit(NeueNote(TYP_G, 4, 7), 0, 1), Mit(NeuerTakt(3, 4), 1, 4),
            Mit(NeueNote(TYP_G, 4, 7), 0, 1)},
           0);
    Stimme({Mit(NeueNote(TYP_G, 4, 7), 0, 1), Mit(NeueNote(TYP_G, 4, 7), 1, 4)}, 1);
    const auto noten = Zeichne().Von(SYMBOLDATEI::HNoten);
    std::vector<int> xe;
    for (const auto& n : noten)
        if (n.zelle == 2) xe.push_back(n.box.x1);
    // two tempo notes (cell 2 too, the quarter) at 120, two voices' notes at 0 and at 1/4
    EXPECT_EQ(xe, (std::vector<int>{120, 180, 300, 120, 180, 300}));
    // and a click falls on the same times in both
    const GEOMETRIE g(e, anzeige, W, Hw);
    const SPALTEN spalten = SpaltenDesSatzes(g, e, anzeige);
    struct {
        double x;
        std::optional<int64_t> zeit;
    } klicks[] = {{79, std::nullopt}, {80, 0},    {150, 0},   {170, 0},  {240, 96},
                  {285, 96},          {320, 144}, {359, 144}, {360, 192}};
    for (const auto& k : klicks) EXPECT_EQ(spalten.ZeitBei(k.x), k.zeit) << k.x;
}

TEST_F(GEditTest, GeistZeigtWohinDerKlickGeht) {
    Stimme({Mit(NeueVorzeichen(1), 0, 1), Mit(NeueNote(TYP_C, 4, 7), 0, 1)});
    const GEOMETRIE g(e, anzeige, W, Hw);
    const SPALTEN spalten = SpaltenDesSatzes(g, e, anzeige);
    const GEDIT_BILD bild{e, anzeige, g, spalten, wortliste};
    const std::span<const NOTE> noten(Partitur().HoleNoten(0, 0), Partitur().HoleNotenAnzahl(0, 0));
    SYMBOLWAHL wahl;
    SetzeAnfangsWahl(wahl);
    struct FALL {
        const char* name;
        uint16_t art, notenWert;
        int64_t zeit;
        int position;
        SYMBOLDATEI datei;
        int x1, y1; // -1: no ghost
        std::string text;
    };
    // rooms at 0: clef, tempo, the sharp; the notes' cell of 0 at 200, of 1/8 at 240
    const FALL faelle[] = {
        {"Note im Notenfeld", ART_NOTE, 2, 0, 11, SYMBOLDATEI::HNoten, 200 + 20, 110,
         "bei 0: fis1"},
        {"hoch: Hals abwaerts", ART_NOTE, 2, 48, 16, SYMBOLDATEI::RNoten, 240 + 20, 60,
         "bei 1/8: d2"},
        {"Pause", ART_NOTE, 9, 48, 16, SYMBOLDATEI::Pausen, 260, 105, "bei 1/8"},
        {"Schluessel vor allem anderen", ART_SCHLUESSEL, 0, 0, 0, SYMBOLDATEI::Schluessel, 80, 80,
         "bei 0"},
        {"Taktstrich hinter den Raeumen", ART_TAKTSTRICH, 0, 0, 0, SYMBOLDATEI::Taktstrich, 200,
         110, "bei 0"},
        {"Taktart in Ziffern: kein Bild", ART_TAKT, 0, 384 + 96, 0, SYMBOLDATEI::Taktart, -1, -1,
         "bei 1 1/4"},
    };
    for (const FALL& f : faelle) {
        wahl.symbolArt = f.art;
        wahl.notenWert = f.notenWert;
        const GRAPHIKKLICK klick{f.zeit, f.position, false};
        const auto geist = Geist(bild, 0, noten, klick, wahl);
        EXPECT_EQ(GeistText(noten, klick, wahl), f.text) << f.name;
        ASSERT_EQ(geist.has_value(), f.x1 >= 0) << f.name;
        if (!geist) continue;
        EXPECT_EQ(geist->datei, f.datei) << f.name;
        EXPECT_EQ(geist->box.x1, f.x1) << f.name;
        EXPECT_EQ(geist->box.y1, f.y1) << f.name;
    }
}

TEST_F(GEditTest, VorDemRandUndHinterDemFensterNichtsGezeichnet) {
    anzeige.posGanze = 1;
    // At 1/2 (before the edge), 1 (on it, in a room of its own), 2 3/8 (last cell behind that
    // room), 2 4/8 (beyond the right edge).
    Stimme({Mit(NeuerTaktstrich(1), 1, 2), Mit(NeuerTaktstrich(2), 1, 2),
            Mit(NeuerTaktstrich(3), 11, 8), Mit(NeuerTaktstrich(4), 1, 8)});
    const auto striche = Zeichne().Von(SYMBOLDATEI::Taktstrich);
    ASSERT_EQ(striche.size(), 2u);
    EXPECT_EQ(striche[0].zelle, 2);
    EXPECT_EQ(striche[0].box.x1, 80);
    EXPECT_EQ(striche[1].zelle, 3);
    EXPECT_EQ(striche[1].box.x1, 560);
}

TEST_F(GEditTest, StreifenUndHoehen) {
    e.vertikal = 3;
    const GEOMETRIE g(e, anzeige, W, 301);
    EXPECT_EQ(g.StreifenUnten(0), 200);
    EXPECT_EQ(g.StreifenOben(0), 300);
    EXPECT_EQ(g.StreifenUnten(2), 0);
    EXPECT_EQ(g.StreifenOben(2), 100);
    EXPECT_EQ(g.StreifenBei(250), 0);
    EXPECT_EQ(g.StreifenBei(0), 2);
    EXPECT_EQ(g.StreifenBei(300), -1);
    // Back from pixels: 40 pixels a cell of an eighth, two cells of margin.
    EXPECT_DOUBLE_EQ(g.ZeitBei(160), 96);
    EXPECT_DOUBLE_EQ(g.ZeitBei(0), -96);
    // Position p is centred (p + 1) / 30 of the strip above its bottom: 10 at 11/30 of 100.
    EXPECT_EQ(g.PositionBei(0, 200 + 37), 10);
    EXPECT_EQ(g.PositionBei(0, 200 + 33), 9);
    EXPECT_EQ(g.PositionBei(0, 200 + 31), 8);
    EXPECT_EQ(g.PositionBei(2, 0), -1);
}

TEST_F(GEditTest, TonhoeheZuLinie) {
    struct FALL {
        int oktave, buchstabe, schluessel, position;
    };
    const FALL faelle[] = {
        {7, TYP_E, 0, 10}, // e1 on the treble staff's bottom line
        {7, TYP_C, 0, 8},  // c1 on the first ledger line below
        {5, TYP_G, 6, 10}, // G on the bass staff's bottom line
        {7, TYP_E, 6, 22}, // e1 above the bass staff
        {7, TYP_C, 3, 14}, // c1 on the alto's middle line
        {7, TYP_C, 4, 16}, // and on the tenor's fourth line
        {7, TYP_C, 1, 10}, // and on the soprano's bottom line
        {7, TYP_E, 9, 10}, // an unknown clef counts as treble
    };
    for (const FALL& f : faelle) {
        EXPECT_EQ(NotenPosition(f.oktave, f.buchstabe, f.schluessel), f.position)
            << f.oktave << " " << f.buchstabe << " clef " << f.schluessel;
        const TONHOEHE t = TonhoeheVonPosition(f.position, f.schluessel);
        if (f.schluessel <= 6) {
            EXPECT_EQ(t.buchstabe * 100 + t.oktave, f.buchstabe * 100 + f.oktave);
        }
    }
    EXPECT_EQ(TonhoeheVonPosition(-1, 0).oktave, 5); // below the strip: A of the great octave
    EXPECT_EQ(TonhoeheVonPosition(-1, 0).buchstabe, TYP_A);
}

TEST_F(GEditTest, NotenImBassschluesselMitHilfslinien) {
    Stimme({Mit(NeueNote(TYP_E, 4, 7), 0, 1), Mit(NeuerSchluessel(6), 1, 4),
            Mit(NeueNote(TYP_E, 4, 7), 0, 1)});
    e.filterSchluessel = 0; // the change still moves the notes
    e.filterTempo = 0;
    ZEICHEN_REKORDER z = Zeichne();
    const auto noten = z.Von(SYMBOLDATEI::HNoten);
    const auto abwaerts = z.Von(SYMBOLDATEI::RNoten);
    ASSERT_EQ(noten.size(), 1u);
    ASSERT_EQ(abwaerts.size(), 1u);
    EXPECT_TRUE(z.Von(SYMBOLDATEI::Schluessel).empty());
    // Hs = 300: position 10 starts 100 rows up; stem-down notes sit ten positions lower.
    EXPECT_EQ(noten[0].box.y1, 100);
    EXPECT_EQ(noten[0].box.y2, 220);
    EXPECT_EQ(abwaerts[0].box.y1, 120);
    EXPECT_EQ(abwaerts[0].box.x1, 160 + 20);
    // Ledger lines of the bass note at 20 and 22: (5q + 4.5) / 150 of the strip.
    std::vector<int> hilfslinien;
    for (const ZIELBOX& r : z.rechtecke)
        if (r.x2 - r.x1 == 30) hilfslinien.push_back(r.y1);
    EXPECT_EQ(hilfslinien, (std::vector<int>{229, 209}));
    EXPECT_EQ(z.rechtecke[z.rechtecke.size() - 1].x1, 170);
}

TEST_F(GEditTest, VorzeichenNachTonart) {
    struct FALL {
        uint8_t buchstabe;
        int8_t versetzung;
        int zelle; // -1: none
        int position;
    };
    const FALL faelle[] = {
        {TYP_F, 1, -1, 0},  {TYP_F, 0, 2, 9},  {TYP_G, 1, 0, 10},
        {TYP_G, -1, 1, 12}, {TYP_G, 2, 3, 12}, {TYP_G, -2, 4, 12},
    };
    for (const FALL& f : faelle) {
        Stimme(
            {Mit(NeueVorzeichen(1), 0, 1), Mit(NeueNote(f.buchstabe, 4, 7, f.versetzung), 1, 4)});
        const auto vorzeichen = Zeichne().Von(SYMBOLDATEI::Vorzeichen);
        // The first is the key's sharp at its own entry.
        ASSERT_GE(vorzeichen.size(), 1u);
        const auto einzeln = std::vector<SYMBOLAUFRUF>(vorzeichen.begin() + 1, vorzeichen.end());
        if (f.zelle < 0) {
            EXPECT_TRUE(einzeln.empty()) << int(f.buchstabe);
            continue;
        }
        ASSERT_EQ(einzeln.size(), 1u);
        EXPECT_EQ(einzeln[0].zelle, f.zelle);
        EXPECT_EQ(einzeln[0].box.y1, f.position * 10);
        EXPECT_EQ(einzeln[0].box.x1, 160 + 3 * 40); // behind the rooms of clef, tempo and key
    }
}

TEST_F(GEditTest, DreiBeVorzeichnungImViolinschluessel) {
    Stimme({Mit(NeueVorzeichen(-3), 1, 4)});
    const auto b = Zeichne().Von(SYMBOLDATEI::Vorzeichen);
    ASSERT_EQ(b.size(), 3u); // the key before it was C major: nothing at the margin
    const int C = W / 15;
    for (int u = 0; u < 3; ++u) {
        EXPECT_EQ(b[u].zelle, 1);
        EXPECT_EQ(b[u].box.x1, 160 + 2 * C + u * C / 4); // its room behind clef and tempo
        EXPECT_NEAR(b[u].box.x2 - b[u].box.x1, 0.9 * C, 1);
    }
    EXPECT_EQ(b[0].box.y1, 140);
    EXPECT_EQ(b[1].box.y1, 170);
    EXPECT_EQ(b[2].box.y1, 130);
}

TEST_F(GEditTest, RandZeigtSchluesselUndTonartVomFensteranfang) {
    Stimme({Mit(NeuerSchluessel(3), 1, 1), Mit(NeueVorzeichen(5), 0, 1),
            Mit(NeueNote(TYP_C, 4, 7, 1), 1, 1)});
    anzeige.posGanze = 2;
    ZEICHEN_REKORDER z = Zeichne();
    const auto schluessel = z.Von(SYMBOLDATEI::Schluessel);
    ASSERT_EQ(schluessel.size(), 1u);
    EXPECT_EQ(schluessel[0].zelle, 1); // the alto clef at X = 0
    EXPECT_EQ(schluessel[0].box.x1, 0);
    EXPECT_EQ(schluessel[0].box.y1, 110);
    EXPECT_EQ(schluessel[0].box.y2, 260);
    const auto kreuze = z.Von(SYMBOLDATEI::Vorzeichen);
    ASSERT_EQ(kreuze.size(), 5u);
    EXPECT_EQ(kreuze[0].box.x1, 40);
    EXPECT_NEAR(kreuze[0].box.x2 - kreuze[0].box.x1, 1.8 * 40 / 3, 1);
    const auto note = z.Von(SYMBOLDATEI::RNoten); // cis1 on the alto's middle line: stem down
    ASSERT_EQ(note.size(), 1u);
    EXPECT_EQ(note[0].box.x1, 100);
}

TEST_F(GEditTest, FilterVerbergenNurIhreArt) {
    NOTE note = NeueNote(TYP_G, 8, 8); // stem down
    note.dynamik(8);
    note.ornament(11);
    note.bindung(0);
    Stimme({Mit(NeuerTakt(3, 4), 0, 1), note, Mit(NeuePause(8), 1, 8),
            Mit(NeuerTaktstrich(1), 1, 8), Mit(NeuesTempo(4, 90), 0, 1),
            Mit(NeuerLiedtext(1, 2), 0, 1)});
    struct FALL {
        int32_t GRAPHIKEDIT::*filter;
        std::vector<SYMBOLDATEI> weg;
        std::vector<std::string> texteWeg;
    };
    const FALL faelle[] = {
        {&GRAPHIKEDIT::filterNoten,
         {SYMBOLDATEI::RNoten, SYMBOLDATEI::Pausen, SYMBOLDATEI::Dynamik, SYMBOLDATEI::Ornament,
          SYMBOLDATEI::Bindung},
         {}},
        {&GRAPHIKEDIT::filterTaktart, {}, {"3", "4"}},
        {&GRAPHIKEDIT::filterTaktstrich, {SYMBOLDATEI::Taktstrich}, {}},
        {&GRAPHIKEDIT::filterTempo, {SYMBOLDATEI::HNoten}, {"= 120", "= 90"}},
        {&GRAPHIKEDIT::filterLiedtext, {}, {"Ein Lied "}},
        {&GRAPHIKEDIT::filterSchluessel, {SYMBOLDATEI::Schluessel}, {}},
    };
    const ZEICHEN_REKORDER alles = Zeichne();
    for (SYMBOLDATEI d :
         {SYMBOLDATEI::RNoten, SYMBOLDATEI::Pausen, SYMBOLDATEI::Dynamik, SYMBOLDATEI::Ornament,
          SYMBOLDATEI::Bindung, SYMBOLDATEI::Taktstrich, SYMBOLDATEI::Schluessel})
        EXPECT_FALSE(alles.Von(d).empty()) << static_cast<int>(d);
    for (const FALL& f : faelle) {
        e = StandardGraphikEdit();
        e.*f.filter = 0;
        const ZEICHEN_REKORDER z = Zeichne();
        size_t weg = 0;
        for (SYMBOLDATEI d : f.weg) {
            EXPECT_TRUE(z.Von(d).empty()) << static_cast<int>(d);
            weg += alles.Von(d).size();
        }
        EXPECT_EQ(z.symbole.size(), alles.symbole.size() - weg);
        for (const std::string& text : f.texteWeg)
            EXPECT_TRUE(std::none_of(z.texte.begin(), z.texte.end(), [&](const TEXTAUFRUF& t) {
                return t.text == text;
            })) << text;
        EXPECT_EQ(z.texte.size(), alles.texte.size() - f.texteWeg.size());
    }
}

TEST_F(GEditTest, LiedtextTempoUndTaktartAlsText) {
    NOTE wort = NeuerLiedtext(2, 3); // "Lied" and an index beyond the list: a blank
    wort.textPosition(1);
    wort.textAusrichtung(1);
    Stimme({Mit(NeuerTakt(6, 8), 1, 4), Mit(NeuesTempo(8, 72), 0, 1), Mit(wort, 0, 1)});
    const ZEICHEN_REKORDER z = Zeichne();
    // Voice name, the opening tempo, two digits, the tempo, the words.
    ASSERT_EQ(z.texte.size(), 6u);
    EXPECT_EQ(z.texte[1].text, "= 120");
    EXPECT_EQ(z.texte[2].text, "6");
    EXPECT_EQ(z.texte[2].y, 160);
    EXPECT_EQ(z.texte[3].text, "8");
    EXPECT_EQ(z.texte[3].y, 120);
    EXPECT_EQ(z.texte[4].text, "= 72");
    // rooms: clef and tempo at 0, then meter and tempo at 1/4
    EXPECT_EQ(z.texte[4].x, 160 + 80 + 40 + 13);
    EXPECT_EQ(z.texte[4].y, 250);
    EXPECT_EQ(z.texte[5].text, "Lied     ");
    EXPECT_EQ(z.texte[5].x, 160 + 160 + 20 - 45);
    EXPECT_EQ(z.texte[5].y, 220);
    EXPECT_EQ(z.texte[5].farbe, FARBE::Blau);
    const auto tempo = z.Von(SYMBOLDATEI::HNoten);
    ASSERT_EQ(tempo.size(), 2u);
    EXPECT_EQ(tempo[1].zelle, 3);
    EXPECT_EQ(tempo[1].box, (ZIELBOX{280, 250, 300, 300}));
    wortliste = {" "};
    EXPECT_EQ(Zeichne().texte.size(), 5u); // no lyric text: nothing for the reference
}

TEST_F(GEditTest, BindungenUeberDenRandHinweg) {
    NOTE auf = NeueNote(TYP_G, 4, 7), zu = NeueNote(TYP_G, 4, 7);
    auf.bindung(0);
    zu.bindung(2);
    Stimme({Mit(auf, 0, 1), Mit(NeueNote(TYP_A, 4, 7), 1, 4), Mit(NeuePause(4), 1, 4),
            Mit(zu, 1, 4), Mit(NeueNote(TYP_A, 4, 7), 1, 4)});
    anzeige.posRest = 96; // the opening note lies left of the window
    const auto boegen = Zeichne().Von(SYMBOLDATEI::Bindung);
    ASSERT_EQ(boegen.size(), 2u); // continuation, end; the rest and the last note have none
    EXPECT_EQ(boegen[0].zelle, 1);
    EXPECT_EQ(boegen[1].zelle, 2);
    EXPECT_EQ(boegen[0].box.y1, 40);
}

TEST_F(GEditTest, PunkteTriolenUndUnbekannteWerte) {
    NOTE punktiert = NeueNote(TYP_G, 4, 7), doppelt = NeueNote(TYP_G, 16, 7);
    punktiert.punktierung(1);
    doppelt.punktierung(2);
    Stimme({Mit(punktiert, 0, 1), Mit(doppelt, 1, 4), Mit(NeueNote(TYP_G, 12, 7), 1, 4),
            Mit(NeueNote(TYP_G, 5, 7), 1, 4), Mit(NeuePause(3), 1, 4)});
    const ZEICHEN_REKORDER z = Zeichne();
    ASSERT_EQ(z.Von(SYMBOLDATEI::HNotenP).size(), 1u);
    EXPECT_EQ(z.Von(SYMBOLDATEI::HNotenP)[0].zelle, 2);
    ASSERT_EQ(z.Von(SYMBOLDATEI::HNotenPP).size(), 1u);
    EXPECT_EQ(z.Von(SYMBOLDATEI::HNotenPP)[0].zelle, 4);
    ASSERT_EQ(z.Von(SYMBOLDATEI::HNotenT).size(), 1u);
    EXPECT_EQ(z.Von(SYMBOLDATEI::HNotenT)[0].zelle, 3);
    EXPECT_EQ(z.Von(SYMBOLDATEI::HNoten).size(), 1u); // the opening tempo's; the 1/5 draws none
    ASSERT_EQ(z.Von(SYMBOLDATEI::PausenT).size(), 1u);
    EXPECT_EQ(z.Von(SYMBOLDATEI::PausenT)[0].zelle, 1);
    EXPECT_EQ(z.Von(SYMBOLDATEI::PausenT)[0].box.y1, 105);
}

TEST_F(GEditTest, GitterUndLeereStreifen) {
    e.vertikal = 3;
    e.triolen = 1;
    e.autoAbstaende = 0;
    Stimme({});
    const ZEICHEN_REKORDER z = Zeichne();
    // Three strips, one voice: the two below it are only filled white. The line of time 0
    // stands before the rooms of the opening clef and tempo.
    EXPECT_EQ(z.gitter.size(), 11u);
    EXPECT_EQ(z.gitter[1].x, 80 + 80 + 40);
    EXPECT_EQ(z.gitter[0].x, 80);
    EXPECT_EQ(z.gitter[0].farbe, FARBE::Gruen);
    EXPECT_EQ(z.gitter[1].farbe, FARBE::Dunkelgruen);
    EXPECT_EQ(z.gitter[3].farbe, FARBE::Gruen);
    EXPECT_FALSE(z.gitter[0].gepunktet);
    EXPECT_EQ(z.rechtecke.back(), (ZIELBOX{0, 0, W, 100}));
    EXPECT_EQ(z.farben.back(), FARBE::Weiss);
    const VERTIKAL_BALKEN balken = VertikalerBalken(e, 1);
    EXPECT_EQ(balken.maximum, 0);
}

TEST(GEditAnsicht, ZoomRasterUndTitel) {
    GRAPHIKEDIT e = StandardGraphikEdit();
    ANZEIGEN a;
    using namespace GEDIT_BEFEHL;
    struct FALL {
        int befehl;
        uint16_t vertikal, horizontal;
    };
    const FALL schritte[] = {
        {BeideOptimal, 3, 25},
        {BeideGroesser, 2, 16},
        {HorizontalWenigGroesser, 2, 13},
        {HorizontalVielGroesser, 2, 4},
        {HorizontalWenigGroesser, 2, 3},
        {VertikalGroesser, 1, 3},
        {BeideGroesser, 1, 3},
        {HorizontalVielKleiner, 1, 12},
        {HorizontalWenigKleiner, 1, 15},
        {VertikalKleiner, 2, 15},
        {BeideKleiner, 3, 24},
        {VertikalOptimal, 3, 24},
        {HorizontalOptimal, 3, 25},
    };
    for (const FALL& s : schritte) {
        ASSERT_TRUE(FuehreAnsichtBefehlAus(e, a, s.befehl)) << s.befehl;
        EXPECT_EQ(e.vertikal * 1000 + e.horizontal, s.vertikal * 1000 + s.horizontal) << s.befehl;
    }
    e.vertikal = 1, e.horizontal = 9;
    EXPECT_FALSE(IstAnsichtBefehlAktiv(e, VertikalGroesser));
    EXPECT_FALSE(IstAnsichtBefehlAktiv(e, HorizontalVielGroesser));
    EXPECT_FALSE(FuehreAnsichtBefehlAus(e, a, VertikalGroesser));

    a.posRest = 300;
    e.triolen = 1;
    EXPECT_EQ(GraphikTitel(e, "Satz"), "Graphik Noteneditor - Satz - Raster: 1/8, Triolen");
    auto wirkung = FuehreAnsichtBefehlAus(e, a, 3304);
    ASSERT_TRUE(wirkung);
    EXPECT_TRUE(wirkung->titel && wirkung->horizontal && wirkung->neuZeichnen);
    EXPECT_EQ(a.posRest, 288);
    EXPECT_TRUE(IstAnsichtBefehlMarkiert(e, 3304));
    EXPECT_FALSE(IstAnsichtBefehlMarkiert(e, 3308));
    FuehreAnsichtBefehlAus(e, a, Raster128);
    EXPECT_EQ(e.triolen, 0);
    EXPECT_FALSE(IstAnsichtBefehlAktiv(e, Triolen));
    EXPECT_FALSE(FuehreAnsichtBefehlAus(e, a, Triolen));
    EXPECT_EQ(GraphikTitel(e, "Satz"), "Graphik Noteneditor - Satz - Raster: 1/128  ");
}

TEST(GEditAnsicht, SchalterUndLiedtextAutomatik) {
    GRAPHIKEDIT e = StandardGraphikEdit();
    ANZEIGEN a;
    for (int befehl = GEDIT_BEFEHL::FilterNoten; befehl <= GEDIT_BEFEHL::FilterLiedtext; ++befehl) {
        auto w = FuehreAnsichtBefehlAus(e, a, befehl);
        ASSERT_TRUE(w && w->neuZeichnen);
        EXPECT_FALSE(IstAnsichtBefehlMarkiert(e, befehl));
    }
    EXPECT_EQ(e.filterNoten + e.filterLiedtext + e.filterTempo, 0);
    EXPECT_EQ(e.mauszeiger, 1);
    auto w = FuehreAnsichtBefehlAus(e, a, GEDIT_BEFEHL::AutoTaktstriche);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->neuZeichnen);
    EXPECT_EQ(e.autoTaktstriche, 0);
    FuehreAnsichtBefehlAus(e, a, 3378);
    EXPECT_EQ(e.autoTextSchlag, 1);
    EXPECT_EQ(e.schlagAbstand, 2);
    EXPECT_TRUE(IstAnsichtBefehlMarkiert(e, 3378));
    EXPECT_FALSE(IstAnsichtBefehlMarkiert(e, 3377));
    FuehreAnsichtBefehlAus(e, a, 3378);
    EXPECT_EQ(e.autoTextSchlag, 0);
    EXPECT_FALSE(FuehreAnsichtBefehlAus(e, a, 3000));
}

TEST(GEditAnsicht, Rollbalken) {
    GRAPHIKEDIT e = StandardGraphikEdit();
    ANZEIGEN a;
    e.vertikal = 3;
    EXPECT_EQ(VertikalerBalken(e, 10).maximum, 7);
    EXPECT_TRUE(SetzeErsteStimme(e, a, 10, 12));
    EXPECT_EQ(a.ersteStimme, 7);
    EXPECT_FALSE(SetzeErsteStimme(e, a, 10, 7));
    EXPECT_TRUE(SetzeErsteStimme(e, a, 10, -3));
    EXPECT_EQ(a.ersteStimme, 0);
    EXPECT_FALSE(SetzeErsteStimme(e, a, 2, 1));

    // Raster 1/8, 15 cells: a line is an eighth, a page 13 eighths.
    ScrolleHorizontal(e, a, HORIZONTAL_SCHRITT::ZeileLinks);
    EXPECT_EQ(Startzeit(a), 0);
    ScrolleHorizontal(e, a, HORIZONTAL_SCHRITT::SeiteRechts);
    EXPECT_EQ(a.posGanze * 1000 + a.posRest, 1000 + 240);
    ScrolleHorizontal(e, a, HORIZONTAL_SCHRITT::ZeileRechts);
    EXPECT_EQ(a.posGanze * 1000 + a.posRest, 1000 + 288);
    e.triolen = 1;
    ScrolleHorizontal(e, a, HORIZONTAL_SCHRITT::SeiteLinks);
    EXPECT_EQ(Startzeit(a), 384 + 288 - 208);
    EXPECT_EQ(HorizontalerDaumen(e, a), static_cast<int>(32767 * (15.0 / 8 / 3) / 26));

    a.posGanze = 4, a.posRest = 0;
    e.triolen = 0;
    EXPECT_EQ(HorizontalerSchieber(a), 32767 * 4 / 29);
    ScrolleHorizontalNach(e, a, 32767); // the right end: 25 whole notes further
    EXPECT_EQ(a.posGanze, 29);
    EXPECT_EQ(a.posRest, 0);
    ScrolleHorizontalNach(e, a, 32767 / 2);
    EXPECT_EQ(a.posGanze, 26);
    EXPECT_EQ(a.posRest % 48, 0);
    EXPECT_EQ(a.posRest, 336);
}

TEST(GEditAnsicht, Tonarttabelle) {
    EXPECT_EQ(Tonarttabelle(0), (TONARTTABELLE{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Tonarttabelle(1), (TONARTTABELLE{0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Tonarttabelle(7), (TONARTTABELLE{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Tonarttabelle(-3), (TONARTTABELLE{0, 0, -1, 0, 0, -1, -1}));
    EXPECT_EQ(Tonarttabelle(-7), (TONARTTABELLE{-1, -1, -1, -1, -1, -1, -1}));
}

TEST(GEditAnsicht, BeschaedigterDatensatzWirdBrauchbar) {
    const GRAPHIKEDIT standard = StandardGraphikEdit();
    GRAPHIKEDIT e = standard;
    PruefeGraphikEdit(e);
    EXPECT_EQ(std::memcmp(&e, &standard, sizeof e), 0);
    e.raster = 12;
    e.vertikal = 0;
    e.horizontal = 1;
    e.filterNoten = 7;
    e.schlagAbstand = 9;
    PruefeGraphikEdit(e);
    EXPECT_EQ(e.raster, 8);
    EXPECT_EQ(e.vertikal, 1);
    EXPECT_EQ(e.horizontal, 3);
    EXPECT_EQ(e.filterNoten, 1);
    EXPECT_EQ(e.schlagAbstand, 0);
    e.raster = 128;
    e.triolen = 1;
    PruefeGraphikEdit(e);
    EXPECT_EQ(e.triolen, 0);
    // A page step never goes backwards.
    ANZEIGEN a;
    ScrolleHorizontal(e, a, HORIZONTAL_SCHRITT::SeiteRechts);
    EXPECT_EQ(Startzeit(a), 3);
}

} // namespace
