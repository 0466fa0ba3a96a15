#pragma once

#include "platform/fenster.h"

class MVF;

// "Export" → "MusicXML...": every movement from the main menu, the tree's choice from its
// pop-up menu. The save-as dialog "Export" starts at the name chosen last in this run, at first
// at "*.musicxml" in the import/export folder; a name ending in .mxl is written compressed.
// True when every file was written.
bool MusicXmlExportieren(FENSTER fenster, MVF& partitur, bool ausDemBaum);
