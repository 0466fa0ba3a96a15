/*
 * Splits a Standard MIDI file held in memory into its header fields and the bytes of each track,
 * leaving the events unparsed. ZerlegeMidiDatei checks the header, sets `kopf` to tell usable
 * ticks from time code or a zero division, then takes as many tracks as the header counts through
 * LiesSpur, which passes over chunks of other kinds.
 */
#include "midi/midiimport_datei.h"

#include "midi/midiimport_quelle.h"

#include <algorithm>

namespace {

bool IstChunkName(std::string_view name) {
    // A byte outside printable ASCII means the reader is off a chunk boundary; bytes above 0x7E
    // fail whether char is signed or not.
    for (char c : name)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

// The next track chunk; false when none follows where one should be.
bool LiesSpur(MIDI_QUELLE& quelle, std::string_view& spur) {
    for (;;) {
        // One 0 byte before a chunk is passed over, as the pad after an odd track.
        if (quelle.Schaue() == uint8_t{0}) quelle.Byte();
        auto name = quelle.Nimm(4);
        auto laenge = quelle.Zahl(4);
        if (!name || !laenge || !IstChunkName(*name)) return false;
        if (*name == "MTrk") {
            // A track shorter than its stated length is taken as far as the bytes go.
            spur = quelle.Nimm(std::min<uint64_t>(*laenge, quelle.Rest())).value_or("");
            return true;
        }
        // Other programs store their own chunks beside the tracks; readers are to pass over them.
        if (!quelle.Ueberspringe(*laenge)) return false;
    }
}

} // namespace

bool IstMidiKennung(std::string_view anfang) {
    return anfang.substr(0, 4) == "MThd";
}

MIDI_DATEI ZerlegeMidiDatei(std::string_view bytes) {
    MIDI_DATEI datei;
    MIDI_QUELLE quelle(bytes);
    auto kennung = quelle.Nimm(4);
    auto laenge = quelle.Zahl(4);
    auto format = quelle.Zahl(2);
    auto spuren = quelle.Zahl(2);
    auto teilung = quelle.Zahl(2);
    // Only a header length of exactly 6 is accepted.
    if (!kennung || !IstMidiKennung(*kennung) || laenge != 6u || !teilung) return datei;
    datei.format = static_cast<uint16_t>(*format);
    datei.teilung = static_cast<uint16_t>(*teilung);
    if (datei.teilung & 0x8000) {
        datei.kopf = MIDIKOPF::TimeCode;
        return datei;
    }
    if (datei.teilung == 0) {
        datei.kopf = MIDIKOPF::TeilungNull;
        return datei;
    }
    datei.kopf = MIDIKOPF::Gut;
    for (uint32_t i = 0; i < *spuren; ++i) {
        std::string_view spur;
        if (!LiesSpur(quelle, spur)) {
            // Tracks read before the gap stay in `spuren`.
            datei.spurKopfFehlt = true;
            break;
        }
        datei.spuren.push_back(spur);
    }
    return datei;
}
