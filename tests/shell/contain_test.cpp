/*
 * Tests the tree commands set up by RegistriereBaumBefehle and RegistriereEditor on an MVF score
 * shown in a SICHT_REKORDER. Each command takes its target from the view's context record, inserts
 * or deletes movements and voices, and then either keeps the one open editor on the same voice or
 * closes and reopens it. The EDITOR_ATTRAPPE editors record every call in a shared protocol as
 * "name action S<movement>/<voice>". Messages and answers go through the fixture's meldungen, so
 * the tests check which numbered message or question appeared and what a "no" leaves unchanged.
 */
#include "model/mvf.h"
#include "shell/contain.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// An editor that only notes what it was told.
class EDITOR_ATTRAPPE : public EDITOR_ANSCHLUSS {
public:
    // Only a reference to the protocol is kept, so the vector must outlive the editor.
    EDITOR_ATTRAPPE(std::string name, std::vector<std::string>& protokoll)
        : name(std::move(name)), protokoll(protokoll) {}

    bool IstOffen() const override { return offen; }
    void Oeffne(FENSTER, EDITORPARAMETER& p) override {
        offen = true;
        // The pointer is kept rather than a copy, so Zeigt follows every later change the commands
        // make to satz and stimme.
        parameter = &p;
        Notiere("auf");
    }
    void Schliesse() override {
        offen = false;
        Notiere("zu");
    }
    void ZeigeStimme() override { Notiere("zeige"); }

    // "S2/1": movement 2, voice 1 as the user counts
    std::string Zeigt() const {
        // Valid only after Oeffne has set parameter.
        return "S" + std::to_string(parameter->satz + 1) + "/" +
               std::to_string(parameter->stimme + 1);
    }

    bool offen = false;
    EDITORPARAMETER* parameter = nullptr;

private:
    void Notiere(const std::string& was) {
        // Until the first Oeffne there is no position, so the entry carries none.
        protokoll.push_back(name + " " + was + (parameter ? " " + Zeigt() : ""));
    }
    std::string name;
    std::vector<std::string>& protokoll;
};

class BaumBefehleTest : public PROFIL_TEST {
protected:
    BaumBefehleTest() {
        partitur = std::make_unique<MVF>(&sicht, nullptr);
        // Tree commands come first, then one editor of each kind. Einstellungen is replaced so
        // that each opened notebook is logged by its context record's name, or "keiner" when there
        // is none.
        RegistriereBaumBefehle(tabelle, editoren);
        RegistriereEditor(tabelle, editoren, EDITORART::Text, text);
        RegistriereEditor(tabelle, editoren, EDITORART::Graphik, graphik);
        RegistriereEditor(tabelle, editoren, EDITORART::Liedtext, liedtext);
        tabelle.Registriere(BEFEHL::Einstellungen, [this](FENSTER, int, PARTITUR& p) {
            auto k = p->HoleSicht()->HoleKontextRecord();
            notizbuecher.push_back(k ? Name(*k) : "keiner");
        });
    }

    // Movements with the given numbers of voices, named "S1", "S1/1", ...
    void Baue(std::vector<int> stimmen) {
        for (size_t s = 0; s < stimmen.size(); ++s) {
            // Indices s and v equal the counts made so far, so each new record is appended at the
            // end.
            partitur->NeuerSatz(nullptr, 255);
            std::strcpy(partitur->HoleSatz(s)->titel, ("S" + std::to_string(s + 1)).c_str());
            for (int v = 0; v < stimmen[s]; ++v) {
                partitur->NeueStimme(nullptr, s, 255);
                std::strcpy(partitur->HoleStimme(s, v)->name,
                            ("S" + std::to_string(s + 1) + "/" + std::to_string(v + 1)).c_str());
            }
        }
        // Clearing the changed flag and the protocol lets each test see only what its own commands
        // do.
        partitur->LoescheVeraendert();
        protokoll.clear();
    }

    std::string Name(const BAUMRECORD& r) {
        return r.IstSatz() ? partitur->HoleSatz(r.satz)->titel
                           : partitur->HoleStimme(r.satz, r.stimme)->name;
    }

    // The names of the records in tree order ("" for new ones).
    std::vector<std::string> Namen() {
        std::vector<std::string> namen;
        for (const auto& e : sicht.baum) namen.push_back(Name(e.record));
        return namen;
    }

    void Befehl(int befehl, std::optional<BAUMRECORD> kontext) {
        // Every command reads its target from the context, so the context must be set before the
        // command runs.
        sicht.kontext = kontext;
        tabelle.FuehreAus(nullptr, befehl, partitur);
    }

    SICHT_REKORDER sicht;
    PARTITUR partitur;
    BEFEHLSTABELLE tabelle;
    EDITORBUCH editoren;
    std::vector<std::string> protokoll;
    EDITOR_ATTRAPPE text{"text", protokoll}, graphik{"graphik", protokoll},
        liedtext{"liedtext", protokoll};
    std::vector<std::string> notizbuecher;
};

TEST_F(BaumBefehleTest, NeuerSatzOhneKontextKommtZuerstSonstHinterDenSatzDesRecords) {
    Baue({2, 1});
    Befehl(BEFEHL::NeuerSatz, std::nullopt);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"", "S1", "S1/1", "S1/2", "S2", "S2/1"}));
    // Erstellen on a voice of S1 inserts a movement after S1, at index 2. The context moves to it,
    // and the notebook opens on it, as it did for the first new movement.
    Befehl(BEFEHL::Erstellen, BAUMRECORD{1, 1}); // voice 2 of "S1"
    EXPECT_EQ(Namen(), (std::vector<std::string>{"", "S1", "S1/1", "S1/2", "", "S2", "S2/1"}));
    EXPECT_EQ(sicht.kontext, BAUMRECORD{2});
    EXPECT_EQ(notizbuecher, (std::vector<std::string>{"", ""}))
        << "the notebook opens on the new movement";
    EXPECT_TRUE(partitur->IstVeraendert());
}

TEST_F(BaumBefehleTest, NeueStimmeAufSatzWirdErsteStimmeUndDerTexteditorBleibtBeiSeinerStimme) {
    Baue({2, 1});
    Befehl(BEFEHL::TextEditor, BAUMRECORD{0, 0});
    ASSERT_EQ(text.Zeigt(), "S1/1");
    protokoll.clear();

    Befehl(BEFEHL::NeueStimme, BAUMRECORD{0});
    // The new voice becomes voice 0 and pushes S1/1 to index 1. The editor's index moves to 1
    // before it closes and reopens, so both protocol entries read S1/2 even though the voice it
    // shows is still named S1/1.
    EXPECT_EQ(Namen(), (std::vector<std::string>{"S1", "", "S1/1", "S1/2", "S2", "S2/1"}));
    EXPECT_EQ(sicht.kontext, (BAUMRECORD{0, 0}));
    EXPECT_EQ(protokoll, (std::vector<std::string>{"text zu S1/2", "text auf S1/2"}));
    EXPECT_STREQ(partitur->HoleStimme(0, text.parameter->stimme)->name, "S1/1");
    // Only NeueStimme opened a notebook; opening the text editor did not.
    EXPECT_EQ(notizbuecher.size(), 1u);
}

TEST_F(BaumBefehleTest, NeueStimmeHinterDerStimmeDesRecordsLaesstFruehereStimmenInRuhe) {
    Baue({3});
    Befehl(BEFEHL::TextEditor, BAUMRECORD{0, 0});
    protokoll.clear();
    Befehl(BEFEHL::NeueStimme, BAUMRECORD{0, 1});
    // The voice is inserted at index 2, behind the editor's voice 0, so the editor is left alone.
    EXPECT_EQ(Namen(), (std::vector<std::string>{"S1", "S1/1", "S1/2", "", "S1/3"}));
    EXPECT_EQ(text.Zeigt(), "S1/1");
}

TEST_F(BaumBefehleTest, NeuerSatzVorDemGraphikeditorSchliesstIhnUndMeldet503) {
    Baue({1, 1});
    Befehl(BEFEHL::GraphikEditor, BAUMRECORD{1, 0});
    protokoll.clear();
    Befehl(BEFEHL::NeuerSatz, BAUMRECORD{0});
    // The insert pushes S2 to index 2 before the editor closes, so the entry reads S3/1. In the
    // tree, entry 3 is that shifted movement.
    EXPECT_EQ(protokoll, std::vector<std::string>{"graphik zu S3/1"});
    EXPECT_FALSE(graphik.offen);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{503}) << "the new movement has no voice yet";
    EXPECT_FALSE(sicht.baum[3].offen) << "the movement the editor showed is no longer open";
}

TEST_F(BaumBefehleTest, NeuerSatzHinterDemTexteditorAendertNichts) {
    Baue({1, 1});
    Befehl(BEFEHL::TextEditor, BAUMRECORD{0, 0});
    protokoll.clear();
    // Inserting behind the editor's movement leaves its indices and the editor as they were.
    Befehl(BEFEHL::NeuerSatz, BAUMRECORD{1});
    EXPECT_TRUE(protokoll.empty());
    EXPECT_EQ(text.Zeigt(), "S1/1");
}

TEST_F(BaumBefehleTest, LoeschenDesGezeigtenSatzesSchliesstEinesFruherenHaeltDenEditor) {
    Baue({1, 2, 1});
    Befehl(BEFEHL::TextEditor, BAUMRECORD{1, 1});
    protokoll.clear();

    Befehl(BEFEHL::Loeschen, BAUMRECORD{0});
    // The deletion asks question 1401 first; the default answer lets it go ahead.
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{1401});
    EXPECT_EQ(Namen(), (std::vector<std::string>{"S2", "S2/1", "S2/2", "S3", "S3/1"}));
    // Closing happens before the shift and reopening after it, so S2/2 is logged as S2/2 and then
    // as S1/2.
    EXPECT_EQ(protokoll, (std::vector<std::string>{"text zu S2/2", "text auf S1/2"}));
    EXPECT_STREQ(partitur->HoleStimme(text.parameter->satz, text.parameter->stimme)->name, "S2/2");
    EXPECT_TRUE(sicht.baum[0].offen);
    EXPECT_FALSE(sicht.baum[3].offen);

    protokoll.clear();
    Befehl(BEFEHL::Loeschen, BAUMRECORD{0});
    // Deleting the movement the editor shows closes it for good.
    EXPECT_EQ(protokoll, std::vector<std::string>{"text zu S1/2"});
    EXPECT_FALSE(text.offen);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"S3", "S3/1"}));
    EXPECT_FALSE(sicht.baum[0].offen);
}

TEST_F(BaumBefehleTest, LoeschenMitNeinLaesstAllesWieEsWar) {
    Baue({2});
    for (auto [record, frage] :
         {std::pair{BAUMRECORD{0}, 1401}, std::pair{BAUMRECORD{0, 1}, 1402}}) {
        meldungen.meldungen.clear();
        meldungen.antworten = {ANTWORT::Nein};
        Befehl(BEFEHL::Loeschen, record);
        // A movement is asked about with 1401 and a voice with 1402, both as Yes/No questions.
        EXPECT_EQ(meldungen.Nummern(), std::vector<int>{frage});
        EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Frage);
        EXPECT_EQ(meldungen.meldungen[0].knoepfe, KNOEPFE::JaNein);
    }
    EXPECT_EQ(Namen(), (std::vector<std::string>{"S1", "S1/1", "S1/2"}));
    // After two refusals, the tree and the changed flag are as Baue left them.
    EXPECT_FALSE(partitur->IstVeraendert());
}

TEST_F(BaumBefehleTest, LoeschenEinerStimmeOeffnetDenEditorNeuAufDemSatz) {
    struct FALL {
        uint8_t offen; // voice the editor shows
        uint8_t geloescht;
        std::string danach; // what it shows afterwards
    };
    // Deleting the shown voice, or one before it, reopens the editor on voice 1 of the movement.
    // For example, showing index 2 and deleting index 1 gives S1/1, not S1/2. Deleting a later
    // voice leaves the editor where it was.
    for (const FALL& f :
         {FALL{2, 1, "S1/1"}, FALL{1, 1, "S1/1"}, FALL{0, 2, "S1/1"}, FALL{1, 2, "S1/2"}}) {
        // The editors close before the score they point into is replaced.
        editoren.SchliesseAlle(); // as the window does when a score ends
        partitur.reset();
        partitur = std::make_unique<MVF>(&sicht, nullptr);
        Baue({3});
        Befehl(BEFEHL::GraphikEditor, BAUMRECORD{0, f.offen});
        Befehl(BEFEHL::Loeschen, BAUMRECORD{0, f.geloescht});
        EXPECT_TRUE(graphik.offen);
        EXPECT_EQ(graphik.Zeigt(), f.danach) << int(f.offen) << " " << int(f.geloescht);
    }
    // After the last case, two voices are left. The first delete reopens the editor on the
    // remaining voice, and the second leaves the movement empty.
    Befehl(BEFEHL::Loeschen, BAUMRECORD{0, 0});
    Befehl(BEFEHL::Loeschen, BAUMRECORD{0, 0});
    EXPECT_FALSE(graphik.offen) << "a movement without voices cannot be shown";
    EXPECT_FALSE(sicht.baum[0].offen);
}

TEST_F(BaumBefehleTest, EditorOeffnen) {
    Baue({0, 3});
    Befehl(BEFEHL::GraphikEditor, BAUMRECORD{0});
    // The first movement has no voices, so the graphic editor reports 503 and stays closed.
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{503});
    EXPECT_FALSE(graphik.offen);

    Befehl(BEFEHL::TextEditor, BAUMRECORD{1});
    EXPECT_EQ(text.Zeigt(), "S2/1");
    // In the tree, entry 1 is S2 because S1 has no voices beneath it.
    EXPECT_TRUE(sicht.baum[1].offen);
    Befehl(BEFEHL::TextEditor, BAUMRECORD{1, 2});
    Befehl(BEFEHL::TextEditor, BAUMRECORD{1});
    // Asking for the same movement again while a voice of it is shown adds nothing to the
    // protocol.
    EXPECT_EQ(protokoll, (std::vector<std::string>{"text auf S2/1", "text zeige S2/3"}))
        << "the same movement only turns to the voice";

    protokoll.clear();
    Befehl(BEFEHL::LiedtextEditor, BAUMRECORD{1, 2});
    EXPECT_EQ(protokoll, (std::vector<std::string>{"text zu S2/3", "liedtext auf S2/1"}))
        << "one editor at a time; the lyrics editor always starts at voice 1";
    EXPECT_TRUE(sicht.baum[1].offen);
}

TEST_F(BaumBefehleTest, OffenerGraphikeditorWirdNurNachFrageGeschlossen) {
    Baue({2});
    Befehl(BEFEHL::GraphikEditor, BAUMRECORD{0, 0});
    for (int befehl : {BEFEHL::TextEditor, BEFEHL::LiedtextEditor}) {
        meldungen.meldungen.clear();
        meldungen.antworten = {ANTWORT::Nein};
        protokoll.clear();
        Befehl(befehl, BAUMRECORD{0, 1});
        ASSERT_EQ(meldungen.meldungen.size(), 1u) << befehl;
        EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Frage);
        EXPECT_TRUE(protokoll.empty()) << "no means the graphic editor stays open";
        EXPECT_TRUE(graphik.offen);
    }
    meldungen.antworten = {ANTWORT::Ja};
    protokoll.clear();
    Befehl(BEFEHL::TextEditor, BAUMRECORD{0, 1});
    // Only after "yes" does the graphic editor close and the text editor open.
    EXPECT_EQ(protokoll, (std::vector<std::string>{"graphik zu S1/1", "text auf S1/2"}));
    // the text editor gives way without a question, as before
    meldungen.meldungen.clear();
    Befehl(BEFEHL::GraphikEditor, BAUMRECORD{0, 0});
    EXPECT_TRUE(meldungen.meldungen.empty());
    EXPECT_TRUE(graphik.offen);
}

TEST_F(BaumBefehleTest, TastenWirkenAufDieAuswahl) {
    Baue({2});
    sicht.markiert.clear();
    Befehl(BEFEHL::GraphikEditorTaste, BAUMRECORD{0, 1});
    // The key commands act on the selection, not the context, and an empty selection gives 512.
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{512});
    EXPECT_FALSE(graphik.offen);

    sicht.markiert = {BAUMRECORD{0, 0}};
    Befehl(BEFEHL::GraphikEditorTaste, BAUMRECORD{0, 1});
    EXPECT_EQ(graphik.Zeigt(), "S1/1") << "the key follows the selection, not the context";

    Befehl(BEFEHL::GraphikEditor, std::nullopt);
    // An editor command with no context gives 598.
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{512, 598}));
}

TEST_F(BaumBefehleTest, EditorenSchliessenWennDiePartiturEndet) {
    Baue({1});
    Befehl(BEFEHL::GraphikEditor, BAUMRECORD{0, 0});
    editoren.SchliesseAlle();
    EXPECT_FALSE(graphik.offen);
    partitur.reset();
    // After the score is gone, SchliesseAlle calls no editor, so the last entry is still the
    // earlier close.
    editoren.SchliesseAlle(); // nothing open, nothing touched
    EXPECT_EQ(protokoll.back(), "graphik zu S1/1");
}

TEST_F(BaumBefehleTest, OhneEditorSindSeineBefehleNichtDa) {
    BEFEHLSTABELLE leer;
    EDITORBUCH buch;
    RegistriereBaumBefehle(leer, buch);
    // Without an editor registered, none of the editor commands or their keys exist, while every
    // tree command does.
    for (int befehl :
         {BEFEHL::GraphikEditor, BEFEHL::TextEditor, BEFEHL::LiedtextEditor,
          BEFEHL::TextEditorTaste, BEFEHL::GraphikEditorTaste, BEFEHL::LiedtextEditorTaste})
        EXPECT_FALSE(leer.Vorhanden(befehl)) << befehl;
    for (int befehl : {BEFEHL::Erstellen, BEFEHL::NeuerSatz, BEFEHL::ErstellenRecord,
                       BEFEHL::NeueStimme, BEFEHL::Loeschen})
        EXPECT_TRUE(leer.Vorhanden(befehl)) << befehl;
}

} // namespace
