#pragma once

#include "model/ausgabe.h"
#include "platform/fenster.h"

#include <functional>

class MVF;

// Writes the LaTeX file(s) of a request — ErzeugeTeX or EinzelstimmenErzeugen, run as a
// background job with its progress dialog. True when the file was written.
using TEXERZEUGER = std::function<bool(AUSGABE& ausgabe)>;
void SetzeTeXErzeuger(TEXERZEUGER erzeuger);

// The commands of the "MusiXTeX" menu and of "Ausgabe": their dialogs, and the programs they
// start. Those that generate need the generator. False for commands it does not know.
bool ClientWndProcTeX(FENSTER fenster, int befehl, MVF& partitur);

// The commands ClientWndProcTeX carries out, with and without the generator.
inline constexpr int teXBefehleOhneErzeuger[] = {163, 165, 166, 167, 168, 169, 170, 171, 172, 173};
inline constexpr int teXBefehleMitErzeuger[] = {161, 1040, 137, 138, 139, 1036, 1037, 1038};
