/*
 * Turns tempo, time and key signature meta events into score entries when the import options take
 * that kind from the file, and text events into score names in code page 850. MetaEintrag chooses
 * a helper by the type byte and its option. Each helper checks the data's length and range and
 * gives a reason instead of an entry when they fail.
 */
#include "midi/midiimport_meta.h"

#include "platform/cp850.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>

namespace {

METAEINTRAG Tempo(std::string_view d) {
    // Tempo data is three big-endian bytes of microseconds per quarter note.
    if (d.size() < 3) return {std::nullopt, METAGRUND::Unbrauchbar};
    const uint32_t mikrosekunden =
        uint32_t{uint8_t(d[0])} << 16 | uint32_t{uint8_t(d[1])} << 8 | uint8_t(d[2]);
    if (mikrosekunden == 0) return {std::nullopt, METAGRUND::TempoNull};
    // Rounded to the nearest bpm and clamped into uint16_t: 500000 µs gives (60000000 + 250000) /
    // 500000 = 120, and 1 µs would give 60000000, which becomes 65535.
    const uint32_t bpm =
        std::clamp<uint32_t>((60'000'000 + mikrosekunden / 2) / mikrosekunden, 1, 65535);
    return {NeuesTempo(4, static_cast<uint16_t>(bpm)), METAGRUND::Aus};
}

// Numerators 254 and 255 would read as C and alla breve, denominators beyond 1/64 cannot be
// written: such events are damaged and left out.
METAEINTRAG Taktart(std::string_view d) {
    if (d.size() < 2) return {std::nullopt, METAGRUND::Unbrauchbar};
    // The second byte is the power of two of the denominator: 6 and 3 give 6/8, and 6 (1/64) is
    // the largest accepted.
    const uint8_t zaehler = uint8_t(d[0]), exponent = uint8_t(d[1]);
    if (zaehler < 1 || zaehler > 250 || exponent > 6) return {std::nullopt, METAGRUND::Unbrauchbar};
    return {NeuerTakt(zaehler, static_cast<uint8_t>(1u << exponent)), METAGRUND::Aus};
}

METAEINTRAG Tonart(std::string_view d) {
    if (d.size() < 2) return {std::nullopt, METAGRUND::Unbrauchbar};
    // The first byte is signed, negative for flats and positive for sharps; the mode is 0 for
    // major and 1 for minor.
    const int8_t vorzeichen = static_cast<int8_t>(d[0]);
    const uint8_t modus = uint8_t(d[1]);
    if (vorzeichen < -7 || vorzeichen > 7 || modus > 1)
        return {std::nullopt, METAGRUND::Unbrauchbar};
    return {NeueVorzeichen(vorzeichen, modus), METAGRUND::Aus};
}

} // namespace

METAEINTRAG MetaEintrag(uint8_t typ, std::string_view daten, const MIDIIMPORT& optionen) {
    if (typ == 0x51 && optionen.tempoAusDatei) return Tempo(daten);
    if (typ == 0x58 && optionen.taktartAusDatei) return Taktart(daten);
    if (typ == 0x59 && optionen.tonartAusDatei) return Tonart(daten);
    // Any other type, or a kind the options leave off, gives no entry with reason Aus.
    return {};
}

std::string MetaText(std::string_view daten) {
    const QByteArray bytes(daten.data(), static_cast<qsizetype>(daten.size()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Latin-1 maps every byte to a character, so this second decoding cannot fail.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    std::string cp850 = NachCp850(text.trimmed().left(127).toStdString());
    // The text was cut to 127 characters before conversion; this bounds the converted bytes as
    // well.
    cp850.resize(std::min<std::size_t>(cp850.size(), 127));
    return cp850;
}
