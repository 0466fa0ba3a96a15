/*
 * Writes a Standard MIDI File through one stdio stream: the header and each track get placeholder
 * counts that Close_Track_Chunk and Close_MidiDatei later seek back to and patch. Callers open the
 * file, write the header, then for each track open it, write its events with delta times and close
 * it, and finally close the file. The first failed write, seek or over-long delta sets `fehler`;
 * every later write and seek is skipped, and the closing call reports the failure. Each event
 * writes its own status byte; running status is not used.
 */
#include "midi/mididat.h"

#include <algorithm>

// Closes without patching the track count, so a file not finished through Close_MidiDatei keeps
// the count passed to Write_Header_Chunk.
MIDIDATEI::~MIDIDATEI() {
    if (datei) std::fclose(datei);
}

bool MIDIDATEI::Open_MidiDatei(const std::string& name) {
    // Reopening first finishes the file already open, patching its track count.
    if (datei) Close_MidiDatei();
    datei = std::fopen(name.c_str(), "wb");
    // Gathers the many writes of one to four bytes into 64 KiB blocks.
    if (datei) std::setvbuf(datei, nullptr, _IOFBF, 1 << 16);
    // A failure of an earlier file must not make the new one fail.
    fehler = zuLang = false;
    spurAnzahl = 0;
    return datei != nullptr;
}

bool MIDIDATEI::Close_MidiDatei() {
    if (!datei) return false;
    // Byte 10 is the header's track count, after "MThd" (4), the header length (4) and the format
    // (2); it gets the number of tracks actually opened.
    Springe(10);
    Zahl16(spurAnzahl);
    // Buffered bytes may only fail now, on flush or close, which still counts as a failed file.
    if (std::fflush(datei) != 0) fehler = true;
    if (std::fclose(datei) != 0) fehler = true;
    datei = nullptr;
    return !fehler;
}

void MIDIDATEI::Schreibe(const void* bytes, size_t anzahl) {
    if (!datei || fehler) return;
    if (std::fwrite(bytes, 1, anzahl, datei) != anzahl) fehler = true;
}

void MIDIDATEI::Springe(long position) {
    if (!datei || fehler) return;
    if (std::fseek(datei, position, SEEK_SET) != 0) fehler = true;
}

void MIDIDATEI::Zahl16(uint16_t wert) {
    // Big-endian, as every number in the format: 0x1234 is written 0x12 0x34.
    const uint8_t b[2] = {static_cast<uint8_t>(wert >> 8), static_cast<uint8_t>(wert)};
    Schreibe(b, 2);
}

void MIDIDATEI::Zahl32(uint32_t wert) {
    const uint8_t b[4] = {static_cast<uint8_t>(wert >> 24), static_cast<uint8_t>(wert >> 16),
                          static_cast<uint8_t>(wert >> 8), static_cast<uint8_t>(wert)};
    Schreibe(b, 4);
}

// A variable-length quantity, most significant group first. It holds 28 bits; a larger value
// fails the file rather than shift everything after it in time.
void MIDIDATEI::Laenge(uint32_t wert) {
    if (wert > hoechsteLaenge) {
        zuLang = fehler = true;
        return;
    }
    uint8_t b[4];
    size_t n = 0;
    // Once a higher group is written, every lower shift also yields nonzero, so inner zero groups
    // are kept: 200 (0xC8) gives 0x81 0x48, 16384 gives 0x81 0x80 0x00, and 0 gives the single
    // byte 0x00.
    for (int schiebung = 21; schiebung > 0; schiebung -= 7)
        if (wert >> schiebung) b[n++] = static_cast<uint8_t>(((wert >> schiebung) & 0x7F) | 0x80);
    b[n++] = static_cast<uint8_t>(wert & 0x7F);
    Schreibe(b, n);
}

void MIDIDATEI::Write_Header_Chunk(uint16_t format, uint16_t spuren, uint32_t division) {
    Schreibe("MThd", 4);
    Zahl32(6);
    Zahl16(format);
    Zahl16(spuren);
    // Only 15 bits are written, so the top bit, which would mean time code instead of ticks per
    // quarter, is always clear.
    Zahl16(static_cast<uint16_t>(division & 0x7FFF));
    // Counting starts anew; Close_MidiDatei writes this count over `spuren`, and no pad byte of an
    // earlier file may be overwritten.
    spurAnzahl = 0;
    fuellByte = false;
}

// The byte that evens out an odd track is only kept at the end of the file: between two tracks
// other programs would look for "MTrk" in its place and reject the file.
void MIDIDATEI::Open_Track_Chunk() {
    if (fuellByte && datei && !fehler) Springe(std::ftell(datei) - 1);
    fuellByte = false;
    Schreibe("MTrk", 4);
    // Where the length field begins; ftell gives -1 on failure, which marks the file failed.
    spurLaengePosition = datei ? std::ftell(datei) : 0;
    if (spurLaengePosition < 0) fehler = true;
    // Placeholder length, patched by Close_Track_Chunk.
    Zahl32(0);
    ++spurAnzahl;
}

void MIDIDATEI::Close_Track_Chunk() {
    // Delta 0 and the end-of-track meta event FF 2F 00, which ends every track.
    Laenge(0);
    const uint8_t ende[3] = {0xFF, 0x2F, 0x00};
    Schreibe(ende, 3);
    if (!datei || fehler) return;
    const long endePosition = std::ftell(datei);
    // The length counts the bytes after its own field: a track holding only its end has the field
    // at p and ends at p + 8, giving 4.
    const auto laenge = static_cast<uint32_t>(endePosition - spurLaengePosition - 4);
    Springe(spurLaengePosition);
    Zahl32(laenge);
    Springe(endePosition);
    fuellByte = laenge % 2 != 0;
    if (fuellByte) Byte(0);
}

void MIDIDATEI::Kanalereignis(uint32_t delta, uint8_t status, uint8_t kanal, uint8_t daten1) {
    Laenge(delta);
    // `kanal` is 0…15 and fills the status byte's low nibble: a note on for channel 3 is 0x93.
    const uint8_t b[2] = {static_cast<uint8_t>(status + kanal), daten1};
    Schreibe(b, 2);
}

void MIDIDATEI::Kanalereignis(uint32_t delta, uint8_t status, uint8_t kanal, uint8_t daten1,
                              uint8_t daten2) {
    Laenge(delta);
    const uint8_t b[3] = {static_cast<uint8_t>(status + kanal), daten1, daten2};
    Schreibe(b, 3);
}

void MIDIDATEI::Write_Note_On(uint32_t delta, uint8_t kanal, uint8_t taste, uint8_t anschlag) {
    Kanalereignis(delta, 0x90, kanal, taste, anschlag);
}

void MIDIDATEI::Write_Note_Off(uint32_t delta, uint8_t kanal, uint8_t taste, uint8_t anschlag) {
    Kanalereignis(delta, 0x80, kanal, taste, anschlag);
}

void MIDIDATEI::Write_Polyphonic_Key_Pressure(uint32_t delta, uint8_t kanal, uint8_t taste,
                                              uint8_t druck) {
    Kanalereignis(delta, 0xA0, kanal, taste, druck);
}

void MIDIDATEI::Write_Control_Change(uint32_t delta, uint8_t kanal, uint8_t regler, uint8_t wert) {
    Kanalereignis(delta, 0xB0, kanal, regler, wert);
}

void MIDIDATEI::Write_Program_Change(uint32_t delta, uint8_t kanal, uint8_t programm) {
    Kanalereignis(delta, 0xC0, kanal, programm);
}

void MIDIDATEI::Write_Channel_Pressure(uint32_t delta, uint8_t kanal, uint8_t druck) {
    Kanalereignis(delta, 0xD0, kanal, druck);
}

void MIDIDATEI::Write_Pitch_Wheel_Change(uint32_t delta, uint8_t kanal, uint8_t erstes,
                                         uint8_t zweites) {
    Kanalereignis(delta, 0xE0, kanal, erstes, zweites);
}

void MIDIDATEI::Write_Local_Control(uint32_t delta, uint8_t kanal, uint8_t wert) {
    // Controllers 122 to 127 are the MIDI channel mode messages; All_Notes_Off is controller 123
    // with value 0.
    Write_Control_Change(delta, kanal, 122, wert);
}

void MIDIDATEI::Write_All_Notes_Off(uint32_t delta, uint8_t kanal) {
    Write_Control_Change(delta, kanal, 123, 0);
}

void MIDIDATEI::Write_Omni_Mode_Off(uint32_t delta, uint8_t kanal) {
    Write_Control_Change(delta, kanal, 124, 0);
}

void MIDIDATEI::Write_Omni_Mode_On(uint32_t delta, uint8_t kanal) {
    Write_Control_Change(delta, kanal, 125, 0);
}

void MIDIDATEI::Write_Monomode_On(uint32_t delta, uint8_t kanal, uint8_t wert) {
    Write_Control_Change(delta, kanal, 126, wert);
}

void MIDIDATEI::Write_Polymode_On(uint32_t delta, uint8_t kanal) {
    Write_Control_Change(delta, kanal, 127, 0);
}

void MIDIDATEI::Write_Meta_Event(uint32_t delta, uint8_t typ, uint32_t laenge, const void* daten) {
    // Delta, 0xFF, the type, the data length as a variable-length quantity, then the data; `daten`
    // is not read when `laenge` is 0.
    Laenge(delta);
    const uint8_t kopf[2] = {0xFF, typ};
    Schreibe(kopf, 2);
    Laenge(laenge);
    if (laenge) Schreibe(daten, laenge);
}

void MIDIDATEI::Write_Tempo_Event(uint32_t delta, uint8_t notenwert, uint16_t schlaegeProMinute) {
    const uint32_t mikro = MikrosekundenProViertel(notenwert, schlaegeProMinute);
    const uint8_t b[3] = {static_cast<uint8_t>(mikro >> 16), static_cast<uint8_t>(mikro >> 8),
                          static_cast<uint8_t>(mikro)};
    Write_Meta_Event(delta, 0x51, 3, b);
}

void MIDIDATEI::Write_Time_Signature_Event(uint32_t delta, uint8_t zaehler, uint8_t nenner) {
    // 0x18 is 24 MIDI clocks per metronome click and 0x08 eight 32nd notes per quarter; 6/8 is
    // written 6, 3, 24, 8.
    const uint8_t b[4] = {zaehler, ZweierExponent(nenner), 0x18, 0x08};
    Write_Meta_Event(delta, 0x58, 4, b);
}

void MIDIDATEI::Write_Key_Signature_Event(uint32_t delta, int8_t vorzeichen, uint8_t modus) {
    // Sharps count positive and flats negative in a signed byte; mode 1 is minor, 0 major.
    const uint8_t b[2] = {static_cast<uint8_t>(vorzeichen), modus};
    Write_Meta_Event(delta, 0x59, 2, b);
}

// Beyond 24 bits the event would carry a wrong, much faster tempo; the slowest one it can
// hold is the closest to what was asked.
uint32_t MikrosekundenProViertel(uint8_t notenwert, uint16_t schlaegeProMinute) {
    constexpr uint32_t groesstes = 0xFFFFFF;
    if (schlaegeProMinute == 0) return groesstes;
    // Quarter beats at 120 give 60000000 · 4 / 480 = 500000; eighth beats at 120 give 1000000, a
    // quarter lasting one second.
    const uint32_t mikro = 60000000u * notenwert / (4u * schlaegeProMinute);
    // The floor of 1 catches notenwert 0; half beats at 1 per minute give 30000000, held to
    // 0xFFFFFF.
    return std::clamp<uint32_t>(mikro, 1, groesstes);
}

uint8_t ZweierExponent(uint8_t nenner) {
    // Counts the shifts that still leave a bit set: 8 gives 3, 6 rounds down to 2 (a quarter), 0
    // and 1 give 0.
    uint8_t exponent = 0;
    while (nenner >> (exponent + 1)) ++exponent;
    return exponent;
}
