#pragma once

#include <array>
#include <cstdint>
#include <optional>

// Entry kinds of a voice; 0..6 are at the same time the note letters c d e f g a h.
enum NOTENTYP : uint8_t {
    TYP_C = 0,
    TYP_D = 1,
    TYP_E = 2,
    TYP_F = 3,
    TYP_G = 4,
    TYP_A = 5,
    TYP_H = 6,
    TYP_PAUSE = 7,
    TYP_SCHLUESSEL = 8,
    TYP_VORZEICHEN = 9,
    TYP_TAKT = 10,
    TYP_TAKTSTRICH = 11,
    TYP_TEMPO = 12,
    TYP_LIEDTEXT = 13,
};

constexpr uint8_t DYNAMIK_KEINE = 5;
constexpr uint8_t BINDUNG_KEINE = 1;
constexpr uint8_t TAKT_C = 254;
constexpr uint8_t TAKT_ALLA_BREVE = 255;

// One entry of a voice: 7 bytes, the same in memory and in the score file. Fields are packed
// with explicit shifts so the layout does not depend on the compiler.
class NOTE {
public:
    NOTE() = default;

    const std::array<uint8_t, 7>& Bytes() const { return bytes; }
    std::array<uint8_t, 7>& Bytes() { return bytes; }
    bool operator==(const NOTE&) const = default;

    // common header
    uint16_t abstandZaehler() const { return Feld(0, 9); }
    void abstandZaehler(uint16_t w) { SetzeFeld(0, 9, w); }
    uint16_t abstandNenner() const { return Feld(9, 9); }
    void abstandNenner(uint16_t w) { SetzeFeld(9, 9, w); }
    uint8_t typ() const { return Feld(18, 4); }
    void typ(uint8_t w) { SetzeFeld(18, 4, w); }

    bool IstNoteOderPause() const { return typ() < TYP_SCHLUESSEL; }
    bool IstNote() const { return typ() < TYP_PAUSE; }
    bool IstPause() const { return typ() == TYP_PAUSE; }

    // note or rest
    uint8_t laenge() const { return Feld(22, 8); }
    void laenge(uint8_t w) { SetzeFeld(22, 8, w); }
    int8_t versetzung() const { return MitVorzeichen(Feld(30, 3), 3); }
    void versetzung(int8_t w) { SetzeFeld(30, 3, w); }
    uint8_t ornament() const { return Feld(33, 8); }
    void ornament(uint8_t w) { SetzeFeld(33, 8, w); }
    uint8_t dynamik() const { return Feld(41, 4); }
    void dynamik(uint8_t w) { SetzeFeld(41, 4, w); }
    uint8_t bindung() const { return Feld(45, 2); }
    void bindung(uint8_t w) { SetzeFeld(45, 2, w); }
    uint8_t punktierung() const { return Feld(47, 2); }
    void punktierung(uint8_t w) { SetzeFeld(47, 2, w); }
    uint8_t vMarke() const { return Feld(49, 1); }
    void vMarke(uint8_t w) { SetzeFeld(49, 1, w); }
    uint8_t oktave() const { return Feld(50, 4); }
    void oktave(uint8_t w) { SetzeFeld(50, 4, w); }

    // clef
    uint8_t schluessel() const { return Feld(22, 4); }
    void schluessel(uint8_t w) { SetzeFeld(22, 4, w); }
    int8_t oktavVerschiebung() const { return MitVorzeichen(Feld(26, 3), 3); }
    void oktavVerschiebung(int8_t w) { SetzeFeld(26, 3, w); }

    // key signature
    int8_t vorzeichen() const { return MitVorzeichen(Feld(22, 4), 4); }
    void vorzeichen(int8_t w) { SetzeFeld(22, 4, w); }
    uint8_t modus() const { return Feld(26, 6); }
    void modus(uint8_t w) { SetzeFeld(26, 6, w); }

    // meter
    uint8_t taktZaehler() const { return Feld(22, 8); }
    void taktZaehler(uint8_t w) { SetzeFeld(22, 8, w); }
    uint8_t taktNenner() const { return Feld(30, 8); }
    void taktNenner(uint8_t w) { SetzeFeld(30, 8, w); }
    bool IstTaktCOderAllaBreve() const { return taktZaehler() >= TAKT_C || taktNenner() >= TAKT_C; }

    // bar line
    uint8_t taktstrich() const { return Feld(22, 8); }
    void taktstrich(uint8_t w) { SetzeFeld(22, 8, w); }

    // tempo
    uint16_t geschwindigkeit() const { return Feld(22, 16); }
    void geschwindigkeit(uint16_t w) { SetzeFeld(22, 16, w); }
    uint8_t tempoLaenge() const { return Feld(38, 8); }
    void tempoLaenge(uint8_t w) { SetzeFeld(38, 8, w); }

    // lyric reference
    uint8_t textTyp() const { return Feld(22, 2); }
    void textTyp(uint8_t w) { SetzeFeld(22, 2, w); }
    uint8_t textPosition() const { return Feld(24, 6); }
    void textPosition(uint8_t w) { SetzeFeld(24, 6, w); }
    uint8_t textAusrichtung() const { return Feld(30, 2); }
    void textAusrichtung(uint8_t w) { SetzeFeld(30, 2, w); }
    uint8_t wortAnzahl() const { return Feld(32, 8); }
    void wortAnzahl(uint8_t w) { SetzeFeld(32, 8, w); }
    uint16_t erstesWort() const { return Feld(40, 16); }
    void erstesWort(uint16_t w) { SetzeFeld(40, 16, w); }

    // Time since the previous entry in 1/384 of a whole note.
    int Abstand384() const {
        return abstandNenner() == 0 ? 0 : abstandZaehler() * 384 / abstandNenner();
    }
    // Duration of a note or rest in 1/384 of a whole note (0 for a length of 0).
    int Dauer384() const {
        if (laenge() == 0) return 0;
        const int dauer = 384 / laenge();
        if (punktierung() == 1) return dauer * 3 / 2;
        if (punktierung() == 2) return dauer * 7 / 4;
        return dauer;
    }
    // MIDI key of a note; none for rests, control entries and octaves below 2.
    std::optional<int> MidiTaste() const {
        constexpr int halbton[7] = {0, 2, 4, 5, 7, 9, 11};
        if (!IstNote() || oktave() < 2) return std::nullopt;
        return (oktave() - 2) * 12 + halbton[typ()] + versetzung();
    }

private:
    // In the header because the typesetter and the imports read fields millions of times: with
    // the constant arguments of the accessors a field becomes a load, a shift and a mask.
    uint64_t Alles() const {
        uint64_t alles = 0;
        for (int i = 6; i >= 0; --i) alles = (alles << 8) | bytes[i];
        return alles;
    }
    uint32_t Feld(int start, int breite) const {
        return static_cast<uint32_t>((Alles() >> start) & ((uint64_t{1} << breite) - 1));
    }
    void SetzeFeld(int start, int breite, uint32_t wert) {
        const uint64_t maske = ((uint64_t{1} << breite) - 1) << start;
        const uint64_t alles = (Alles() & ~maske) | ((uint64_t{wert} << start) & maske);
        for (int i = 0; i < 7; ++i) bytes[i] = static_cast<uint8_t>(alles >> (8 * i));
    }
    static int8_t MitVorzeichen(uint32_t wert, int breite) {
        const uint32_t vorzeichenBit = 1u << (breite - 1);
        return static_cast<int8_t>((wert ^ vorzeichenBit) - vorzeichenBit);
    }

    std::array<uint8_t, 7> bytes{};
};

static_assert(sizeof(NOTE) == 7, "an entry is stored as exactly 7 bytes");

// Builders for the entries most code needs; distance 0/1 unless given.
NOTE NeueNote(uint8_t typ, uint8_t laenge, uint8_t oktave, int8_t versetzung = 0);
NOTE NeuePause(uint8_t laenge);
NOTE NeuerSchluessel(uint8_t schluessel, int8_t oktavVerschiebung = 0);
NOTE NeueVorzeichen(int8_t vorzeichen, uint8_t modus = 0);
NOTE NeuerTakt(uint8_t zaehler, uint8_t nenner);
NOTE NeuerTaktstrich(uint8_t stil);
NOTE NeuesTempo(uint8_t tempoLaenge, uint16_t geschwindigkeit);
NOTE NeuerLiedtext(uint16_t erstesWort, uint8_t wortAnzahl);

// The four entries every new voice begins with: clef, key, tempo 1/4 = 120, meter 4/4.
std::array<NOTE, 4> AnfangsNoten();
