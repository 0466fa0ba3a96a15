/*
 * Exercises the text editor's entry list over a sample score. It covers appending, inserting,
 * changing and deleting, the fixed opening entries, block marks and their marker lines, clipboard
 * copy, cut and paste, and keeping the same time point across voice switches. All editor calls
 * work on one TEDIT_ZUSTAND, whose aktuell selects the entry; an aktuell equal to the entry count
 * means nothing is current. Block start and end are kept per voice in blockAnfang and blockEnde,
 * with keinBlock for none. The fixture installs an in-memory clipboard so tests never reach the
 * real one.
 */
#include "editors/t_edit.h"

#include "editors/t_edit_formular.h"
#include "editors/t_edit_zeile.h"
#include "model/zwischenablage.h"
#include "platform/zwischenablage.h"
#include "tests/editors/textedit_beispiel.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// In-memory clipboard: Lege always succeeds and Hole returns the last stored text, or nothing
// before the first store. Tests also set or reset daten directly.
class ABLAGE : public ZWISCHENABLAGE {
public:
    bool Lege(const std::string& neu) override {
        daten = neu;
        return true;
    }
    std::optional<std::string> Hole() override { return daten; }
    bool HatDaten() override { return daten.has_value(); }
    std::optional<std::string> daten;
};

// The opening entries followed by notes at the given distances (in quarters).
std::vector<NOTE> Stimme(std::initializer_list<int> viertel) {
    // Clef, key signature and tempo come first because entries 0 to 2 are the fixed opening
    // entries. Each value v then adds a note v quarters after the previous entry.
    std::vector<NOTE> noten = {NeuerSchluessel(0), NeueVorzeichen(0), NeuesTempo(4, 120)};
    for (int v : viertel) noten.push_back(Mit(NeueNote(TYP_C, 4, 7), v, 4));
    return noten;
}

class TEditTest : public PROFIL_TEST {
protected:
    // The clipboard is installed before any editor call. The changed flag is cleared after filling
    // so tests see only their own edits, and the editor opens with entry 0 current.
    TEditTest() {
        SetzeZwischenablage(&ablage);
        partitur = std::make_unique<MVF>(&sicht, nullptr);
        FuelleBeispielPartitur(*partitur);
        partitur->LoescheVeraendert();
        TEditOeffne(z, *partitur, 0, 0);
    }
    // Unhooks the clipboard before the member ablage is destroyed, so no later test can reach a
    // dead object.
    ~TEditTest() override { SetzeZwischenablage(nullptr); }

    // Copies the stored entries of one voice, so they can be compared by value after edits.
    std::vector<NOTE> Noten(uint8_t stimme) const {
        const NOTE* p = static_cast<const MVF&>(*partitur).HoleNoten(0, stimme);
        return std::vector<NOTE>(p, p + partitur->HoleNotenAnzahl(0, stimme));
    }

    // The list as short marks: entry numbers from 1, "v" and "^" for the block markers.
    std::vector<std::string> Zeilen() const {
        std::vector<std::string> zeilen;
        // Marker lines are recognised by their full text. Entry lines are cut at the first space,
        // keeping just the entry number.
        for (uint32_t i = 0; i < TEditZeilenAnzahl(z); ++i) {
            std::string text = TEditZeilenText(z, i);
            zeilen.push_back(text == BlockAnfangZeile() ? "v"
                             : text == BlockEndeZeile() ? "^"
                                                        : text.substr(0, text.find(' ')));
        }
        return zeilen;
    }

    // Sets the current entry directly, without picking a line.
    void Waehle(int32_t eintrag) { z.aktuell = eintrag; }

    ABLAGE ablage;
    SICHT_REKORDER sicht;
    std::unique_ptr<MVF> partitur;
    TEDIT_ZUSTAND z;
};

// A fresh editor has no block in any voice, so lines and entries match one to one. The word list
// starts with the blank word at index 0.
TEST_F(TEditTest, OeffnenOhneBlockMitWortliste) {
    EXPECT_EQ(z.aktuell, 0);
    EXPECT_EQ(z.blockAnfang[0], keinBlock);
    EXPECT_EQ(z.blockEnde[254], keinBlock);
    EXPECT_EQ(z.wortliste,
              (std::vector<std::string>{" ", "H\x84n-", "schen", "klein", "ging", "al-", "lein"}));
    EXPECT_EQ(TEditZeilenAnzahl(z), TEditAnzahl(z));
    EXPECT_EQ(TEditZeilenText(z, 5), "6      0/1   Text: Auf Note fixiert, Links, Unten, Hän-");
}

// Voice 1 of the sample holds the three opening entries and a 4/4 time entry, as the list compared
// at the end shows.
TEST_F(TEditTest, AnhaengenEinfuegenVeraendernLoeschen) {
    TEditZeigeStimme(z, 1);
    ASSERT_EQ(TEditAnzahl(z), 4u);

    // Appending leaves aktuell at the new count. Insert, change and delete all need a current
    // entry, so they refuse.
    TEditAnhaengen(z, NeueNote(TYP_G, 4, 7));
    EXPECT_TRUE(partitur->IstVeraendert());
    EXPECT_EQ(Noten(1).back(), NeueNote(TYP_G, 4, 7));
    EXPECT_EQ(z.aktuell, 5); // nothing current after appending
    EXPECT_EQ(TEditAktuelleNote(z), nullptr);
    EXPECT_FALSE(TEditEinfuegen(z, NeueNote(TYP_A, 4, 7)));
    EXPECT_FALSE(TEditVeraendern(z, NeueNote(TYP_A, 4, 7)));
    EXPECT_FALSE(TEditLoeschen(z));

    Waehle(3);
    // Inserting puts the new entry before the current one and keeps aktuell on it. The time entry
    // moves to index 4.
    ASSERT_TRUE(TEditEinfuegen(z, NeuePause(8)));
    EXPECT_EQ(Noten(1)[3], NeuePause(8));
    EXPECT_EQ(Noten(1)[4], NeuerTakt(4, 4));
    EXPECT_EQ(z.aktuell, 3);

    ASSERT_TRUE(TEditVeraendern(z, NeuePause(2)));
    EXPECT_EQ(Noten(1)[3], NeuePause(2));
    EXPECT_EQ(TEditAnzahl(z), 6u);

    Waehle(5);
    ASSERT_TRUE(TEditLoeschen(z));
    EXPECT_EQ(z.aktuell, 4); // the last entry went, the one before is current
    ASSERT_TRUE(TEditLoeschen(z));
    EXPECT_EQ(z.aktuell, 3);
    EXPECT_EQ(Noten(1), (std::vector<NOTE>{NeuerSchluessel(0), NeueVorzeichen(0),
                                           NeuesTempo(4, 120), NeuePause(2)}));
    // Entries 0 to 2 are never deleted, so once only they remain, the next delete fails.
    ASSERT_TRUE(TEditLoeschen(z));
    EXPECT_FALSE(TEditLoeschen(z)); // only the opening entries remain
    EXPECT_EQ(TEditAnzahl(z), 3u);
}

// Tests which buttons are offered at each entry. An opening entry may only be changed into an
// entry of its own kind, and nothing may be inserted before it or delete it. From entry 3 on all
// three are offered, and at 24, past the sample's last entry, none are.
TEST_F(TEditTest, KopfeintraegeSindFest) {
    struct FALL {
        int32_t aktuell;
        int eintragTyp;
        bool einfuegen, veraendern, loeschen;
    };
    const FALL faelle[] = {
        {0, EINTRAG_SCHLUESSEL, false, true, false},  {0, EINTRAG_NOTE, false, false, false},
        {0, EINTRAG_TEMPO, false, false, false},      {1, EINTRAG_VORZEICHEN, false, true, false},
        {1, EINTRAG_SCHLUESSEL, false, false, false}, {2, EINTRAG_TEMPO, false, true, false},
        {2, EINTRAG_TAKT, false, false, false},       {3, EINTRAG_NOTE, true, true, true},
        {3, EINTRAG_SCHLUESSEL, true, true, true},    {24, EINTRAG_NOTE, false, false, false},
    };
    for (const FALL& f : faelle) {
        Waehle(f.aktuell);
        TEDIT_KNOEPFE k = TEditKnoepfe(z, f.eintragTyp);
        EXPECT_EQ(k.einfuegen, f.einfuegen) << f.aktuell << "/" << f.eintragTyp;
        EXPECT_EQ(k.veraendern, f.veraendern) << f.aktuell << "/" << f.eintragTyp;
        EXPECT_EQ(k.loeschen, f.loeschen) << f.aktuell << "/" << f.eintragTyp;
    }

    // the commands themselves keep the rule as well
    const std::vector<NOTE> vorher = Noten(0);
    Waehle(0);
    EXPECT_FALSE(TEditVeraendern(z, NeuesTempo(4, 60)));
    EXPECT_FALSE(TEditEinfuegen(z, NeuePause(4)));
    Waehle(2);
    EXPECT_FALSE(TEditLoeschen(z));
    EXPECT_EQ(Noten(0), vorher);
    EXPECT_TRUE(TEditVeraendern(z, NeuesTempo(4, 60)));
    EXPECT_EQ(Noten(0)[2], NeuesTempo(4, 60));

    // An emptied voice offers no button and shows no line.
    partitur->SetzeNoten(0, 1, {});
    TEditZeigeStimme(z, 1);
    TEDIT_KNOEPFE leer = TEditKnoepfe(z, EINTRAG_NOTE);
    EXPECT_FALSE(leer.einfuegen || leer.veraendern || leer.loeschen);
    EXPECT_EQ(TEditZeilenAnzahl(z), 0u);
}

TEST_F(TEditTest, BlockMarkenUmDenBlock) {
    Waehle(3);
    ASSERT_TRUE(TEditBlockAnfang(z));
    Waehle(5);
    ASSERT_TRUE(TEditBlockEnde(z));
    EXPECT_EQ(z.blockGroesse, 3);
    // block over entries 4 … 6: down arrows between 3 and 4, up arrows between 6 and 7
    std::vector<std::string> zeilen = Zeilen();
    EXPECT_EQ(std::vector<std::string>(zeilen.begin(), zeilen.begin() + 10),
              (std::vector<std::string>{"1", "2", "3", "v", "4", "5", "6", "^", "7", "8"}));
    EXPECT_EQ(TEditZeilenAnzahl(z), TEditAnzahl(z) + 2);
    EXPECT_EQ(TEditZeileVonEintrag(z, 3), 4u);
    EXPECT_EQ(TEditZeileVonEintrag(z, 6), 8u);
    EXPECT_EQ(TEditZeileArt(z, 8).eintrag, 6u);

    // picking a marker line picks the entry below it
    EXPECT_EQ(TEditWaehleZeile(z, 3), 4u);
    EXPECT_EQ(z.aktuell, 3);
    EXPECT_EQ(TEditWaehleZeile(z, 7), 8u);
    EXPECT_EQ(z.aktuell, 6);

    // the markers belong to the voice: another voice shows none, coming back shows them again
    TEditZeigeStimme(z, 1);
    EXPECT_EQ(TEditZeilenAnzahl(z), TEditAnzahl(z));
    TEditZeigeStimme(z, 0);
    EXPECT_EQ(TEditZeilenAnzahl(z), TEditAnzahl(z) + 2);
}

// The marks keep start at or before end. Setting one mark without the other sets both to the same
// entry, and moving one past the other drags the other along.
TEST_F(TEditTest, BlockAmEndeUndAnfangEndeGegeneinander) {
    int32_t letzter = static_cast<int32_t>(TEditAnzahl(z)) - 1;
    Waehle(letzter);
    ASSERT_TRUE(TEditBlockEnde(z)); // start not set: it follows
    EXPECT_EQ(z.blockAnfang[0], letzter);
    uint32_t letzteZeile = TEditZeilenAnzahl(z) - 1;
    EXPECT_EQ(Zeilen().back(), "^");
    // the end marker is the last line: the line before it is picked
    EXPECT_EQ(TEditWaehleZeile(z, letzteZeile), letzteZeile - 1);
    EXPECT_EQ(z.aktuell, letzter);

    // Start 10 lies before the end at the last entry, so the end stays where it is.
    Waehle(10);
    ASSERT_TRUE(TEditBlockAnfang(z)); // end stays behind the start
    EXPECT_EQ(z.blockEnde[0], letzter);
    Waehle(5);
    ASSERT_TRUE(TEditBlockAnfang(z));
    Waehle(4);
    ASSERT_TRUE(TEditBlockEnde(z)); // end before the start pulls the start along
    EXPECT_EQ(z.blockAnfang[0], 4);
    EXPECT_EQ(z.blockEnde[0], 4);
    Waehle(8);
    ASSERT_TRUE(TEditBlockAnfang(z)); // start behind the end pushes the end along
    EXPECT_EQ(z.blockEnde[0], 8);
    EXPECT_EQ(z.blockGroesse, 1);

    // no block mark on an opening entry or where no entry is current
    for (int32_t nicht : {0, 2, letzter + 1}) {
        // Opening entries 0 and 2 and the past-the-end index refuse both marks. The block set
        // before stays.
        Waehle(nicht);
        EXPECT_FALSE(TEditBlockAnfang(z)) << nicht;
        EXPECT_FALSE(TEditBlockEnde(z)) << nicht;
    }
    EXPECT_EQ(z.blockAnfang[0], 8);
}

// Deleting the block's last entry pulls the end back to the new last entry. With a one-entry block
// both marks move together, and the markers remain the last lines.
TEST_F(TEditTest, LoeschenHaeltDenBlockAufEintraegen) {
    int32_t letzter = static_cast<int32_t>(TEditAnzahl(z)) - 1;
    Waehle(letzter - 2);
    TEditBlockAnfang(z);
    Waehle(letzter);
    TEditBlockEnde(z);
    ASSERT_TRUE(TEditLoeschen(z));
    EXPECT_EQ(z.blockEnde[0], letzter - 1);
    EXPECT_EQ(z.blockGroesse, 2);
    EXPECT_EQ(Zeilen().back(), "^");

    Waehle(letzter - 1);
    TEditBlockAnfang(z); // block of one entry, the last
    ASSERT_TRUE(TEditLoeschen(z));
    EXPECT_EQ(z.blockAnfang[0], letzter - 2);
    EXPECT_EQ(z.blockEnde[0], letzter - 2);
    EXPECT_EQ(Zeilen().back(), "^");
    EXPECT_EQ(Zeilen()[Zeilen().size() - 3], "v");
}

// Copying leaves the source voice unchanged and puts exactly entries 4 to 6 on the clipboard.
// Pasting at entry 3 of voice 1 inserts them before the time entry and marks them as that voice's
// block.
TEST_F(TEditTest, KopierenUndEinfuegenInEineAndereStimme) {
    const std::vector<NOTE> quelle = Noten(0);
    Waehle(4);
    TEditBlockAnfang(z);
    Waehle(6);
    TEditBlockEnde(z);
    ASSERT_TRUE(TEditKopieren(z));
    EXPECT_EQ(Noten(0), quelle);
    ASSERT_TRUE(ablage.daten);
    EXPECT_EQ(LiesZwischenablageRecord(*ablage.daten),
              std::vector<NOTE>(quelle.begin() + 4, quelle.begin() + 7));

    TEditZeigeStimme(z, 1);
    Waehle(3);
    ASSERT_TRUE(TEditAblageEinfuegen(z));
    std::vector<NOTE> ziel = Noten(1);
    ASSERT_EQ(ziel.size(), 7u);
    EXPECT_EQ(std::vector<NOTE>(ziel.begin() + 3, ziel.begin() + 6),
              std::vector<NOTE>(quelle.begin() + 4, quelle.begin() + 7));
    EXPECT_EQ(ziel[6], NeuerTakt(4, 4));
    EXPECT_EQ(z.aktuell, 3);
    EXPECT_EQ(z.blockAnfang[1], 3);
    EXPECT_EQ(z.blockEnde[1], 5);
    EXPECT_EQ(z.blockAnfang[0], 4); // the source voice keeps its block

    // Appending the clipboard adds after the last entry and makes the first appended entry current
    // and the block start: 7 + 3 = 10 entries, with block 7 to 9.
    ASSERT_TRUE(TEditAblageAnhaengen(z));
    EXPECT_EQ(TEditAnzahl(z), 10u);
    EXPECT_EQ(z.aktuell, 7);
    EXPECT_EQ(z.blockAnfang[1], 7);
    EXPECT_EQ(z.blockEnde[1], 9);
    EXPECT_EQ(Noten(1)[9], quelle[6]);

    // pasting before an opening entry is not offered
    Waehle(1);
    EXPECT_FALSE(TEditAblageEinfuegen(z));
    EXPECT_EQ(TEditAnzahl(z), 10u);
}

TEST_F(TEditTest, AusschneidenDerGanzenStimmeUndEinfuegenAnderswo) {
    const std::vector<NOTE> block = {NeueNote(TYP_D, 2, 7), NeuerTaktstrich(1), NeuePause(2)};
    // The clipboard is filled directly, without any voice. It is then pasted into an emptied
    // voice, where aktuell 0 is already past the end.
    LegeNotenInZwischenablage(block.data(), 3);
    partitur->SetzeNoten(0, 1, {});
    TEditZeigeStimme(z, 1);
    ASSERT_TRUE(TEditAblageEinfuegen(z)); // into an empty voice
    EXPECT_EQ(Noten(1), block);
    EXPECT_EQ(z.aktuell, 0);
    EXPECT_EQ(z.blockAnfang[1], 0);
    EXPECT_EQ(z.blockEnde[1], 2);

    // The clipboard is emptied and the changed flag cleared, so only the cut itself can fill them
    // again.
    ablage.daten.reset();
    partitur->LoescheVeraendert();
    // Cutting the whole voice empties it, keeps aktuell at 0, clears that voice's block and puts
    // the cut entries on the clipboard.
    ASSERT_TRUE(TEditAusschneiden(z));
    EXPECT_TRUE(partitur->IstVeraendert());
    EXPECT_EQ(TEditAnzahl(z), 0u);
    EXPECT_EQ(TEditZeilenAnzahl(z), 0u);
    EXPECT_EQ(z.aktuell, 0);
    EXPECT_EQ(z.blockAnfang[1], keinBlock);
    EXPECT_EQ(z.blockEnde[1], keinBlock);
    EXPECT_EQ(HoleNotenAusZwischenablage(), block);

    TEditZeigeStimme(z, 0);
    uint32_t vorher = TEditAnzahl(z);
    ASSERT_TRUE(TEditAblageAnhaengen(z));
    // Appended to voice 0, the block covers the entries after the old count, from vorher to vorher
    // + 2.
    EXPECT_EQ(z.blockAnfang[0], static_cast<int32_t>(vorher));
    EXPECT_EQ(z.blockEnde[0], static_cast<int32_t>(vorher + 2));
}

TEST_F(TEditTest, AusschneidenInDerMitteUndAmEnde) {
    std::vector<NOTE> quelle = Noten(0);
    Waehle(5);
    TEditBlockAnfang(z);
    Waehle(7);
    TEditBlockEnde(z);
    // The current entry 12 lies outside the block. After the cut the old block start is current
    // and no block is left, so copying is no longer offered.
    Waehle(12);
    ASSERT_TRUE(TEditAusschneiden(z));
    quelle.erase(quelle.begin() + 5, quelle.begin() + 8);
    EXPECT_EQ(Noten(0), quelle);
    EXPECT_EQ(z.aktuell, 5); // the old block start
    EXPECT_FALSE(TEditBlockMenue(z, true).kopieren);

    int32_t letzter = static_cast<int32_t>(TEditAnzahl(z)) - 1;
    Waehle(letzter - 1);
    TEditBlockAnfang(z);
    Waehle(letzter);
    TEditBlockEnde(z);
    ASSERT_TRUE(TEditAusschneiden(z));
    EXPECT_EQ(z.aktuell, letzter - 2); // the new last entry
}

// The menu depends on the current entry, a block in voice 0 and whether the clipboard has
// contents. Marks need a current entry that is not an opening entry, and cut and copy need a
// block. Append needs clipboard contents, and so does paste, which is also not offered before an
// opening entry.
TEST_F(TEditTest, BlockMenueJeNachZustand) {
    struct FALL {
        const char* name;
        int32_t aktuell;
        bool block, ablage;
        TEDIT_BLOCKMENUE erwartet;
    };
    //                                   anfang ende  ausschn kopieren einf  anh
    const FALL faelle[] = {
        {"nichts", 5, false, false, {true, true, false, false, false, false}},
        {"Ablage", 5, false, true, {true, true, false, false, true, true}},
        {"Block", 5, true, false, {true, true, true, true, false, false}},
        {"Kopfeintrag", 1, true, true, {false, false, true, true, false, true}},
        {"nach Anhängen", 24, false, true, {false, false, false, false, true, true}},
    };
    for (const FALL& f : faelle) {
        // The marks are written straight into z, so each row sets its block without calling the
        // mark commands.
        z.blockAnfang[0] = f.block ? 6 : keinBlock;
        z.blockEnde[0] = f.block ? 8 : keinBlock;
        Waehle(f.aktuell);
        TEDIT_BLOCKMENUE m = TEditBlockMenue(z, f.ablage);
        EXPECT_EQ(m.anfang, f.erwartet.anfang) << f.name;
        EXPECT_EQ(m.ende, f.erwartet.ende) << f.name;
        EXPECT_EQ(m.ausschneiden, f.erwartet.ausschneiden) << f.name;
        EXPECT_EQ(m.kopieren, f.erwartet.kopieren) << f.name;
        EXPECT_EQ(m.einfuegen, f.erwartet.einfuegen) << f.name;
        EXPECT_EQ(m.anhaengen, f.erwartet.anhaengen) << f.name;
    }
    // an empty clipboard, or one without our format, pastes nothing
    Waehle(5);
    EXPECT_FALSE(TEditAblageEinfuegen(z));
    // Text that is not in the entry format is refused as well, so the count stays at 24.
    ablage.daten = "falsch";
    EXPECT_FALSE(TEditAblageAnhaengen(z));
    EXPECT_EQ(TEditAnzahl(z), 24u);
}

// Switching voices stores the current entry's onset in zeitZiel. The other voice then gets as
// current its first entry at that onset or later. If the onset lies beyond that voice, its last
// entry is current, and in an empty voice entry 0.
TEST_F(TEditTest, StimmenwechselTrifftDenselbenZeitpunkt) {
    // onsets of the notes: voice 1 at 0, 1/4, 1/2, 3/4; voice 2 at 0, 1/2, 1
    partitur->SetzeNoten(0, 0, Stimme({0, 1, 1, 1}));
    partitur->SetzeNoten(0, 1, Stimme({0, 2, 2}));
    // Reopening rebuilds the state for the replaced voices.
    TEditOeffne(z, *partitur, 0, 0);

    Waehle(6); // onset 3/4
    TEditZeigeStimme(z, 1);
    // 288 for onset 3/4 means 288 / 3 = 96 per quarter.
    EXPECT_EQ(z.zeitZiel, 288);
    EXPECT_EQ(z.aktuell, 5); // the first one at 3/4 or later: onset 1

    Waehle(4); // onset 1/2
    TEditZeigeStimme(z, 0);
    EXPECT_EQ(z.aktuell, 5); // exactly 1/2

    Waehle(7); // nothing current after appending: the last onset, 3/4
    TEditZeigeStimme(z, 1);
    EXPECT_EQ(z.aktuell, 5);

    partitur->SetzeNoten(0, 0, Stimme({0, 1}));
    TEditZeigeStimme(z, 0); // onset 1 is beyond the voice: its last entry
    EXPECT_EQ(z.aktuell, 4);

    Waehle(2); // onset 0 goes to entry 0
    // The first entry at onset 0 or later is entry 0 itself, an opening entry.
    TEditZeigeStimme(z, 1);
    EXPECT_EQ(z.aktuell, 0);

    Waehle(5);
    partitur->SetzeNoten(0, 0, {});
    TEditZeigeStimme(z, 0);
    EXPECT_EQ(z.aktuell, 0);
}

} // namespace
