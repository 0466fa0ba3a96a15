/*
 * Checks the file-name part of a base path for sequences and characters that TeX would not read as
 * a plain name. When one is found, it builds the German message that names the first such thing.
 */
#include "typeset/texname.h"

namespace {

// What in `name` TeX would not read as a plain file name, as the message names it.
std::string Stoerendes(const std::string& name) {
    // The two sequences are tested before single characters, so "a\b^^" reports "^^" rather than
    // the backslash.
    for (const char* folge : {"^^", "  "})
        if (name.find(folge) != std::string::npos)
            return folge[0] == ' ' ? "zwei Leerzeichen hintereinander" : "„^^“";
    for (const unsigned char zeichen : name) {
        if (zeichen < 0x20 || zeichen == 0x7f) return "ein Steuerzeichen";
        if (zeichen == '\\' || zeichen == '%' || zeichen == '"' || zeichen == '~')
            return std::string("das Zeichen „") + static_cast<char>(zeichen) + "“";
    }
    return {};
}

} // namespace

std::string TeXNamensFehler(const std::string& basis) {
    // find_last_of gives npos when there is no slash, and npos + 1 wraps to 0, so the whole string
    // is kept; "/noten/a b" gives "a b".
    const std::string name = basis.substr(basis.find_last_of('/') + 1);
    const std::string stoerend = Stoerendes(name);
    if (stoerend.empty()) return {};
    return "Der Dateiname „" + name + ".TeX“ enthält " + stoerend +
           " und kann TeX deshalb nicht übergeben werden; es wurde kein Programm gestartet.\n\n"
           "Bitte wählen Sie einen Dateinamen ohne \\ % \" ~ ^^, ohne Steuerzeichen und ohne "
           "doppelte Leerzeichen.";
}
