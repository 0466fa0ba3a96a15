#pragma once

#include "platform/fenster.h"

#include <optional>
#include <string>

// Asks in the dialog "Export" for the file an export writes. It opens on `gemerkt`, the name
// chosen last time for this kind of file, else on `muster` in the import/export folder; a name
// typed without an extension gets `endung`, and the answer is remembered in `gemerkt`. Nothing
// when the user cancels.
std::optional<std::string> FrageExportDatei(FENSTER fenster, std::string& gemerkt,
                                            const std::string& muster, const std::string& endung);
