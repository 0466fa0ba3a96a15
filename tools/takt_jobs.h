#pragma once

#include "platform/fenster.h"

class Bearbeiten;
class MVF;

// Jobs over the AUSGABE in the job's data: compute or remove the bar lines of every selected
// voice.
bool TaktThread(Bearbeiten& job);
bool TaktLoeschenThread(Bearbeiten& job);

// The score tree's "Taktstriche ausrechnen..." and "Taktstriche löschen...": the chosen
// movements and voices, worked through behind a modal progress dialog. False when nothing was
// done or the job was cancelled.
bool TaktstricheAusrechnen(FENSTER fenster, MVF& partitur);
bool TaktstricheLoeschen(FENSTER fenster, MVF& partitur);
