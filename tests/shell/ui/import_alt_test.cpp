#include "model/mvf_datei.h"
#include "platform/pfade.h"
#include "shell/ui/menues.h"
#include "tests/shell/ui/fenster_umgebung.h"
#include "tests/support/dateiwahl_rekorder.h"
#include "tests/support/partitur_test.h"

#include <QAction>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class ImportAltTest : public FENSTER_TEST {};

// From the "Datei" menu into the tree; the score has no name and nothing to save until the
// first save, which asks for a name.
TEST_F(ImportAltTest, AusDemMenueInDenBaumUndErstesSichernFragtNachDemNamen) {
    QAction* eintrag = Fenster().Menues()->Eintraege(BEFEHL::ImportAlt).front();
    EXPECT_TRUE(eintrag->isEnabled());
    Partitur().NeuerSatz(nullptr, 0); // a change: the import asks about it first

    DATEIWAHL_REKORDER wahl;
    const std::string sonate = Testdatei("mvf1/SONATE.MVF");
    wahl.antworten = {sonate};
    meldungen.antworten = {ANTWORT::Nein};
    eintrag->trigger();
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{557});
    ASSERT_EQ(wahl.fragen.size(), 1u);
    EXPECT_EQ(wahl.fragen[0].titel, "Melv 1.x Import");
    EXPECT_EQ(wahl.fragen[0].filter, "*.MVF");
    EXPECT_EQ(wahl.fragen[0].anfang, Heim() + "/melv/IMPEXP/*.MVF");

    EXPECT_EQ(BaumText(), (QStringList{"Allegro", "  Violine", "  Violoncello", "Menuett", "  Oboe",
                                       "  Fagott", "  Horn", "  Viola", "  Kontrabass"}));
    EXPECT_EQ(Baum()->Titel(), "Sonate in G");
    EXPECT_EQ(Fenster().windowTitle(), "Melvora - Keinname.Mvf");
    EXPECT_FALSE(Partitur().IstVeraendert());

    // "~Neu" would not ask; "~Sichern" asks for the name and writes the score there
    const std::string ziel = Heim() + "/melv/MVF2/sonate.MVF";
    wahl.antworten = {ziel};
    Fenster().Befehl(BEFEHL::Sichern);
    ASSERT_EQ(wahl.fragen.size(), 2u);
    EXPECT_EQ(wahl.fragen[1].titel, "Sichern Als");
    EXPECT_EQ(Partitur().HoleDateiName(), ziel);
    MVF wieder(nullptr, nullptr);
    ASSERT_EQ(LiesPartitur(wieder, nullptr, ziel), LESEERGEBNIS::Gelesen);
    EXPECT_TRUE(PartiturBytes(wieder) == PartiturBytes(Partitur()));

    // the next import starts where the last one came from
    wahl.antworten = {std::nullopt};
    Fenster().Befehl(BEFEHL::ImportAlt);
    EXPECT_EQ(wahl.fragen.back().anfang, Testdatei("mvf1/*.MVF"));
    EXPECT_EQ(Partitur().HoleDateiName(), ziel) << "cancelled: the score stays";
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{557});
}

} // namespace
