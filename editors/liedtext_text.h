#pragma once

#include "model/ausgabe.h"
#include "model/note.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Bearbeiten;

// Kinds of lyric references: the first two are placed by the user, "Auto" only by Text.
enum TEXTTYP : uint8_t {
    TEXT_AUF_NOTE = 0,
    TEXT_AUF_SCHLAG = 1,
    TEXT_AUTO = 2,
};

// One automatic distribution of the lyric text's words over a voice. The defaults are the
// auto-texter's choices at program start.
struct TEXTAUSGABE {
    AUSGABE* ausgabe = nullptr; // names the score; nothing else of it is used here
    int32_t autoTextLoeschen = 1;
    int32_t autoTextTon = 1;
    int32_t autoTextSchlag = 0;
    int16_t tonAbstand = 1;    // a word on every N-th tone
    int16_t schlagAbstand = 1; // a word on every M-th beat of a measure
};

// The voice's entries after the distribution: automatic syllables removed (when asked) and
// placed anew behind the words the user fixed, every other entry keeping its onset exactly.
// Nothing when an entry's distance fields cannot hold its new time exactly; the voice is then
// left as it is. `wortliste` is the movement's word list, element 0 included.
std::optional<std::vector<NOTE>> VerteileSilben(std::span<const NOTE> noten,
                                                const TEXTAUSGABE& parameter,
                                                const std::vector<std::string>& wortliste);

// Distributes the words over voice `stimme` of movement `satz` of the score that
// `parameter.ausgabe` names and hands the new entries to the voice. Does not mark the score
// modified; that is the caller's business. False when there is no such voice or its times
// cannot be kept exactly (the voice is then unchanged).
bool Text(int16_t satz, int16_t stimme, const TEXTAUSGABE& parameter,
          const std::vector<std::string>& wortliste);

// The auto-texter's job, whose data is a TEXTAUSGABE: distributes the words over every
// selected voice of its `ausgabe`, movement by movement, each with the word list of its lyric
// text. The score is marked modified at the start; a cancel request stops the job before the
// next voice. A voice whose times cannot be kept exactly stays as it was and the user is told.
bool TextThread(Bearbeiten& job);
