#pragma once

#include "settings/kanal_einst.h"

#include <cstdint>
#include <string>
#include <vector>

class Bearbeiten;
class MVF;
struct AUSGABE;

// One movement as a MusicXML 4.0 partwise document: one part per instrument (the voices' staff
// system), its staves and voices, with the marked voices of `markiert` (all when empty).
// `profilKanaele` are the channel settings of the profile, for a piece that uses them.
std::string ErzeugeMusicXml(const MVF& partitur, uint8_t satz, const KANAL_EINST& profilKanaele,
                            const std::vector<uint8_t>& stimmen = {});

// The files of `anzahl` movements exported to `ziel`: the name itself for one, NAME-1.EXT,
// NAME-2.EXT … for several.
std::vector<std::string> MusicXmlDateinamen(const std::string& ziel, int anzahl);

// Every marked movement with its marked voices into its file (named after `ausgabe.name`):
// compressed (.mxl) when the name ends so. The names written go to `geschrieben`. False, with
// the message shown, when a file could not be written; the files before it stay. With a job,
// each movement shows its name and progress, and a cancel stops before the next file (false).
bool ExportiereMusicXml(AUSGABE& ausgabe, std::vector<std::string>& geschrieben,
                        Bearbeiten* job = nullptr);
