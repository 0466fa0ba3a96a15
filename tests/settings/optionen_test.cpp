/*
 * Checks how the environment text for the TeX programs is built from the directory settings and
 * the MUSICTEX record, and how that text is read from and written to its file.
 * ErzeugeUmgebungsText gives a TeX Live LaTeX profile only a TEXINPUTS line, while an emTeX
 * profile gets a whole set of variables, two of which depend on COMSPEC and HELP in the process
 * environment. LiesUmgebungsText reports one UMGEBUNGSDATEI status per case and empties the text
 * when it does not read. SchreibeUmgebungsText replaces an existing file and creates missing
 * directories only for the default path below HOME.
 */
#include "platform/textfeld.h"
#include "settings/optionen.h"
#include "settings/texoptio.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>

namespace {

// Fixed directories so the expected strings can be spelled out: TEXINPUTS is built from
// programmPfad plus "/tex" and texPfad, and the emTeX variables from musixtexPfad.
VERZEICHNISSE Verzeichnisse() {
    VERZEICHNISSE v{};
    SetzeUtf8Textfeld(v.programmPfad, "/usr/share/melvora");
    SetzeUtf8Textfeld(v.texPfad, "/home/ich/melv/TEX");
    SetzeUtf8Textfeld(v.musixtexPfad, "/opt/emtex");
    return v;
}

TEST(Umgebungstext, TeXLiveBekommtNurDieMakrosAufTEXINPUTS) {
    MUSICTEX musicTeX = StandardMusicTeX();
    // The trailing colon after the two directories lets TeX append its default search path.
    const std::string erwartet = "TEXINPUTS=/usr/share/melvora/tex:/home/ich/melv/TEX:\n";
    EXPECT_EQ(ErzeugeUmgebungsText(Verzeichnisse(), musicTeX), erwartet);
    // A user-defined LaTeX profile still yields the TeX Live text, so the result must not change.
    musicTeX.programme[programmLaTeX].profilNummer = benutzerdefiniert;
    EXPECT_EQ(ErzeugeUmgebungsText(Verzeichnisse(), musicTeX), erwartet);
    EXPECT_EQ(UmgebungsDateiName(Verzeichnisse()), "/home/ich/melv/TEX/TEXENV.DAT");
}

TEST(Umgebungstext, EmTeXBekommtSeineVariablen) {
    MUSICTEX musicTeX = StandardMusicTeX();
    // Profile 0 of the LaTeX role is an emTeX profile, which switches to the emTeX variable set.
    musicTeX.programme[programmLaTeX].profilNummer = 0;
    // With COMSPEC unset, a fixed OS/2 value is written. With HELP set, its value follows the
    // emTeX help directory.
    unsetenv("COMSPEC");
    setenv("HELP", "/hilfe", 1);
    EXPECT_EQ(ErzeugeUmgebungsText(Verzeichnisse(), musicTeX),
              "EMXOPT=-h40\nMFJOBOPT=/3 /i\nEMTEXDIR=/opt/emtex\nPATH=/opt/emtex/BIN\n"
              "DPATH=/opt/emtex/DATA\nCOMSPEC=C:\\OS2\\CMD.EXE\nHELP=/opt/emtex/HELP;/hilfe\n"
              "TEXINPUT=/opt/emtex/TEXINPUT!!;/home/ich/melv/TEX\nDVIDRVFONTS=/opt/emtex/PK\n");
    // Without HELP, a fixed OS/2 help directory takes its place, and it comes before the emTeX one
    // rather than after it.
    unsetenv("HELP");
    const std::string ohneHilfe = ErzeugeUmgebungsText(Verzeichnisse(), musicTeX);
    EXPECT_NE(ohneHilfe.find("\nHELP=C:\\OS2\\HELP;/opt/emtex/HELP\n"), std::string::npos);
}

TEST(Umgebungsdatei, LesenBisZurGrenze) {
    QTemporaryDir ordner;
    const std::string pfad = ordner.path().toStdString();
    struct FALL {
        std::string name;
        std::size_t laenge;
        UMGEBUNGSDATEI stand;
    };
    // Lengths around the limit: empty and exactly maxUmgebungsText are read whole, while one byte
    // more gives ZuLang.
    for (const FALL& fall : {FALL{"leer", 0, UMGEBUNGSDATEI::Gelesen},
                             FALL{"genau", maxUmgebungsText, UMGEBUNGSDATEI::Gelesen},
                             FALL{"zuLang", maxUmgebungsText + 1, UMGEBUNGSDATEI::ZuLang}}) {
        std::ofstream(pfad + "/" + fall.name) << std::string(fall.laenge, 'x');
        // The text starts non-empty, so the size check shows whether it was replaced, or emptied
        // on ZuLang instead of being left as "alt".
        std::string text = "alt";
        EXPECT_EQ(LiesUmgebungsText(pfad + "/" + fall.name, text), fall.stand) << fall.name;
        EXPECT_EQ(text.size(), fall.stand == UMGEBUNGSDATEI::Gelesen ? fall.laenge : 0u);
    }
    std::string text;
    EXPECT_EQ(LiesUmgebungsText(pfad + "/fehlt", text), UMGEBUNGSDATEI::Fehlt);
    // A path that exists but is a directory gives Unlesbar, whereas a missing path gives Fehlt.
    EXPECT_EQ(LiesUmgebungsText(pfad, text), UMGEBUNGSDATEI::Unlesbar);
}

TEST(Umgebungsdatei, SchreibenErsetztDieDateiUndMachtNurDenStandardOrdner) {
    QTemporaryDir heim;
    const char* vorher = std::getenv("HOME");
    const std::string altesHeim = vorher ? vorher : "";
    // The default path is derived from HOME, so HOME points at a temporary directory until the end
    // of the test.
    setenv("HOME", heim.path().toStdString().c_str(), 1);
    const std::string standard = heim.path().toStdString() + "/melv/TEX/TEXENV.DAT";
    EXPECT_TRUE(SchreibeUmgebungsText(standard, "A=1\n"));
    // The second write must replace the first content, not append to it: the first line afterwards
    // is "B=2".
    EXPECT_TRUE(SchreibeUmgebungsText(standard, "B=2\n"));
    std::ifstream ein(standard);
    std::string zeile;
    std::getline(ein, zeile);
    EXPECT_EQ(zeile, "B=2");
    // A directory other than the default one is not created, so this write fails.
    EXPECT_FALSE(SchreibeUmgebungsText(heim.path().toStdString() + "/fremd/TEXENV.DAT", "A=1\n"));
    setenv("HOME", altesHeim.c_str(), 1);
}

} // namespace
