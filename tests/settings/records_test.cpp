// The default records are what a fresh profile hands out and what the first start writes,
// so their bytes are a file format: they are checked here as bytes, not through the fields.

#include "settings/graphikedit_record.h"
#include "settings/midiimport_record.h"
#include "settings/playini_records.h"
#include "settings/texoptio_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Copies the record's whole object representation, padding included, so the checks see every byte
// as stored.
template <typename RECORD> std::vector<uint8_t> Bytes(const RECORD& record) {
    const auto* anfang = reinterpret_cast<const uint8_t*>(&record);
    return {anfang, anfang + sizeof(RECORD)};
}

// Reads breite bytes at offset as a little-endian number. The loop starts at the highest byte and
// shifts the running value up 8 bits for each lower one; for example, bytes 0x34 0x12 with breite
// 2 give 0x1234. bytes.at throws if the field runs past the end.
uint32_t LiesLE(const std::vector<uint8_t>& bytes, std::size_t offset, std::size_t breite) {
    uint32_t wert = 0;
    for (std::size_t i = breite; i-- > 0;) wert = (wert << 8) | bytes.at(offset + i);
    return wert;
}

// A text field as stored: the text, then NULs up to the field's width.
std::vector<uint8_t> Textfeld(const std::string& text, std::size_t breite) {
    std::vector<uint8_t> feld(breite, 0);
    // The text must not be longer than breite. The rest stays zero, so any byte a record leaves
    // behind its text makes the comparison fail.
    std::memcpy(feld.data(), text.data(), text.size());
    return feld;
}

std::vector<uint8_t> Ausschnitt(const std::vector<uint8_t>& bytes, std::size_t offset,
                                std::size_t breite) {
    // The caller keeps offset plus breite within bytes.
    return {bytes.begin() + offset, bytes.begin() + offset + breite};
}

// Expected values for one 528-byte program record: a 4-byte art, a 2-byte profile number, a 2-byte
// port, text fields of 128, 260 and 128 bytes, and a 4-byte session type at offset 524.
struct PROGRAMMZEILE {
    std::size_t offset;
    uint32_t art;
    uint16_t profilNummer;
    uint16_t port;
    const char* bezeichnung;
    const char* programm;
    const char* parameter;
    uint32_t sitzungsTyp;
};

void PruefeProgramm(const std::vector<uint8_t>& bytes, const PROGRAMMZEILE& z) {
    // Tags every failure with the record's offset, so the failing row can be told apart.
    SCOPED_TRACE("program record at offset " + std::to_string(z.offset));
    EXPECT_EQ(LiesLE(bytes, z.offset + 0, 4), z.art);
    EXPECT_EQ(LiesLE(bytes, z.offset + 4, 2), z.profilNummer);
    EXPECT_EQ(LiesLE(bytes, z.offset + 6, 2), z.port);
    EXPECT_EQ(Ausschnitt(bytes, z.offset + 8, 128), Textfeld(z.bezeichnung, 128));
    EXPECT_EQ(Ausschnitt(bytes, z.offset + 136, 260), Textfeld(z.programm, 260));
    EXPECT_EQ(Ausschnitt(bytes, z.offset + 396, 128), Textfeld(z.parameter, 128));
    EXPECT_EQ(LiesLE(bytes, z.offset + 524, 4), z.sitzungsTyp);
}

TEST(StandardRecords, MusicTeXRunsTheTeXLivePrograms) {
    const auto bytes = Bytes(StandardMusicTeX());
    // MUSICTEX starts with a 4-byte zero and a 260-byte path, so its program records start at 264.
    // HOME must be set, because the expected path is built from it.
    EXPECT_EQ(LiesLE(bytes, 0, 4), 0u);
    EXPECT_EQ(Ausschnitt(bytes, 4, 260),
              Textfeld(std::string(std::getenv("HOME")) + "/melv/TEX/TEXENV.DAT", 260));

    // Seven program records, each 528 bytes after the one before. Their art and profile numbers
    // are the stored indices that texoptio_test checks against the profile tables.
    const PROGRAMMZEILE zeilen[] = {
        {264, 151, 2, 0, "TeX Live - LaTeX", "latex", "-interaction=nonstopmode", 322},
        {792, 157, 2, 0, "TeX Live - MusiXflx", "musixflx", "", 322},
        {1320, 152, 13, 0, "TeX Live - xdvi", "xdvi", "", 323},
        {1848, 153, 19, 0, "TeX Live - lp", "dvips", "-o !lp", 323},
        {2376, 154, 20, 0, "TeX Live - PS-Datei", "dvips", "", 323},
        // a fresh profile exports PDF, what a user of a notation program asks for first
        {2904, 155, 17, 0, "TeX Live - PDF (schnell)", "pdftex",
         "-interaction=nonstopmode -cnf-line=hash_extra=50000", 323},
        {3432, 156, 2, 0, "Desktop-Editor (xdg-open)", "xdg-open", "", 323},
    };
    for (const auto& zeile : zeilen) PruefeProgramm(bytes, zeile);
}

TEST(StandardRecords, EmTeXTemplateOfMusicTeXInStoredOrder) {
    // The emTeX template has the same layout but holds DOS paths; most of its names are empty and
    // most of its profile numbers are 0.
    const auto bytes = Bytes(EmTeXVorlageMusicTeX());
    EXPECT_EQ(LiesLE(bytes, 0, 4), 0u);
    EXPECT_EQ(Ausschnitt(bytes, 4, 260), Textfeld("C:\\MELV\\TEX\\TEXENV.DAT", 260));

    const PROGRAMMZEILE zeilen[] = {
        {264, 151, 0, 0, "", "C:\\EMTEX\\BIN\\TEX386.EXE", "/ms16000 &latex", 322},
        {792, 157, 0, 0, "", "C:\\EMTEX\\BIN\\MUSIXFLX.EXE", "", 322},
        {1320, 152, 0, 0, "", "C:\\EMTEX\\BIN\\DVIPM.EXE", "@lj.cnf /o3 /pt /h11.5 /fl=-1 /fb",
         323},
        {1848, 153, 0, 0, "HP-Laserjet", "C:\\EMTEX\\BIN\\DVIHPLJ.EXE", "@lj.cnf /fb", 322},
        {2376, 154, 2, 1, "Epson FX80", "C:\\EMTEX\\BIN\\DVIDOT.EXE", "fx80.dot @fx.cnf /h12 /fb",
         322},
        {2904, 155, 0, 0, "", "C:\\EMTEX\\BIN\\DVIDOT.EXE", "pcx @lj.cmf /fl=-1", 322},
        {3432, 156, 0, 0, "", "EPM.EXE", "", 323},
    };
    for (const auto& zeile : zeilen) PruefeProgramm(bytes, zeile);
}

TEST(StandardRecords, RTMidiIsTheFluidsynthProgramWithTypeZeroFiles) {
    // A single program record at offset 0 with art 0. The "%1" is stored exactly as written.
    PruefeProgramm(Bytes(StandardRTMidi()), {0, 0, 0, 0, "", "fluidsynth",
                                             "-i -q /usr/share/sounds/sf2/default-GM.sf2 %1", 323});
}

TEST(StandardRecords, MidiImportMatchesTheDocumentedBytes) {
    // All 29 bytes in stored order, so a change to any field's width, order or padding shows up.
    const std::vector<uint8_t> erwartet = {
        0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04,
        0x04, 0x01, 0x00, 0x00, 0x00, 0x04, 0x78, 0x00, 0x1F, 0x0C, 0x0E, 0x00, 0x10, 0x0C};
    EXPECT_EQ(Bytes(StandardMIDIImport()), erwartet);
}

TEST(StandardRecords, PlayIniIsThreeWords100And1And0) {
    // Three little-endian 16-bit words with no padding: six bytes in all.
    EXPECT_EQ(Bytes(StandardPlayINI()), (std::vector<uint8_t>{100, 0, 1, 0, 0, 0}));
}

TEST(StandardRecords, PauseAbspielenMatchesTheDocumentedBytes) {
    // The expected vector also fixes the record's size at ten bytes.
    EXPECT_EQ(Bytes(StandardPauseAbspielen()),
              (std::vector<uint8_t>{0, 0, 0, 0, 2, 1, 0, 0, 0, 2}));
}

TEST(StandardRecords, GraphikEditMatchesTheDocumentedValues) {
    const auto bytes = Bytes(StandardGraphikEdit());
    struct FELD {
        std::size_t offset;
        std::size_t breite;
        uint32_t wert;
    };
    // Every field, so that a value slipping into a neighbour's bytes shows.
    const FELD felder[] = {
        {0, 2, 8},  {2, 4, 0},  {6, 2, 1},  {8, 2, 15}, {10, 4, 1}, {14, 4, 1},
        {18, 4, 1}, {22, 4, 1}, {26, 4, 1}, {30, 4, 1}, {34, 4, 1}, {38, 4, 1},
        {42, 4, 1}, {46, 4, 1}, {50, 4, 1}, {54, 4, 0}, {58, 4, 0}, {62, 2, 0},
    };
    for (const auto& feld : felder) {
        SCOPED_TRACE("offset " + std::to_string(feld.offset));
        EXPECT_EQ(LiesLE(bytes, feld.offset, feld.breite), feld.wert);
    }
}

} // namespace
