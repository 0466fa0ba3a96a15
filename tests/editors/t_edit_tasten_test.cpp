/*
 * Checks the key filter of the note-entry fields. For each typed character the filter decides
 * whether it stays in the focused field, moves to another field or is dropped, and whether length
 * and dots are cleared first. FELDER replays typing the way the form does, so each case only
 * states the starting fields and the keys.
 */
#include "editors/t_edit_tasten.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The three fields as the filter sees them; every key is pressed and released in the field
// that has the focus at that moment.
struct FELDER {
    std::string note;
    std::string laenge;
    std::string punkte;
    TEDIT_FELD fokus = TEDIT_FELD::Note;
    TEDIT_TASTENFILTER filter;

    std::string& Feld(TEDIT_FELD feld) {
        return feld == TEDIT_FELD::Note ? note : feld == TEDIT_FELD::Laenge ? laenge : punkte;
    }

    // Applies each TEDIT_TASTE in a fixed order. Clearing comes first, then the focus moves so a
    // forwarded key lands in its target field, and every key is followed by TEditAndereTaste as
    // its release. The last argument tells the filter whether a note name has been typed yet.
    void Tippe(const std::string& zeichen) {
        for (char z : zeichen) {
            TEDIT_TASTE taste =
                TEditZeichen(filter, fokus, static_cast<char32_t>(z), !note.empty());
            if (taste.laengeUndPunkteLeeren) laenge.clear(), punkte.clear();
            if (taste.art == TEDIT_TASTE::Weiterleiten) fokus = taste.ziel;
            if (taste.art != TEDIT_TASTE::Verwerfen) Feld(fokus) += z;
            TEditAndereTaste(filter, fokus); // the release
        }
    }
};

struct TIPP_FALL {
    const char* name;
    TEDIT_FELD fokus;
    const char* laengeVorher;
    const char* punkteVorher;
    const char* getippt;
    const char* note;
    const char* laenge;
    const char* punkte;
};

// A first digit replaces the old length and clears the dots, and further digits append to it. In
// "8c1." the 8 goes to the length, c1 to the name and the dot to the dots field. Digits after a
// name are its octave.
TEST(TEditTasten, ZeichenLandenInIhremFeld) {
    using F = TEDIT_FELD;
    const TIPP_FALL faelle[] = {
        {"Länge, Name, Oktave, Punkt", F::Note, "4", "..", "8c1.", "c1", "8", "."},
        {"Ziffern hinter dem Namen sind die Oktave", F::Note, "4", "", "c8", "c8", "4", ""},
        {"nur ein Name behält die Länge", F::Note, "4", ".", "fis", "fis", "4", "."},
        {"zweistellige Länge ersetzt die alte", F::Note, "4", "..", "16", "", "16", ""},
        {"Punkt zuerst", F::Note, "4", "..", ".8es", "es", "8", "."},
        {"zwei Punkte", F::Note, "4", "", "8..d", "d", "8", ".."},
        {"Kreuz zählt als Buchstabe", F::Note, "4", "", "f#", "f#", "4", ""},
        {"Anderes wird verworfen", F::Note, "4", "", "-!c,", "c", "4", ""},
        {"erste Ziffer im Längenfeld ersetzt", F::Laenge, "4", ".", "8", "", "8", ""},
        {"Buchstabe im Längenfeld geht zum Namen", F::Laenge, "4", "", "2a", "a", "2", ""},
        {"Ziffer im Punktefeld geht zur Länge", F::Punkte, "4", ".", "2", "", "2", ""},
    };
    for (const auto& f : faelle) {
        FELDER felder;
        felder.fokus = f.fokus;
        felder.laenge = f.laengeVorher;
        felder.punkte = f.punkteVorher;
        felder.Tippe(f.getippt);
        EXPECT_EQ(felder.note, f.note) << f.name;
        EXPECT_EQ(felder.laenge, f.laenge) << f.name;
        EXPECT_EQ(felder.punkte, f.punkte) << f.name;
    }
}

// After another key in the length field, the next digit appends ("4" then "8" gives "48"). The
// same key in the name field keeps the replacing behaviour, and a fresh TEDIT_TASTENFILTER starts
// over.
TEST(TEditTasten, AndereTasteImLaengenfeldVerhindertDasLeeren) {
    FELDER felder;
    felder.fokus = TEDIT_FELD::Laenge;
    felder.laenge = "4";
    TEditAndereTaste(felder.filter, TEDIT_FELD::Laenge); // e.g. a cursor key
    felder.Tippe("8");
    EXPECT_EQ(felder.laenge, "48");

    // in the note-name field a cursor key does not count
    FELDER imNamen;
    imNamen.laenge = "4";
    TEditAndereTaste(imNamen.filter, TEDIT_FELD::Note);
    imNamen.Tippe("8");
    EXPECT_EQ(imNamen.laenge, "8");

    // a reset of the form makes the next digit replace the length again
    felder.filter = TEDIT_TASTENFILTER{};
    felder.fokus = TEDIT_FELD::Note;
    felder.note.clear();
    felder.Tippe("2");
    EXPECT_EQ(felder.laenge, "2");
}

} // namespace
