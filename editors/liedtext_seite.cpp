/*
 * Checks characters for lyric texts, words a warning for refused ones, and decides when a page's
 * text replaces the stored one. Characters are tested against code page 850, and at most a few
 * refused characters are named in the German message.
 */
#include "editors/liedtext_seite.h"

#include "platform/cp850.h"

#include <QString>

#include <cstdio>

namespace {

// Names beyond this count are replaced by a trailing ellipsis.
constexpr size_t genannteZeichen = 8;

std::string Benenne(char32_t zeichen) {
    char nummer[16];
    std::snprintf(nummer, sizeof nummer, "U+%04X", static_cast<unsigned>(zeichen));
    // Control characters are shown by code point only, since they have no visible form.
    if (zeichen < 0x20) return nummer;
    return "„" + QString::fromUcs4(&zeichen, 1).toStdString() + "“ (" + nummer + ")";
}

} // namespace

bool InLiedtextSpeicherbar(char32_t zeichen) {
    return zeichen != 0 && Cp850Darstellbar(zeichen);
}

std::string ZeichenAbgelehntMeldung(const std::vector<char32_t>& zeichen) {
    std::string liste;
    for (size_t i = 0; i < zeichen.size() && i < genannteZeichen; ++i)
        liste += (i ? ", " : "") + Benenne(zeichen[i]);
    if (zeichen.size() > genannteZeichen) liste += ", …";
    const bool eines = zeichen.size() == 1;
    return std::string(eines ? "Das Zeichen " : "Die Zeichen ") + liste +
           (eines ? " kann" : " können") +
           " in einem Liedtext nicht gespeichert werden, denn Liedtexte enthalten nur Zeichen "
           "der Codepage 850. " +
           (eines ? "Es wurde" : "Sie wurden") + " nicht übernommen.";
}

bool UebernimmSeitenText(std::optional<std::string>& gespeichert, std::string text) {
    if (text.empty()) {
        bool hatteText = gespeichert.has_value();
        gespeichert.reset();
        return hatteText;
    }
    // An empty optional never equals a string, so a first text always counts as a change.
    if (gespeichert == text) return false;
    gespeichert = std::move(text);
    return true;
}
