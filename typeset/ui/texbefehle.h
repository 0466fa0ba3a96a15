#pragma once

#include "model/ausgabe.h"
#include "platform/fenster.h"

#include <functional>

class MVF;

// Writes the LaTeX file(s) of a request; true when they were written. The commands use the
// generation job with its progress dialog; another generation may be put in its place (an
// empty one restores the job).
using TEXERZEUGER = std::function<bool(AUSGABE& ausgabe)>;
void SetzeTeXErzeuger(TEXERZEUGER erzeuger);

// The commands of the "MusiXTeX" menu and of "Ausgabe": their dialogs, and the programs they
// start. False for commands it does not know.
bool ClientWndProcTeX(FENSTER fenster, int befehl, MVF& partitur);

// "PDF exportieren...": the whole score as NAME.pdf beside it.
inline constexpr int pdfExportBefehl = 133;

// The commands ClientWndProcTeX carries out.
inline constexpr int teXBefehle[] = {133, 137, 138, 139, 161, 163,  165,  166,  167, 168,
                                     169, 170, 171, 172, 173, 1036, 1037, 1038, 1040};
