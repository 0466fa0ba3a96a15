#pragma once

#include "model/ausgabe.h"

#include <functional>
#include <string>

// How a running generation talks to the job that runs it. Every member may be left empty.
struct ERZEUGEN_BEGLEITUNG {
    // An item of the progress dialog gets a new text (UTF-8): 341 the piece's title, 342 its
    // composer, 343 the movement being written.
    std::function<void(int feld, const std::string& text)> zeigeText;
    // Share of the chosen movements written so far, 0..100.
    std::function<void(int prozent)> zeigeFortschritt;
    // Polled between note groups and movements; once it returns true the generation finishes
    // the movement it is in, leaves the file without its end and reports failure.
    std::function<bool()> abgebrochen;
};

// Writes the chosen movements and voices of the request as one LaTeX/MusiXTeX file: the
// request's name (or the score's output base name) followed by ".TeX", a new file or, when
// `anhaengen` is set and the file exists, continued after a page break. Returns 1 when the
// file is complete; 0 after an error (message already shown) or a cancel.
int ErzeugeTeX(AUSGABE& ausgabe, const ERZEUGEN_BEGLEITUNG& begleitung = {});

// Individual parts: one part per voice number, each holding that voice of every movement, all
// in one file (the first part makes it, the others are appended). Replaces the request's
// selection. Returns 1 when every part was written.
int EinzelstimmenErzeugen(AUSGABE& ausgabe, const ERZEUGEN_BEGLEITUNG& begleitung = {});
