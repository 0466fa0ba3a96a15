#pragma once

#include <QSaveFile>

#include <optional>
#include <string>
#include <string_view>

// The generated LaTeX file. It is written beside its target and takes the target's place only
// when closed, so that a failed run never leaves an earlier file half overwritten.
class TEXDATEI {
public:
    // False when the file cannot be created.
    bool Oeffne(const std::string& name);
    TEXDATEI& operator<<(std::string_view text);
    // False when anything could not be written; the target is then left as it was.
    bool Schliesse();

private:
    void Leere();

    QSaveFile datei;
    std::string puffer;
};

// The text of an existing LaTeX file up to, not including, the first line that ends the
// document; nothing when the file cannot be read.
std::optional<std::string> LiesBisDokumentende(const std::string& name);
