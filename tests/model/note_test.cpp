/*
 * Tests the seven-byte NOTE record: the exact bytes of the entries that open a new voice, setters
 * that must leave their neighbouring bits alone, signed fields and fields that cross byte
 * boundaries, and the MIDI key and duration derived from a note. Records are compared as vectors
 * of ints so that gtest prints mismatches as numbers.
 */
#include "model/note.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies each byte into an int so a failing comparison prints numbers, not characters.
std::vector<int> Bytes(const NOTE& n) {
    return {n.Bytes().begin(), n.Bytes().end()};
}

TEST(Note, NeueStimmeBeginntMitDenVierEintraegenByteGenau) {
    auto anfang = AnfangsNoten();
    EXPECT_EQ(Bytes(anfang[0]), (std::vector<int>{0x00, 0x02, 0x20, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(anfang[1]), (std::vector<int>{0x00, 0x02, 0x24, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(anfang[2]), (std::vector<int>{0x00, 0x02, 0x30, 0x1E, 0x00, 0x01, 0}));
    EXPECT_EQ(Bytes(anfang[3]), (std::vector<int>{0x00, 0x02, 0x28, 0x01, 0x01, 0, 0}));
}

TEST(Note, VersetzungMinusEinsSetztDieBitsDreissigBisZweiunddreissig) {
    NOTE n;
    n.versetzung(-1);
    // With -1 the expected bytes have the top two bits of byte 3 and the lowest bit of byte 4 set,
    // so the three-bit field crosses a byte boundary; the reads of 2 and -2 check that the sign
    // comes back from those three bits.
    EXPECT_EQ(Bytes(n), (std::vector<int>{0, 0, 0, 0xC0, 0x01, 0, 0}));
    EXPECT_EQ(n.versetzung(), -1);
    n.versetzung(2);
    EXPECT_EQ(n.versetzung(), 2);
    n.versetzung(-2);
    EXPECT_EQ(n.versetzung(), -2);
}

TEST(Note, JederSetzerAendertNurSeinFeld) {
    NOTE n;
    n.ornament(0xFF);
    n.bindung(2);
    n.dynamik(10);
    EXPECT_EQ(n.ornament(), 0xFF);
    EXPECT_EQ(n.bindung(), 2);
    EXPECT_EQ(n.dynamik(), 10);
    n.dynamik(0);
    EXPECT_EQ(n.ornament(), 0xFF);
    EXPECT_EQ(n.bindung(), 2);

    // Every field set to all ones and then to zero leaves the record as it was.
    NOTE voll;
    voll.Bytes().fill(0xFF);
    NOTE kopie = voll;
    // Each pair writes zero and then the field's largest value, starting from all ones. A setter
    // whose mask reached into a neighbouring field would leave zeros there, and the comparison
    // with the untouched copy would fail.
    kopie.oktave(0);
    kopie.oktave(15);
    kopie.punktierung(0);
    kopie.punktierung(3);
    kopie.typ(0);
    kopie.typ(15);
    EXPECT_EQ(kopie, voll);
}

TEST(Note, MehrbyteFelderUeberBytegrenzen) {
    NOTE tempo = NeuesTempo(4, 300);
    EXPECT_EQ(tempo.geschwindigkeit(), 300);
    EXPECT_EQ(tempo.tempoLaenge(), 4);
    // 65535 fills all sixteen bits, and tempoLaenge must still read 4 afterwards.
    tempo.geschwindigkeit(65535);
    EXPECT_EQ(tempo.geschwindigkeit(), 65535);
    EXPECT_EQ(tempo.tempoLaenge(), 4);

    NOTE text = NeuerLiedtext(258, 1);
    // 258 is 0x0102, so the expected bytes hold it low byte first in bytes 5 and 6.
    EXPECT_EQ(text.Bytes()[5], 0x02);
    EXPECT_EQ(text.Bytes()[6], 0x01);

    NOTE abstand;
    abstand.abstandZaehler(255);
    abstand.abstandNenner(192);
    EXPECT_EQ(abstand.abstandZaehler(), 255);
    EXPECT_EQ(abstand.abstandNenner(), 192);
    // 511 needs nine bits, so the numerator runs past one byte while the denominator must keep
    // 192.
    abstand.abstandZaehler(511);
    EXPECT_EQ(abstand.abstandZaehler(), 511);
    EXPECT_EQ(abstand.abstandNenner(), 192);
}

TEST(Note, VorzeichenUndOktavverschiebungSindVorzeichenbehaftet) {
    for (int v = -7; v <= 7; ++v) EXPECT_EQ(NeueVorzeichen(static_cast<int8_t>(v)).vorzeichen(), v);
    for (int v = -2; v <= 2; ++v)
        EXPECT_EQ(NeuerSchluessel(6, static_cast<int8_t>(v)).oktavVerschiebung(), v);
}

TEST(Note, MidiTasteUndDauer) {
    // Octave 7 holds key 60 and A lies nine keys above it. H at octave 6 with versetzung -1 gives
    // 58, one key below H's 59. The test expects no key for octave 1 and none for a rest.
    EXPECT_EQ(NeueNote(TYP_C, 4, 7).MidiTaste(), 60);
    EXPECT_EQ(NeueNote(TYP_A, 4, 7).MidiTaste(), 69);
    EXPECT_EQ(NeueNote(TYP_H, 4, 6, -1).MidiTaste(), 58);
    EXPECT_EQ(NeueNote(TYP_C, 4, 1).MidiTaste(), std::nullopt);
    EXPECT_EQ(NeuePause(4).MidiTaste(), std::nullopt);

    NOTE viertel = NeueNote(TYP_C, 4, 7);
    // A quarter (length 4) lasts 96 of 384. One dot adds 48, giving 144, and a second dot adds 24
    // more, giving 168. Length 6 gives 384 / 6 = 64.
    EXPECT_EQ(viertel.Dauer384(), 96);
    viertel.punktierung(1);
    EXPECT_EQ(viertel.Dauer384(), 144);
    viertel.punktierung(2);
    EXPECT_EQ(viertel.Dauer384(), 168);
    EXPECT_EQ(NeueNote(TYP_C, 6, 7).Dauer384(), 64);
}

} // namespace
