#pragma once

#include <QByteArray>

#include <optional>
#include <string>

// An XML document in UTF-8: one in UTF-16 or UTF-32 (told by its first bytes) or declared in
// another encoding is converted. Nothing, with the reason in `fehler` (German), for an encoding
// that cannot be read.
std::optional<QByteArray> AlsUtf8(const QByteArray& xml, std::string& fehler);
