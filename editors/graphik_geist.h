#pragma once

#include "editors/g_edit_zeichnen.h"
#include "editors/graphik_klick.h"

#include <optional>
#include <span>
#include <string>

// The chosen symbol drawn pale where a click would put it.
struct GEIST {
    SYMBOLDATEI datei;
    int zelle;
    ZIELBOX box;
};

// The ghost for a click into strip k of the voice `noten`: a note or rest in the cell of the
// notes at the clicked time, the other kinds in the room their kind takes there. Nothing for a
// meter in digits or a lyric reference, which have no picture of their own.
std::optional<GEIST> Geist(const GEDIT_BILD& bild, int streifen, std::span<const NOTE> noten,
                           const GRAPHIKKLICK& klick, const SYMBOLWAHL& wahl);

// What the status line tells about that place: the time in whole notes and, for a note, the
// pitch the click would give it ("bei 1 3/8: fis2").
std::string GeistText(std::span<const NOTE> noten, const GRAPHIKKLICK& klick,
                      const SYMBOLWAHL& wahl);
