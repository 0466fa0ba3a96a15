#pragma once

#include "platform/fenster.h"

#include <QByteArray>

#include <optional>
#include <string>

// MusicXML files on disk: plain XML, or compressed (.mxl), a zip archive whose
// META-INF/container.xml names the score inside it.

// Larger documents are refused: no real score comes near it, and it bounds the memory an
// import takes (also for a zip archive that unpacks to far more than it holds).
constexpr qint64 groessteMusicXml = 64 * 1024 * 1024;

bool IstMxlName(const std::string& datei);

// Writes the document, compressed when the name ends in .mxl; the file appears complete or
// not at all. False, with a message, when it cannot be written.
bool SchreibeMusicXmlDatei(FENSTER fenster, const std::string& datei, const std::string& xml);

// The XML of a MusicXML file, plain or compressed, told apart by content. Nothing, with the
// reason in `fehler` (German), when it cannot be read, is too large or is a zip archive without
// a score.
std::optional<QByteArray> LiesMusicXmlDatei(const std::string& datei, std::string& fehler);

// Whether the first bytes of a file are those of a zip archive.
bool IstZipKennung(std::string_view anfang);
