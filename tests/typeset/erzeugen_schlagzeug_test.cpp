#include "tests/typeset/erzeugen_umgebung.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t schlagzeugKanal = 9;

class SchlagzeugTest : public ERZEUGEN_TEST {
protected:
    // A movement of these voices, the ones named in `trommeln` on the drum channel; returns
    // the generated file.
    std::string Mit(const std::vector<STIMM_ANGABE>& stimmen, std::vector<uint8_t> trommeln) {
        while (partitur.HoleStueck().satzAnzahl > 0) partitur.LoescheSatz(nullptr, 0);
        const uint8_t satz = Satz(stimmen);
        for (uint8_t v : trommeln) partitur.HoleStimme(satz, v)->midiKanal = schlagzeugKanal;
        return Erzeuge();
    }
    std::string Trommel(const STIMMBAU& stimme) { return KoerperVon(Mit({{stimme.noten}}, {0})); }
};

std::string Gruppe(const std::string& noten) {
    return "\n\\spacetextcount{}{3}" + noten + "\\enotes";
}

// Each General MIDI drum at its place on the staff under the percussion clef (treble
// letters: f the bottom space, j the third, n above the staff), with its head, stem up.
TEST_F(SchlagzeugTest, JedeTrommelAnIhremPlatzMitIhremKopf) {
    struct FALL {
        const char* name; // the key as the voice holds it
        uint8_t laenge;
        const char* noten;
    };
    const FALL faelle[] = {
        {"C", 4, "\\qu{!f}"},                // 36 bass drum: bottom space
        {"H1", 4, "\\qu{!f}"},               // 35 acoustic bass drum: the same
        {"D", 4, "\\qu{!j}"},                // 38 snare: third space
        {"E", 4, "\\qu{!j}"},                // 40 electric snare: the same
        {"Cis", 4, "\\mvkreuz{\\qu{!j}}"},   // 37 side stick: a cross there
        {"Fis", 8, "\\mvkreuz{\\cu{!n}}"},   // 42 closed hi-hat: above the staff
        {"Gis", 4, "\\mvkreuz{\\qu{!d}}"},   // 44 pedal hi-hat: below it
        {"Ais", 4, "\\mvkreuz{\\qu{!l}}"},   // 46 open hi-hat
        {"cis", 2, "\\mvkreuz{\\hu{!o}}"},   // 49 crash, a half: the open cross
        {"cis", 1, "\\mvkreuz{\\nh{!o}}"},   // a whole: the open cross without stem
        {"dis", 16, "\\mvkreuz{\\ccu{!m}}"}, // 51 ride: top line
        {"f", 4, "\\mvplus{\\qu{!m}}"},      // 53 ride bell
        {"c", 4, "\\qu{!l}"},                // 48 toms from high to low
        {"A", 4, "\\qu{!i}"},                // 45
        {"G", 4, "\\qu{!h}"},                // 43
        {"F", 4, "\\qu{!g}"},                // 41
        {"cis1", 4, "\\qu{!k}"},             // 61 low bongo, hand percussion
        {"dis1", 4, "\\qu{!j}"},             // 63 open high conga
        {"d1", 4, "\\mvkreuz{\\qu{!j}}"},    // 62 muted high conga
        {"dis2", 4, "\\mvkreuz{\\qu{!i}}"},  // 75 claves
        // keys no drum of the kit has: where their pitch stands, moved into the staff
        {"ais", 4, "\\qu{!h}"}, // 58 vibraslap
        {"C1", 4, "\\qu{!j}"},  // 24
        {"g4", 4, "\\qu{!n}"},  // 103
    };
    for (const FALL& f : faelle)
        EXPECT_EQ(Trommel(STIMMBAU().N(f.name, f.laenge)), Gruppe(f.noten)) << f.name;
}

// The clef and key the voice was entered with do not matter: drums sound at no pitch, so the
// staff has the percussion clef, no key signature and no accidentals, also after a change.
TEST_F(SchlagzeugTest, SchlagzeugclefOhneVorzeichen) {
    STIMMBAU stimme(6, 3); // bass clef, A major, as an older import wrote the kit
    stimme.noten[0] = NeuerSchluessel(6, -1);
    stimme.N("Fis", 4).N("Cis", 4).Schluessel(0).Tonart(-2).N("Fis", 4).N("Cis", 4).Strich();
    const std::string text = Mit({{stimme.noten}}, {0});
    EXPECT_NE(text.find("\\generalsignature{0}"), std::string::npos) << text;
    EXPECT_NE(text.find("\\mvschlagzeug{1}\\setclef1{{0}{0}{0}{0}}"), std::string::npos) << text;
    const std::string koerper = KoerperVon(text);
    for (const char* fremd : {"\\setclef", "\\setsign", "\\mvoktavklef", "^", "_", "="})
        EXPECT_EQ(koerper.find(fremd), std::string::npos) << fremd << "\n" << koerper;
    const std::string hihat = "\\mvkreuz{\\qu{!n}}";
    EXPECT_NE(koerper.find(hihat), koerper.rfind(hihat)) << "both hi-hats in place\n" << koerper;
}

// Two voices on the kit's staff: the hands with their stems up, the feet down; a stroke of
// hi-hat and snare together keeps each head.
TEST_F(SchlagzeugTest, HaendeObenFuesseUnten) {
    const STIMMBAU haende = STIMMBAU().N("Fis", 4).A("D");
    const STIMMBAU fuesse = STIMMBAU().N("C", 4);
    const std::string koerper =
        KoerperVon(Mit({{haende.noten, 1, 1}, {fuesse.noten, 1, 1}}, {0, 1}));
    EXPECT_NE(koerper.find("\\mvkreuz{\\zq{!n}}\\zq{!j}\\mvkreuz{\\qu{!n}}"), std::string::npos)
        << koerper;
    EXPECT_NE(koerper.find("\\mvstimme \\ql{!f}"), std::string::npos) << koerper;
}

// A staff that mixes the drum channel with another one stays a pitched staff: its notes are
// not all drums.
TEST_F(SchlagzeugTest, GemischtesSystemBleibtMitTonhoehen) {
    const STIMMBAU oben = STIMMBAU().N("fis1", 4);
    const STIMMBAU unten = STIMMBAU().N("C", 4);
    const std::string text = Mit({{oben.noten, 1, 1}, {unten.noten, 1, 1}}, {1});
    EXPECT_EQ(text.find("\\mvschlagzeug"), std::string::npos);
    EXPECT_NE(KoerperVon(text).find("\\qu{!^f}"), std::string::npos) << KoerperVon(text);
    // and a drum system beside a pitched one gets the percussion clef alone, also when both
    // are named alike (staves named alike are otherwise braced as one instrument)
    const std::string zwei =
        Mit({{oben.noten, 1, 1, 0, "Drum"}, {unten.noten, 2, 1, 0, "Drum"}}, {1});
    EXPECT_NE(zwei.find("\\mvschlagzeug{1}\\setclef1"), std::string::npos) << zwei;
    EXPECT_EQ(zwei.find("\\mvschlagzeug{2}"), std::string::npos) << zwei;
}

} // namespace
