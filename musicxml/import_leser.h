#pragma once

#include "musicxml/import_daten.h"

#include <QByteArray>

#include <optional>
#include <string>

class Bearbeiten;

// Reads a partwise or timewise MusicXML document. Nothing, with the reason in `fehler`
// (German), when it is not well-formed XML or not MusicXML. No external entity is resolved and
// no file the document names is opened. With a job, its progress follows the reading, and a
// cancel ends it with nothing.
std::optional<XMLSATZ> LiesMusicXml(const QByteArray& xml, std::string& fehler,
                                    Bearbeiten* job = nullptr);
