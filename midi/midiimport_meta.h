#pragma once

#include "model/note.h"
#include "settings/midiimport_record.h"

#include <optional>
#include <string>
#include <string_view>

// Why a tempo, time or key signature event gives no entry.
enum class METAGRUND { Aus, Unbrauchbar, TempoNull };

// The tempo (0x51), time signature (0x58) or key signature (0x59) entry of a meta event, when
// the options take that kind from the file and its values can be written; otherwise the reason.
struct METAEINTRAG {
    std::optional<NOTE> eintrag;
    METAGRUND grund = METAGRUND::Aus;
};
METAEINTRAG MetaEintrag(uint8_t typ, std::string_view daten, const MIDIIMPORT& optionen);

// A text event as a name of the score: UTF-8 when it is valid UTF-8, else Latin-1 as most
// writers use it; control characters become blanks; code page 850, at most 127 characters.
std::string MetaText(std::string_view daten);
