/*
 * Tests how SetzeTeXProgramme fills a PROG_PAR record from the profile table of its role (art) and
 * its profile number, and how those profiles are offered on a settings page. Each profile belongs
 * to a family: emTeX, OS/2TeX or TeX Live. Program paths and parameters are built from the TeX
 * directory in musixtexPfad, and some emTeX drivers also take an option from the port. Records
 * with a user-defined or unknown profile, or an art outside the chain, come back unchanged.
 * SichtbareProfile, ProfilListenEintrag and ProfilListe turn a record into page rows, and
 * SetzeDruckerZiel edits only lp's command line.
 */
#include "platform/textfeld.h"
#include "settings/inirecords.h"
#include "settings/texoptio.h"
#include "tests/support/profil_umgebung.h"

#include <gtest/gtest.h>

namespace {

// Of all the directories, SetzeTeXProgramme is only given musixtexPfad here; the others stay zero.
VERZEICHNISSE MitTeXPfad(const std::string& texPfad) {
    VERZEICHNISSE verzeichnisse{};
    SetzeUtf8Textfeld(verzeichnisse.musixtexPfad, texPfad);
    return verzeichnisse;
}

// Fills the texts and the session type with values no profile produces, so each check shows
// whether a field was overwritten or kept.
PROG_PAR Record(int32_t art, uint16_t profil, uint16_t port = 0) {
    PROG_PAR record{};
    record.art = art;
    record.profilNummer = profil;
    record.port = port;
    SetzeUtf8Textfeld(record.bezeichnung, "alt");
    SetzeUtf8Textfeld(record.programm, "/alt/programm");
    SetzeUtf8Textfeld(record.parameter, "alte parameter");
    record.sitzungsTyp = 321;
    return record;
}

TEST(SetzeTeXProgramme, JedeRolleUndFamilie) {
    const struct {
        int32_t art;
        uint16_t profil, port;
        std::string texPfad, name, programm, parameter;
        int32_t sitzung;
    } faelle[] = {
        {artLaTeX, 0, 0, "/d/emtex", "emTeX - LaTeX 2e", "/d/emtex/BIN/TEX386.EXE",
         "/ms16000 &latex", 322},
        // the OS/2TeX line gets the TeX directory at every "%2"; an empty one is the root
        {artLaTeX, 1, 0, "", "OS/2TeX - LaTeX 2e", "/OS2TEX/BIN/TEX.EXE",
         "-r -ff latex.fmt -pf /OS2TEX/BIN -pi .;/TEX -pt /FONTS/TFM", 322},
        {artLaTeX, 1, 0, "/tex", "OS/2TeX - LaTeX 2e", "/tex/OS2TEX/BIN/TEX.EXE",
         "-r -ff latex.fmt -pf /tex/OS2TEX/BIN -pi .;/tex/TEX -pt /tex/FONTS/TFM", 322},
        // a directory that holds "%2" itself is put in once, not again and again
        {artLaTeX, 1, 0, "/%2", "OS/2TeX - LaTeX 2e", "/%2/OS2TEX/BIN/TEX.EXE",
         "-r -ff latex.fmt -pf /%2/OS2TEX/BIN -pi .;/%2/TEX -pt /%2/FONTS/TFM", 322},
        {artLaTeX, 2, 0, "/usr", "TeX Live - LaTeX", "latex", "-interaction=nonstopmode", 322},

        {artMusiXflx, 0, 0, "/d/emtex", "emTeX - MusiXflx", "/d/emtex/BIN/MUSIXFLX.EXE", "", 322},
        {artMusiXflx, 1, 0, "/d/emtex", "OS/2TeX - MusiXflx", "/d/emtex/OS2TEX/BIN/MUSIXFLX.EXE",
         "", 322},
        {artMusiXflx, 2, 0, "/usr", "TeX Live - MusiXflx", "musixflx", "", 322},

        {artAnsehen, 0, 0, "/e", "emTeX - Canon BJ (360x360 DPI)", "/e/BIN/DVIPM.EXE",
         "@bj.cnf /o3 /pt /h11.75 /w8.25 /fl=-1 /fb /fa-", 323},
        {artAnsehen, 11, 0, "/e", "emTeX - Nec P6 / Epson LQ (180x180 DPI)", "/e/BIN/DVIPM.EXE",
         "@p6l.cnf /o3 /pt /h11.75 /w8.25 /fl=-1 /fb /fa-", 323},
        {artAnsehen, 12, 0, "/e", "OS/2TeX - Ansehen", "/e/OS2TEX/BIN/DVI.EXE", "%1.DVI", 323},
        {artAnsehen, 13, 0, "/e", "TeX Live - xdvi", "xdvi", "", 323},

        // emTeX drivers print to the chosen port; the others know no port
        {artDrucker2, 2, 1, "/e", "emTeX - Epson FX 80 (240x216 DPI)", "/e/BIN/DVIDOT.EXE",
         "fx80 @fx.cnf /h=12 /fb /fa- /po=LPT2", 322},
        {artDrucker1, 9, 6, "/e", "emTeX - HP Deskjet (300x300 DPI)", "/e/BIN/DVIHPLJ.EXE",
         "+printer-model:deskjet @dj.cnf /h11.75 /w8.25 /fb /fa- /po=COM4", 322},
        {artDrucker1, 17, 7, "/e", "emTeX - Nec P7 (180x180 DPI)", "/e/BIN/DVIDOT.EXE",
         "p7l @p6l.cnf /h=12 /fb /fa-", 322},
        {artDrucker1, 18, 0, "/e", "OS/2TeX - Drucken", "/e/OS2TEX/BIN/DVI.EXE", "%1.DVI", 323},
        {artDrucker1, 19, 2, "/usr", "TeX Live - lp", "dvips", "-o !lp", 323},
        {artDrucker2, 20, 0, "/usr", "TeX Live - PS-Datei", "dvips", "", 323},

        {artGraphik, 0, 0, "/e", "emTeX - Canon BJ (360x360 DPI)", "/e/BIN/DVIDOT.EXE",
         "@bj.cnf /fl=-1 /fb /fa-", 322},
        {artGraphik, 8, 0, "/e", "emTeX - HP Laserjet IV (600x600 DPI)", "/e/BIN/DVIDOT.EXE",
         "@ljh.cnf /fl=-1 /fb /fa-", 322},
        {artGraphik, 13, 0, "/usr", "TeX Live - PNG (300 DPI)", "dvipng", "-D 300", 323},
        {artGraphik, 15, 0, "/usr", "TeX Live - SVG", "dvisvgm", "--no-fonts", 323},
        {artGraphik, 16, 0, "/usr", "TeX Live - PDF", "dvipdfmx", "", 323},
        {artGraphik, 17, 0, "/usr", "TeX Live - PDF (schnell)", "pdftex",
         "-interaction=nonstopmode -cnf-line=hash_extra=50000", 323},

        // editors are never looked for below the TeX directory
        {artEditor, 0, 0, "/e", "EPM", "EPM.EXE", "", 323},
        {artEditor, 1, 0, "/e", "System-Editor", "E.EXE", "", 323},
        {artEditor, 2, 0, "/e", "Desktop-Editor (xdg-open)", "xdg-open", "", 323},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE("Rolle " + std::to_string(fall.art) + ", Profil " +
                     std::to_string(fall.profil));
        // Art, profile and port go in, and the checks show profile and port coming out unchanged
        // while the rest comes from the profile.
        PROG_PAR record = Record(fall.art, fall.profil, fall.port);
        // For example, profile 1 with texPfad "/tex" turns every "%2" into "/tex", giving "-pf
        // /tex/OS2TEX/BIN". An empty texPfad gives "/OS2TEX/BIN".
        SetzeTeXProgramme(record, MitTeXPfad(fall.texPfad));
        EXPECT_EQ(HoleTextfeld(record.bezeichnung), fall.name);
        EXPECT_EQ(HoleTextfeld(record.programm), fall.programm);
        EXPECT_EQ(HoleTextfeld(record.parameter), fall.parameter);
        EXPECT_EQ(record.sitzungsTyp, fall.sitzung);
        EXPECT_EQ(record.profilNummer, fall.profil);
        // The table shows how ports are handled: port 1 adds "/po=LPT2" and port 6 adds "/po=COM4"
        // to the emTeX drivers, while port 7 adds nothing.
        EXPECT_EQ(record.port, fall.port);
    }
}

TEST(SetzeTeXProgramme, BenutzerdefinierteUndUnbekannteBleiben) {
    // LaTeX has three profiles (0 to 2) and Drucker1 has 21 (0 to 20), so 3 and 21 lie past the
    // end of their lists.
    const PROG_PAR faelle[] = {
        Record(artLaTeX, benutzerdefiniert), Record(artLaTeX, 3), // past the role's list
        Record(artDrucker1, 21),
        Record(0, 0), // not a role of the chain (the real-time sequencer's record)
    };
    for (const PROG_PAR& fall : faelle) {
        PROG_PAR record = fall;
        SetzeTeXProgramme(record, MitTeXPfad("/anders"));
        // The comparison is byte by byte, so even the bytes behind the text terminators must stay
        // as they were.
        EXPECT_EQ(0, std::memcmp(&record, &fall, sizeof record)) << fall.profilNummer;
    }
}

// Worked through: 21 bytes of options, then the 46-byte directory, then 18 bytes up to the second
// copy, whose slash and 40 a's fill bytes 85 to 125. The ä sits at bytes 126 and 127, so the
// 127-byte limit would split it; it is dropped, and 126 bytes remain.
TEST(SetzeTeXProgramme, ZuLangeTexteWerdenVorDemZeichenGekuerzt) {
    // The parameter line holds the directory three times and is cut at 127 bytes; this
    // directory puts the cut into the second byte of the second "ä", which must go whole.
    const std::string texPfad = "/" + std::string(40, 'a') + "\xC3\xA4" + "xxx";
    PROG_PAR record = Record(artLaTeX, 1);
    SetzeTeXProgramme(record, MitTeXPfad(texPfad));
    const std::string parameter = HoleTextfeld(record.parameter);
    EXPECT_EQ(parameter.size(), 126u);
    EXPECT_EQ(parameter.back(), 'a');
    // The program path fits, so its copy of the directory stays whole.
    EXPECT_EQ(HoleTextfeld(record.programm), texPfad + "/OS2TEX/BIN/TEX.EXE");
}

TEST(ProgrammProfile, GespeicherteIndizesBehaltenIhreBedeutung) {
    // the emTeX and OS/2TeX profiles come first, as many as ever; TeX Live follows them
    const struct {
        int32_t art;
        std::size_t alte, anzahl;
    } rollen[] = {{artLaTeX, 2, 3},      {artMusiXflx, 2, 3},   {artAnsehen, 13, 14},
                  {artDrucker1, 19, 21}, {artDrucker2, 19, 21}, {artGraphik, 12, 18},
                  {artEditor, 2, 3}};
    for (const auto& rolle : rollen) {
        const auto profile = HoleProgrammProfile(rolle.art);
        ASSERT_EQ(profile.size(), rolle.anzahl) << rolle.art;
        // Every profile below alte belongs to an older family and every one from alte on is TeX
        // Live, so an index stored in an old profile keeps naming the same program.
        for (std::size_t i = 0; i < profile.size(); ++i)
            EXPECT_EQ(profile[i].familie == TEXFAMILIE::TeXLive, i >= rolle.alte) << rolle.art;
        // TeXLiveProfil gives the first TeX Live index, which equals the number of older profiles.
        EXPECT_EQ(TeXLiveProfil(rolle.art), rolle.alte);
    }
    // Art 0 has no profile table.
    EXPECT_TRUE(HoleProgrammProfile(0).empty());
}

// A page lists TeX Live, the role's default first; an old system's profile only when the
// record holds it, before them. List rows and stored indices are told apart.
TEST(ProgrammProfile, SichtbareProfileUndIhreListe) {
    // For Graphik, the TeX Live profiles are 12 to 17, and its default 17 is listed first, so 16
    // lands in row 5. A stored older profile such as 6 is put in front and becomes row 0. A
    // user-defined or unknown profile, like 200, selects the row after the visible ones.
    const struct {
        PROG_PAR record;
        std::vector<uint16_t> sichtbar;
        int eintrag;
    } faelle[] = {
        {Record(artLaTeX, 2), {2}, 0},
        {Record(artLaTeX, 0), {0, 2}, 0},
        {Record(artLaTeX, 1), {1, 2}, 0},
        {Record(artLaTeX, benutzerdefiniert), {2}, 1},
        {Record(artLaTeX, 200), {2}, 1},
        {Record(artGraphik, 12), {17, 12, 13, 14, 15, 16}, 1},
        {Record(artGraphik, 16), {17, 12, 13, 14, 15, 16}, 5},
        {Record(artGraphik, 17), {17, 12, 13, 14, 15, 16}, 0},
        {Record(artGraphik, 6), {6, 17, 12, 13, 14, 15, 16}, 0},
        {Record(artDrucker2, 18), {18, 19, 20}, 0},
        {Record(artEditor, 1), {1, 2}, 0},
    };
    for (const auto& fall : faelle) {
        const auto sichtbar = SichtbareProfile(fall.record);
        EXPECT_EQ(sichtbar, fall.sichtbar) << fall.record.art << " " << fall.record.profilNummer;
        EXPECT_EQ(ProfilListenEintrag(sichtbar, fall.record), fall.eintrag);
        const auto liste = ProfilListe(fall.record.art, sichtbar);
        // One row more than there are visible profiles: the last row is the user-defined entry.
        ASSERT_EQ(liste.size(), sichtbar.size() + 1);
        EXPECT_EQ(liste.front(), HoleProgrammProfile(fall.record.art)[sichtbar.front()].name);
        EXPECT_EQ(liste.back(), "Benutzerdefiniert");
    }
    // Graphik's default is pdftex at index 17, not its first TeX Live profile. For LaTeX, the
    // default is the first TeX Live profile.
    EXPECT_EQ(VorgabeProfil(artGraphik), 17);
    EXPECT_STREQ(HoleProgrammProfile(artGraphik)[17].programm, "pdftex");
    EXPECT_EQ(VorgabeProfil(artLaTeX), TeXLiveProfil(artLaTeX));
}

// A printer goes into lp's command line only as one plain CUPS name.
TEST(ProgrammProfile, DruckerZielNurFuerLp) {
    // Profile 19 is TeX Live's lp line, whose parameter "-o !lp" names no target yet.
    PROG_PAR lp = Record(artDrucker1, 19);
    SetzeTeXProgramme(lp, MitTeXPfad("/usr"));
    EXPECT_EQ(DruckerZiel(lp), "");
    const struct {
        std::string ziel;
        bool gesetzt;
        std::string parameter;
    } faelle[] = {
        {"Buero", true, "-o \"!lp -d Buero\""},
        {"HP_LaserJet-4.oben@haus", true, "-o \"!lp -d HP_LaserJet-4.oben@haus\""},
        {"", true, "-o !lp"},
        {"zwei Worte", false, "-o !lp"},
        {"a\";rm -rf ~;\"", false, "-o !lp"},
        {"a/b", false, "-o !lp"},
    };
    for (const auto& fall : faelle) {
        PROG_PAR record = lp;
        EXPECT_EQ(SetzeDruckerZiel(record, fall.ziel), fall.gesetzt) << fall.ziel;
        EXPECT_EQ(HoleTextfeld(record.parameter), fall.parameter) << fall.ziel;
        // Reading back gives exactly the name that was set.
        if (fall.gesetzt) EXPECT_EQ(DruckerZiel(record), fall.ziel);
    }
    // The PS file profile has no lp in its line, so no target is set and its empty parameter stays
    // empty.
    PROG_PAR psDatei = Record(artDrucker1, 20);
    SetzeTeXProgramme(psDatei, MitTeXPfad("/usr"));
    EXPECT_FALSE(SetzeDruckerZiel(psDatei, "Buero"));
    EXPECT_EQ(HoleTextfeld(psDatei.parameter), "");
}

using MusicTeXStandard = PROFIL_TEST;

TEST_F(MusicTeXStandard, FrischesProfilNimmtTeXLive) {
    MUSICTEX record{};
    // A fresh profile hands out the default MUSICTEX record.
    ASSERT_TRUE(HoleIniMusicTeX(nullptr, record));
    EXPECT_EQ(HoleTextfeld(record.umgebungsDatei), Heim() + "/melv/TEX/TEXENV.DAT");
    for (std::size_t i = 0; i < anzahlMusicTeXProgramme; ++i) {
        const PROG_PAR& programm = record.programme[i];
        // Each program slot carries the role that MusicTeXRolle assigns to its position.
        EXPECT_EQ(programm.art, MusicTeXRolle(static_cast<MUSICTEXPROGRAMM>(i)));
        EXPECT_EQ(HoleProgrammProfile(programm.art)[programm.profilNummer].familie,
                  TEXFAMILIE::TeXLive);
        // the default is what the profile gives, so a later refresh changes nothing
        PROG_PAR erneut = programm;
        // StandardVerzeichnisse stands in for the directories of a fresh profile.
        SetzeTeXProgramme(erneut, StandardVerzeichnisse());
        EXPECT_EQ(0, std::memcmp(&erneut, &programm, sizeof erneut)) << i;
    }
    // The two printer slots get different TeX Live profiles (lp and the PS file in the default
    // record).
    EXPECT_NE(record.programme[programmDrucker1].profilNummer,
              record.programme[programmDrucker2].profilNummer);
}

} // namespace
