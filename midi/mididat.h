#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Writes a Standard MIDI File one chunk header or event per call. Every caller has a writer of
// its own, so the export on a worker thread and the test sound never share a file. Chunk
// lengths and the header's track count are patched when a track or the file is closed.
class MIDIDATEI {
public:
    MIDIDATEI() = default;
    ~MIDIDATEI();
    MIDIDATEI(const MIDIDATEI&) = delete;
    MIDIDATEI& operator=(const MIDIDATEI&) = delete;

    // Creates or truncates the file; false when it cannot be opened for writing.
    bool Open_MidiDatei(const std::string& name);
    // Patches the track count and closes the file; false when any write since the opening
    // failed (a full disk), so a cut-short file is never taken for a finished one.
    bool Close_MidiDatei();
    bool IstOffen() const { return datei != nullptr; }
    // Whether a delta time or length was beyond the 28 bits the file format holds (about six
    // days between two events at quarter = 60); the file then fails like a full disk.
    bool ZeitZuLang() const { return zuLang; }
    static constexpr uint32_t hoechsteLaenge = 0x0FFFFFFF;

    void Write_Header_Chunk(uint16_t format, uint16_t spuren, uint32_t division);
    void Open_Track_Chunk();
    // Appends the end of the track, patches its length and pads an odd length with one 0 byte;
    // a track opened next takes the place of that byte.
    void Close_Track_Chunk();

    void Write_Note_On(uint32_t delta, uint8_t kanal, uint8_t taste, uint8_t anschlag);
    void Write_Note_Off(uint32_t delta, uint8_t kanal, uint8_t taste, uint8_t anschlag);
    void Write_Polyphonic_Key_Pressure(uint32_t delta, uint8_t kanal, uint8_t taste, uint8_t druck);
    void Write_Control_Change(uint32_t delta, uint8_t kanal, uint8_t regler, uint8_t wert);
    void Write_Program_Change(uint32_t delta, uint8_t kanal, uint8_t programm);
    void Write_Channel_Pressure(uint32_t delta, uint8_t kanal, uint8_t druck);
    // The two data bytes in the order passed: least significant 7 bits first.
    void Write_Pitch_Wheel_Change(uint32_t delta, uint8_t kanal, uint8_t erstes, uint8_t zweites);
    void Write_Local_Control(uint32_t delta, uint8_t kanal, uint8_t wert);
    void Write_All_Notes_Off(uint32_t delta, uint8_t kanal);
    void Write_Omni_Mode_Off(uint32_t delta, uint8_t kanal);
    void Write_Omni_Mode_On(uint32_t delta, uint8_t kanal);
    void Write_Monomode_On(uint32_t delta, uint8_t kanal, uint8_t wert);
    void Write_Polymode_On(uint32_t delta, uint8_t kanal);

    void Write_Meta_Event(uint32_t delta, uint8_t typ, uint32_t laenge, const void* daten);
    // `notenwert` is the beat's note value (1 whole, 2 half, 4 quarter … 64).
    void Write_Tempo_Event(uint32_t delta, uint8_t notenwert, uint16_t schlaegeProMinute);
    void Write_Time_Signature_Event(uint32_t delta, uint8_t zaehler, uint8_t nenner);
    void Write_Key_Signature_Event(uint32_t delta, int8_t vorzeichen, uint8_t modus);

private:
    void Schreibe(const void* bytes, size_t anzahl);
    void Byte(uint8_t b) { Schreibe(&b, 1); }
    void Zahl16(uint16_t wert);
    void Zahl32(uint32_t wert);
    void Laenge(uint32_t wert);
    void Kanalereignis(uint32_t delta, uint8_t status, uint8_t kanal, uint8_t daten1);
    void Kanalereignis(uint32_t delta, uint8_t status, uint8_t kanal, uint8_t daten1,
                       uint8_t daten2);
    void Springe(long position);

    std::FILE* datei = nullptr;
    long spurLaengePosition = 0;
    uint16_t spurAnzahl = 0;
    bool fehler = false;
    bool zuLang = false;
    bool fuellByte = false;
};

// Microseconds per quarter note for a tempo of `schlaegeProMinute` beats of `notenwert`.
// Kept inside the 24 bits the tempo event holds; 0 beats per minute gives the slowest tempo.
uint32_t MikrosekundenProViertel(uint8_t notenwert, uint16_t schlaegeProMinute);

// Exponent of the largest power of two not above `nenner` (0 for 0 and 1).
uint8_t ZweierExponent(uint8_t nenner);
