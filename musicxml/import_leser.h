#pragma once

#include "musicxml/import_daten.h"

#include <QByteArray>

#include <optional>
#include <string>

// Reads a partwise or timewise MusicXML document. Nothing, with the reason in `fehler`
// (German), when it is not well-formed XML or not MusicXML. No external entity is resolved and
// no file the document names is opened.
std::optional<XMLSATZ> LiesMusicXml(const QByteArray& xml, std::string& fehler);
