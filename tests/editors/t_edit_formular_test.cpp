/*
 * Checks the conversion between the text-edit form and a stored entry. LiesFormular turns a
 * TEDIT_FORMULAR into a TEDIT_LESEERGEBNIS that holds either a NOTE or the first check that
 * failed. ZeigeFormularFehler turns that failure into exactly one message, and FormularAusNote
 * fills a form from an entry. LeeresFormular clears a form, and NaechsterAbstand proposes the
 * distance for the entry that follows a given one. Most cases start from the one note form built
 * by Formular and change only the fields under test. Entries are compared byte for byte, so every
 * stored bit counts.
 */
#include "editors/t_edit_formular.h"

#include "tests/editors/textedit_beispiel.h"
#include "tests/support/meldungs_rekorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using AENDERUNG = std::function<void(TEDIT_FORMULAR&)>;

// Builds a note form with name c1, length 4 and every other field at its default, then lets the
// case change it. Rows that change only ignored or distance fields expect Note(TYP_C, 4, 7, 0, 0,
// 1, 5, 0), which is what this untouched form reads as.
TEDIT_FORMULAR Formular(const AENDERUNG& aendern) {
    TEDIT_FORMULAR f;
    f.note = "c1";
    f.laenge = "4";
    aendern(f);
    return f;
}

// One reading case: a name that is printed on failure, the change applied to the base form, and
// the entry the form must read as.
struct LESE_FALL {
    const char* name;
    AENDERUNG aendern;
    NOTE erwartet;
};

TEST(TEditFormular, LiestJedeEintragsart) {
    const LESE_FALL faelle[] = {
        {"Note mit allem",
         [](auto& f) {
             // Every note field is set at once. The expected entry is wrapped in Mit(…, 3, 8)
             // because the distance 3/8 is stored beside the note values.
             f.abstandZaehler = "3";
             f.abstandNenner = "8";
             f.note = "fis1";
             f.punkte = ".";
             f.bindung = "a";
             f.dynamik = "MF";
             f.ornament = "1";
         },
         Mit(Note(TYP_F, 4, 7, 1, 1, 0, 7, 1), 3, 8)},
        {"Leerzeichen zählen nicht",
         [](auto& f) {
             // Spaces anywhere in a field are dropped before reading, even between digits or
             // between the two dots. So " 1 6" reads as 16, " 3 5" as 35 and ". ." as two dots.
             f.abstandZaehler = " 1 ";
             f.abstandNenner = " 1 6";
             f.note = " c 1 ";
             f.laenge = " 8";
             f.punkte = ". .";
             f.dynamik = " p p ";
             f.ornament = " 3 5";
         },
         Mit(Note(TYP_C, 8, 7, 0, 2, 1, 1, 35), 1, 16)},
        // what the voice tools write where no listed denominator is exact
        {"Abstand 511/384", [](auto& f) { f.abstandZaehler = "511", f.abstandNenner = "384"; },
         Mit(Note(TYP_C, 4, 7, 0, 0, 1, 5, 0), 511, 384)},
        {"Abstand 300/1", [](auto& f) { f.abstandZaehler = "300", f.abstandNenner = "1"; },
         Mit(Note(TYP_C, 4, 7, 0, 0, 1, 5, 0), 300, 1)},
        {"Pause", [](auto& f) { f.note = "p", f.laenge = "2", f.bindung = "E", f.dynamik = "dec"; },
         Note(TYP_PAUSE, 2, 0, 0, 0, 2, 4, 0)},
        {"großes B", [](auto& f) { f.note = "B3", f.laenge = "96"; },
         Note(TYP_H, 96, 2, -1, 0, 1, 5, 0)},
        {"Unbekanntes wird zu nichts",
         [](auto& f) { f.punkte = "x.", f.bindung = "x", f.dynamik = "sfz"; },
         Note(TYP_C, 4, 7, 0, 0, 1, 5, 0)},
        {"Triole ohne Punkt", [](auto& f) { f.laenge = "3", f.dynamik = "Cres"; },
         Note(TYP_C, 3, 7, 0, 0, 1, 6, 0)},
        {"Nenner 256 nach doppelt punktierter 1/64", [](auto& f) { f.abstandNenner = "256"; },
         Mit(Note(TYP_C, 4, 7, 0, 0, 1, 5, 0), 0, 256)},
        {"Schlüssel",
         [](auto& f) {
             // For a clef, schluessel and oktavVerschiebung are plain numbers, not text, and pass
             // straight into NeuerSchluessel(6, -1).
             f.eintragTyp = EINTRAG_SCHLUESSEL;
             f.schluessel = 6;
             f.oktavVerschiebung = -1;
         },
         NeuerSchluessel(6, -1)},
        {"Vorzeichen",
         [](auto& f) {
             f.eintragTyp = EINTRAG_VORZEICHEN;
             f.vorzeichen = -3;
             f.modus = 1;
         },
         NeueVorzeichen(-3, 1)},
        {"Takt 3/4", [](auto& f) { f.eintragTyp = EINTRAG_TAKT, f.taktZaehler = "3"; },
         NeuerTakt(3, 4)},
        {"Takt 250/128",
         [](auto& f) { f.eintragTyp = EINTRAG_TAKT, f.taktZaehler = "250", f.taktNenner = 13; },
         NeuerTakt(250, 128)},
        {"Zähler a ist alla breve, was der Nenner auch zeigt",
         [](auto& f) { f.eintragTyp = EINTRAG_TAKT, f.taktZaehler = "a", f.taktNenner = 1; },
         NeuerTakt(TAKT_ALLA_BREVE, TAKT_ALLA_BREVE)},
        {"Zähler C", [](auto& f) { f.eintragTyp = EINTRAG_TAKT, f.taktZaehler = "C"; },
         NeuerTakt(TAKT_C, TAKT_C)},
        {"Nenner C ersetzt den Zähler",
         [](auto& f) {
             // taktNennerC is an index into the denominator choices that stands for the C sign. It
             // overrides the typed numerator 3, so the entry becomes TAKT_C over TAKT_C.
             f.eintragTyp = EINTRAG_TAKT, f.taktZaehler = "3", f.taktNenner = taktNennerC;
         },
         NeuerTakt(TAKT_C, TAKT_C)},
        {"Nenner A ersetzt den Zähler",
         [](auto& f) {
             f.eintragTyp = EINTRAG_TAKT, f.taktZaehler = "3", f.taktNenner = taktNennerA;
         },
         NeuerTakt(TAKT_ALLA_BREVE, TAKT_ALLA_BREVE)},
        {"Taktstrich", [](auto& f) { f.eintragTyp = EINTRAG_TAKTSTRICH, f.taktstrich = 9; },
         NeuerTaktstrich(9)},
        {"Tempo",
         [](auto& f) {
             // The speed 65535 is accepted unchanged; of the tempo fields only tempoLaenge is
             // checked, as the Tempo rows of the next test show.
             f.eintragTyp = EINTRAG_TEMPO, f.tempoLaenge = "8", f.geschwindigkeit = 65535;
         },
         NeuesTempo(8, 65535)},
        {"Liedtext über zwei Wörter",
         [](auto& f) {
             // The form keeps a first and a last word index, while the entry keeps a first word
             // and a count. Here words 2 to 3 become first word 2 and count 3 − 2 + 1 = 2.
             f.eintragTyp = EINTRAG_LIEDTEXT;
             f.textTyp = 1;
             f.textPosition = 0;
             f.erstesWort = 2;
             f.letztesWort = 3;
             f.textAusrichtung = 1;
         },
         Liedtext(1, 0, 1, 2, 2)},
        {"Letztes Wort vor dem ersten zählt als eines",
         [](auto& f) {
             // Last word 1 lies before first word 300. Instead of a negative count the entry gets
             // count 1, and a first word of 300 is still read.
             f.eintragTyp = EINTRAG_LIEDTEXT;
             f.textPosition = 2;
             f.erstesWort = 300;
             f.letztesWort = 1;
             f.textAusrichtung = 2;
         },
         Liedtext(0, 2, 2, 300, 1)},
    };
    for (const auto& f : faelle) {
        // Gelungen is asserted first because the note only means something once reading succeeded.
        // The case name is streamed so the failing row can be found.
        TEDIT_LESEERGEBNIS ergebnis = LiesFormular(Formular(f.aendern));
        ASSERT_TRUE(ergebnis.Gelungen()) << f.name;
        EXPECT_EQ(ergebnis.note.Bytes(), f.erwartet.Bytes()) << f.name;
    }
}

// One failure case: the change to the base form and the first TEDIT_FEHLER the reader must report.
struct FEHLER_FALL {
    const char* name;
    AENDERUNG aendern;
    TEDIT_FEHLER fehler;
};

// Several rows break two fields at once and expect the earlier check's error. This pins part of
// the order: distance numerator before denominator, denominator before note name, note name before
// length. Checks for one entry kind are skipped for the others.
TEST(TEditFormular, PruefungenInIhrerReihenfolge) {
    using F = TEDIT_FEHLER;
    const FEHLER_FALL faelle[] = {
        // Deliberate: the field holds 9 bits and the voice tools write up to 511 over 384; what the
        // form shows it must take back.
        {"Zähler 512", [](auto& f) { f.abstandZaehler = "512"; }, F::Positionszaehler},
        {"Zähler leer", [](auto& f) { f.abstandZaehler = " "; }, F::Positionszaehler},
        {"Zähler negativ", [](auto& f) { f.abstandZaehler = "-1"; }, F::Positionszaehler},
        {"Zähler Text", [](auto& f) { f.abstandZaehler = "1x"; }, F::Positionszaehler},
        {"Zähler riesig", [](auto& f) { f.abstandZaehler = "99999999999999999999"; },
         F::Positionszaehler},
        {"Zähler vor Nenner", [](auto& f) { f.abstandZaehler = "600", f.abstandNenner = "5"; },
         F::Positionszaehler},
        {"Nenner leer", [](auto& f) { f.abstandNenner = ""; }, F::Positionsnenner},
        {"Nenner 5", [](auto& f) { f.abstandNenner = "5"; }, F::Positionsnenner},
        {"Nenner 0", [](auto& f) { f.abstandNenner = "0"; }, F::Positionsnenner},
        {"Nenner 383", [](auto& f) { f.abstandNenner = "383"; }, F::Positionsnenner},
        {"Nenner vor der Note", [](auto& f) { f.abstandNenner = "7", f.note = "x"; },
         F::Positionsnenner},
        {"Note x", [](auto& f) { f.note = "x"; }, F::Notenangabe},
        {"Note leer", [](auto& f) { f.note = ""; }, F::Notenangabe},
        {"Note cxs", [](auto& f) { f.note = "cxs"; }, F::Notenangabe},
        {"Note vor Länge", [](auto& f) { f.note = "y", f.laenge = ""; }, F::Notenangabe},
        {"Länge leer", [](auto& f) { f.laenge = ""; }, F::Laengenangabe},
        {"Länge 5", [](auto& f) { f.laenge = "5"; }, F::Laengenangabe},
        {"Länge 128", [](auto& f) { f.laenge = "128"; }, F::Laengenangabe},
        {"Länge 0", [](auto& f) { f.laenge = "0"; }, F::Laengenangabe},
        {"punktierte Triole", [](auto& f) { f.laenge = "3", f.punkte = "."; }, F::PunktierteTriole},
        {"doppelt punktierte Triole", [](auto& f) { f.laenge = "12", f.punkte = ".."; },
         F::PunktierteTriole},
        // Deliberate, a check of our own: text that is no number would otherwise be stored as
        // some ornament the user never chose.
        {"Ornament Text", [](auto& f) { f.ornament = "x"; }, F::Ornamentangabe},
        {"Taktzähler 0", [](auto& f) { f.eintragTyp = EINTRAG_TAKT, f.taktZaehler = "0"; },
         F::Taktzaehler},
        {"Taktzähler 251", [](auto& f) { f.eintragTyp = EINTRAG_TAKT, f.taktZaehler = "251"; },
         F::Taktzaehler},
        {"Taktzähler leer", [](auto& f) { f.eintragTyp = EINTRAG_TAKT, f.taktZaehler = ""; },
         F::Taktzaehler},
        {"Taktzähler B", [](auto& f) { f.eintragTyp = EINTRAG_TAKT, f.taktZaehler = "B"; },
         F::Taktzaehler},
        {"Tempo 3", [](auto& f) { f.eintragTyp = EINTRAG_TEMPO, f.tempoLaenge = "3"; },
         F::Tempolaenge},
        {"Tempo leer", [](auto& f) { f.eintragTyp = EINTRAG_TEMPO, f.tempoLaenge = ""; },
         F::Tempolaenge},
        {"Tempo 128", [](auto& f) { f.eintragTyp = EINTRAG_TEMPO, f.tempoLaenge = "128"; },
         F::Tempolaenge},
        // Deliberate, a check of our own: the word count has 8 bits and would wrap around.
        {"Liedtext über 255 Wörter",
         [](auto& f) { f.eintragTyp = EINTRAG_LIEDTEXT, f.erstesWort = 1, f.letztesWort = 256; },
         F::Wortanzahl},
        // the note fields do not matter for other kinds
        {"Tempo ohne Note",
         [](auto& f) { f.eintragTyp = EINTRAG_TEMPO, f.note = "x", f.laenge = ""; }, F::Keiner},
    };
    // Only the error code is compared. A row expecting F::Keiner must therefore read without any
    // failure.
    for (const auto& f : faelle)
        EXPECT_EQ(LiesFormular(Formular(f.aendern)).fehler, f.fehler) << f.name;
}

// Each form error maps to exactly one message of kind Fehler with only an abort button. The text
// must match character for character. Most messages carry number 0; the note-name and
// time-numerator errors carry their own numbers.
TEST(TEditFormular, FehlermeldungenAlsFehlerMitAbbruch) {
    MELDUNGS_REKORDER meldungen;
    using F = TEDIT_FEHLER;
    // Each row holds the error, the message number expected with it and the full text.
    const std::tuple<F, int, const char*> faelle[] = {
        {F::Positionszaehler, 0, "Falscher Positionszaehler: muß zwischen 0 und 511 liegen!"},
        {F::Positionsnenner, 0,
         "Falscher Positionsnenner: darf nur die Werte 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, "
         "96, 128, 192, 384 enthalten!"},
        {F::Notenangabe, 9400, "Fehler in der Notenangabe!"},
        {F::Laengenangabe, 0,
         "Fehler in der Längenangabe! Sie darf nur die Werte 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, "
         "64, 96 enthalten!"},
        {F::PunktierteTriole, 0, "Eine Note kann nicht gleizeitig eine Triole und punktiert sein!"},
        {F::Taktzaehler, 522,
         "Fehlerhafter Taktzaehler! Er muß 'A', 'C' sein oder zwischen 1 und 250 liegen."},
        {F::Tempolaenge, 0,
         "Falscher Geswindigkeitslängenangabe: darf nur die Werte 1, 2, 4, 8, 16, 32, 64 "
         "enthalten!"},
        // Deliberate: the last two messages belong to checks of our own (see the rows above).
        {F::Ornamentangabe, 0,
         "Fehler in der Ornamentangabe! Sie muß leer sein oder eine Zahl enthalten."},
        {F::Wortanzahl, 0, "Ein Liedtexteintrag kann höchstens 255 Wörter umfassen!"},
    };
    for (const auto& [fehler, nummer, text] : faelle) {
        // The recorder keeps messages across calls, so it is emptied before each row to count
        // exactly one.
        meldungen.meldungen.clear();
        // The first argument is nullptr, yet the message still reaches the recorder.
        ZeigeFormularFehler(nullptr, fehler);
        ASSERT_EQ(meldungen.meldungen.size(), 1u) << text;
        EXPECT_EQ(meldungen.meldungen[0].nummer, nummer);
        EXPECT_EQ(meldungen.meldungen[0].text, text);
        EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Fehler);
        EXPECT_EQ(meldungen.meldungen[0].knoepfe, KNOEPFE::Abbruch);
    }
    meldungen.meldungen.clear();
    // F::Keiner shows nothing, so a caller can pass the error of any reading result straight
    // through.
    ZeigeFormularFehler(nullptr, F::Keiner);
    EXPECT_TRUE(meldungen.meldungen.empty());
}

// Filling a form from an entry and reading it back must give the same bytes, so no stored field is
// lost on the way through the form.
TEST(TEditFormular, FuellenUndLesenGibtDenEintragZurueck) {
    std::vector<NOTE> noten = BeispielNoten();
    // distances the voice tools write where no listed denominator is exact
    noten.push_back(Mit(NeueNote(TYP_C, 4, 7), 511, 384));
    noten.push_back(Mit(NeuerTaktstrich(0), 300, 1));
    for (const NOTE& n : noten) {
        // The form starts as TEDIT_FORMULAR{}, so no value can carry over from a previous entry.
        TEDIT_FORMULAR f = FormularAusNote(n, TEDIT_FORMULAR{}, 4);
        TEDIT_LESEERGEBNIS ergebnis = LiesFormular(f);
        // The type number is streamed to tell which entry broke the round trip.
        ASSERT_TRUE(ergebnis.Gelungen()) << int{n.typ()};
        EXPECT_EQ(ergebnis.note.Bytes(), n.Bytes()) << int{n.typ()};
    }
}

// FormularAusNote writes each field as the entry list spells it. Here that means distance 7/32,
// note name Es, length 8, two dots, binding e, dynamic Dec, and an empty ornament field for
// ornament 0.
TEST(TEditFormular, FuellenZeigtDieFelderWieDieListe) {
    TEDIT_FORMULAR vorher;
    // vorher supplies the values that are kept where an entry has nothing for a field. Index 5 and
    // length 16 make such leftovers visible.
    vorher.taktNenner = 5;
    vorher.laenge = "16";

    TEDIT_FORMULAR f = FormularAusNote(Mit(Note(TYP_E, 8, 5, -1, 2, 2, 4, 0), 7, 32), vorher, 4);
    EXPECT_EQ(f.eintragTyp, EINTRAG_NOTE);
    EXPECT_EQ(f.abstandZaehler, "7");
    EXPECT_EQ(f.abstandNenner, "32");
    EXPECT_EQ(f.note, "Es");
    EXPECT_EQ(f.laenge, "8");
    EXPECT_EQ(f.punkte, "..");
    EXPECT_EQ(f.bindung, "e");
    EXPECT_EQ(f.dynamik, "Dec");
    EXPECT_EQ(f.ornament, "");

    f = FormularAusNote(NeuerTakt(3, 4), vorher, 4);
    EXPECT_EQ(f.eintragTyp, EINTRAG_TAKT);
    EXPECT_EQ(f.taktZaehler, "3");
    // taktNenner holds an index into taktNennerWerte, not the denominator itself.
    EXPECT_STREQ(taktNennerWerte[f.taktNenner], "4");
    // A denominator of 5 matches no choice, so the index taken over from vorher, also 5, stays.
    EXPECT_EQ(FormularAusNote(NeuerTakt(5, 5), vorher, 4).taktNenner, 5); // no such value
    // An alla breve or C sign in either half of the entry wins. The numerator field shows A or C
    // and the index points at the matching sign.
    f = FormularAusNote(NeuerTakt(TAKT_ALLA_BREVE, 4), vorher, 4);
    EXPECT_EQ(f.taktZaehler, "A");
    EXPECT_EQ(f.taktNenner, taktNennerA);
    f = FormularAusNote(NeuerTakt(6, TAKT_C), vorher, 4);
    EXPECT_EQ(f.taktZaehler, "C");
    EXPECT_EQ(f.taktNenner, taktNennerC);

    // Here the entry's first word 2 with count 2 gives last word 2 + 2 − 1 = 3.
    f = FormularAusNote(Liedtext(2, 1, 1, 2, 2), vorher, 4);
    EXPECT_EQ(f.eintragTyp, EINTRAG_LIEDTEXT);
    EXPECT_EQ(f.textTyp, 2);
    EXPECT_EQ(f.textPosition, 1);
    EXPECT_EQ(f.textAusrichtung, 1);
    EXPECT_EQ(f.erstesWort, 2);
    EXPECT_EQ(f.letztesWort, 3);
    // words beyond the list: the blank word, the last word falls back to the first
    f = FormularAusNote(Liedtext(0, 0, 0, 9, 1), vorher, 4);
    EXPECT_EQ(f.erstesWort, 0);
    EXPECT_EQ(f.letztesWort, 0);
    // First word 2 is kept, but with count 5 the last word falls back to 2.
    f = FormularAusNote(Liedtext(0, 0, 0, 2, 5), vorher, 4);
    EXPECT_EQ(f.erstesWort, 2);
    EXPECT_EQ(f.letztesWort, 2);

    NOTE unbenutzt;
    // Type 14 is no kind the form shows, so eintragTyp and length keep vorher's values. The
    // distance is still filled in.
    unbenutzt.typ(14);
    unbenutzt.abstandNenner(2);
    f = FormularAusNote(unbenutzt, vorher, 4);
    EXPECT_EQ(f.eintragTyp, vorher.eintragTyp);
    EXPECT_EQ(f.abstandNenner, "2");
    EXPECT_EQ(f.laenge, "16");
}

// LeeresFormular keeps the entry kind, the length and the dots, and resets every other field
// checked here to a fixed start. These are distance 0/1, tempo length 4 at speed 120, time 4/4 and
// alignment 2.
TEST(TEditFormular, ZuruecksetzenBehaeltLaengeUndPunkte) {
    TEDIT_FORMULAR f = FormularAusNote(NeuesTempo(8, 60), TEDIT_FORMULAR{}, 4);
    f.laenge = "8";
    f.punkte = ".";
    // These fields are changed by hand after filling. This shows that the reset keeps length and
    // dots from the current form but clears the note name.
    f.note = "fis";
    f.textAusrichtung = 0;
    TEDIT_FORMULAR leer = LeeresFormular(f);
    EXPECT_EQ(leer.laenge, "8");
    EXPECT_EQ(leer.punkte, ".");
    EXPECT_EQ(leer.eintragTyp, EINTRAG_TEMPO);
    EXPECT_EQ(leer.note, "");
    EXPECT_EQ(leer.abstandZaehler, "0");
    EXPECT_EQ(leer.abstandNenner, "1");
    EXPECT_EQ(leer.tempoLaenge, "4");
    EXPECT_EQ(leer.geschwindigkeit, 120);
    EXPECT_STREQ(taktNennerWerte[leer.taktNenner], "4");
    EXPECT_EQ(leer.taktZaehler, "4");
    EXPECT_EQ(leer.textAusrichtung, 2);
}

// The proposed distance is the sounding length of the entry. A quarter with one dot gives 1/4 +
// 1/8 = 3/8, and a doubly dotted 1/64 gives 4/256 + 2/256 + 1/256 = 7/256. Length 12 gives 1/12,
// while clefs, barlines and a note of length 0 give 0/1.
TEST(TEditFormular, AbstandFuerDenNaechstenEintrag) {
    const std::tuple<NOTE, int, int> faelle[] = {
        {Note(TYP_C, 4, 7, 0, 1, 1, 5, 0), 3, 8},
        {Note(TYP_C, 8, 7, 0, 2, 1, 5, 0), 7, 32},
        {Note(TYP_PAUSE, 2, 0, 0, 0, 1, 5, 0), 1, 2},
        {Note(TYP_C, 64, 7, 0, 2, 1, 5, 0), 7, 256},
        {Note(TYP_C, 12, 7, 0, 0, 1, 5, 0), 1, 12},
        {NeuerSchluessel(0), 0, 1},
        {NeuerTaktstrich(1), 0, 1},
        {Note(TYP_C, 0, 7, 0, 0, 1, 5, 0), 0, 1},
    };
    // Numerator and denominator are compared as one pair. The length is streamed to name the
    // failing row.
    for (const auto& [note, zaehler, nenner] : faelle)
        EXPECT_EQ(NaechsterAbstand(note), std::make_pair(zaehler, nenner)) << int{note.laenge()};
}

} // namespace
