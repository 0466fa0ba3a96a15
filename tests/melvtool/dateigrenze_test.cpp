#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using DateigrenzeTest = PARTITUR_TEST;

// A save that runs into the file-size limit of the process must not kill it: the write fails,
// message 510 says so, and the old file and its backup stay as they were.
TEST_F(DateigrenzeTest, SichernUeberDieGrenzeZeigtMeldung510) {
    const std::string datei = Pfad("lied.MVF");
    QDir().mkpath(QString::fromStdString(Ordner()));
    const std::string vorher = LiesBytes(Testdatei("lied.MVF"));
    ASSERT_GT(vorher.size(), 4096u);
    SchreibeBytes(datei, vorher);

    const LAUF lauf = Melvtool({"takt", QString::fromStdString(datei)}, 4096);
    EXPECT_EQ(lauf.status, 1) << "ein Status -1 heißt: vom Signal beendet";
    EXPECT_NE(lauf.fehler.find("510 Fehler beim Schreiben der Notendatei!"), std::string::npos)
        << lauf.fehler;
    EXPECT_EQ(LiesBytes(datei), vorher);
    EXPECT_EQ(QDir(QString::fromStdString(Ordner())).entryList(QDir::Files),
              QStringList{"lied.MVF"});
}

} // namespace
