#pragma once

#include "platform/fenster.h"

#include <functional>

class MVF;

// The voice tools of the score tree that ask first: each shows its dialog modally on the chosen
// movements and voices and runs the tool from there. True when the voices may have changed;
// `hilfe` shows a help panel.
using HILFE = std::function<void(int panel)>;
bool OktaveVeraendern(FENSTER fenster, MVF& partitur, const HILFE& hilfe = {});
bool StimmenTransponieren(FENSTER fenster, MVF& partitur, const HILFE& hilfe = {});
bool StimmeTeilen(FENSTER fenster, MVF& partitur, const HILFE& hilfe = {});
// The allowed rests come from the profile; what the dialog changes holds for this run only.
bool PausenAusrechnen(FENSTER fenster, MVF& partitur, const HILFE& hilfe = {});
