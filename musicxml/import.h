#pragma once

#include "model/mvf_datei.h"
#include "musicxml/import_daten.h"

#include <optional>

#include <string>
#include <string_view>

// Whether a file beginning with these bytes is MusicXML: an XML document whose root is
// score-partwise or score-timewise, or a zip archive (compressed MusicXML, .mxl).
bool IstMusicXmlKennung(std::string_view anfang);

// Reads a MusicXML file (plain or compressed, partwise or timewise) into a freshly built, empty
// score as one movement: every part's staves and voices become voices on the staves of one
// staff system. What the score cannot hold is named once in a warning. A file that is not
// MusicXML or not well-formed XML shows its message and leaves the score empty
// (FalscheKennung; NichtGeoeffnet when it cannot be read at all).
LESEERGEBNIS Lade_MusicXML(MVF& partitur, FENSTER fenster, const std::string& datei);

// Whether the regular file `datei` begins as MusicXML does.
bool IstMusicXmlDatei(const std::string& datei);

// The two halves of Lade_MusicXML, so that the window reads and checks the file while the old
// score is still there: nothing, with the message shown, when the file cannot be used. The
// reading runs as a job with its progress dialog; a cancel gives nothing.
std::optional<XMLSATZ> PruefeMusicXml(FENSTER fenster, const std::string& datei);
void UebernimmMusicXml(MVF& partitur, FENSTER fenster, XMLSATZ& satz, const std::string& datei);
