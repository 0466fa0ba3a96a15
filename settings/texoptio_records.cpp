#include "settings/texoptio_records.h"

#include "platform/textfeld.h"
#include "settings/texoptio.h"
#include "settings/verzeichnisse.h"

namespace {

PROG_PAR Programm(int32_t art, uint16_t profilNummer, uint16_t port, const char* bezeichnung,
                  const char* programm, const char* parameter, int32_t sitzungsTyp) {
    PROG_PAR record{};
    record.art = art;
    record.profilNummer = profilNummer;
    record.port = port;
    SetzeUtf8Textfeld(record.bezeichnung, bezeichnung);
    SetzeUtf8Textfeld(record.programm, programm);
    SetzeUtf8Textfeld(record.parameter, parameter);
    record.sitzungsTyp = sitzungsTyp;
    return record;
}

} // namespace

MUSICTEX StandardMusicTeX() {
    const VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    MUSICTEX record{};
    record.benutzerUmgebung = 0;
    SetzeUtf8Textfeld(record.umgebungsDatei, HoleTextfeld(verzeichnisse.texPfad) + "/TEXENV.DAT");
    for (std::size_t i = 0; i < anzahlMusicTeXProgramme; ++i) {
        PROG_PAR& programm = record.programme[i];
        programm.art = MusicTeXRolle(static_cast<MUSICTEXPROGRAMM>(i));
        programm.profilNummer = VorgabeProfil(programm.art);
        SetzeTeXProgramme(programm, verzeichnisse);
    }
    // the second printer writes a PostScript file, so both ways of printing are at hand
    record.programme[programmDrucker2].profilNummer = VorgabeProfil(artDrucker2) + 1;
    SetzeTeXProgramme(record.programme[programmDrucker2], verzeichnisse);
    return record;
}

MUSICTEX EmTeXVorlageMusicTeX() {
    MUSICTEX record{};
    record.benutzerUmgebung = 0;
    SetzeUtf8Textfeld(record.umgebungsDatei, "C:\\MELV\\TEX\\TEXENV.DAT");
    record.programme[programmLaTeX] =
        Programm(artLaTeX, 0, 0, "", "C:\\EMTEX\\BIN\\TEX386.EXE", "/ms16000 &latex", 322);
    record.programme[programmMusiXflx] =
        Programm(artMusiXflx, 0, 0, "", "C:\\EMTEX\\BIN\\MUSIXFLX.EXE", "", 322);
    record.programme[programmAnsehen] = Programm(artAnsehen, 0, 0, "", "C:\\EMTEX\\BIN\\DVIPM.EXE",
                                                 "@lj.cnf /o3 /pt /h11.5 /fl=-1 /fb", 323);
    record.programme[programmDrucker1] = Programm(
        artDrucker1, 0, 0, "HP-Laserjet", "C:\\EMTEX\\BIN\\DVIHPLJ.EXE", "@lj.cnf /fb", 322);
    record.programme[programmDrucker2] =
        Programm(artDrucker2, 2, 1, "Epson FX80", "C:\\EMTEX\\BIN\\DVIDOT.EXE",
                 "fx80.dot @fx.cnf /h12 /fb", 322);
    record.programme[programmGraphik] =
        Programm(artGraphik, 0, 0, "", "C:\\EMTEX\\BIN\\DVIDOT.EXE", "pcx @lj.cmf /fl=-1", 322);
    record.programme[programmEditor] = Programm(artEditor, 0, 0, "", "EPM.EXE", "", 323);
    return record;
}

PROG_PAR StandardRTMidi() {
    // art and profilNummer mean nothing for this record; port is "reads MIDI type 2". The
    // fluidsynth program plays every track of a type 2 file at once, so it gets type 0 files
    // (the movements one after another) and the same SoundFont as the internal synthesizer;
    // -i makes it end when the file has been played.
    return Programm(0, 0, 0, "", "fluidsynth", "-i -q /usr/share/sounds/sf2/default-GM.sf2 %1",
                    323);
}
