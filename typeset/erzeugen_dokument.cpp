/*
 * Builds the text in front of the music. It checks the layout's free texts before they go
 * unescaped into the preamble, and cleans the paper format into class options. It writes the class
 * line, packages, page style and chosen margins, and supplies the title lines of each piece.
 */
#include "typeset/erzeugen_dokument.h"

#include "platform/cp850.h"
#include "platform/textfeld.h"
#include "typeset/erzeugen_text.h"

#include <string_view>

namespace {

// Only the first occurrence is removed.
void EntferneErstes(std::string& text, std::string_view teil) {
    if (auto stelle = text.find(teil); stelle != std::string::npos) text.erase(stelle, teil.size());
}

// The old dialogs offered "german" and a bare "a4"; today's LaTeX knows neither as a class
// option.
std::string BereinigtesFormat(std::string format) {
    // An empty format means A4. Example: "german,a4" becomes ",a4", then ",a4paper", then
    // "a4paper" once its leading comma is dropped. "a4paper" itself stays as it is, because its
    // "a4" is followed by a letter.
    if (format.empty()) return "a4paper";
    EntferneErstes(format, "german");
    if (auto a4 = format.find("a4"); a4 != std::string::npos) {
        const std::size_t danach = a4 + 2;
        if (danach == format.size() || format[danach] == ' ' || format[danach] == ',')
            format.insert(danach, "paper");
    }
    // Only the first doubled comma is collapsed, such as the one a removed "german" in the middle
    // leaves.
    if (auto doppelt = format.find(",,"); doppelt != std::string::npos) format.erase(doppelt, 1);
    if (!format.empty() && format.back() == ',') format.pop_back();
    if (!format.empty() && format.front() == ',') format.erase(0, 1);
    return format;
}

bool IstBuchstabeOderZiffer(unsigned char zeichen) {
    return (zeichen >= 'a' && zeichen <= 'z') || (zeichen >= 'A' && zeichen <= 'Z') ||
           (zeichen >= '0' && zeichen <= '9');
}

bool IstOptionsZeichen(unsigned char zeichen) {
    return IstBuchstabeOderZiffer(zeichen) ||
           std::string_view(",.=- ").find(zeichen) != std::string_view::npos;
}

// The first character of `text` that `erlaubt` refuses, as the message names it.
std::string Fremdes(const std::string& text, bool (*erlaubt)(unsigned char)) {
    for (const unsigned char zeichen : text) {
        if (erlaubt(zeichen)) continue;
        // Bytes of 0x80 and above fail both tests and are named after conversion from CP850. An
        // empty text passes.
        if (zeichen < 0x20 || zeichen == 0x7f) return "ein Steuerzeichen";
        return "das Zeichen „" + AusCp850(std::string(1, static_cast<char>(zeichen))) + "“";
    }
    return {};
}

} // namespace

std::string LayoutFehler(const LAYOUT& layout) {
    const struct {
        const char* feld;
        std::string text;
        bool (*erlaubt)(unsigned char);
        const char* zulaessig;
    } felder[] = {
        {"Format:", HoleTextfeld(layout.format), IstOptionsZeichen,
         "Buchstaben, Ziffern, Leerzeichen und die Zeichen , . = -"},
        {"Stil:", HoleTextfeld(layout.stil), IstBuchstabeOderZiffer, "Buchstaben und Ziffern"},
        {"Seitennummern:", HoleTextfeld(layout.seitenStil), IstBuchstabeOderZiffer,
         "Buchstaben und Ziffern"},
    };
    // Fields are checked in this order and only the first refused character is reported.
    for (const auto& feld : felder)
        if (const std::string fremd = Fremdes(feld.text, feld.erlaubt); !fremd.empty())
            return std::string("Das Layout-Feld „") + feld.feld + "“ enthält " + fremd +
                   ", das dort nicht stehen darf. Es wurde keine TeX-Datei "
                   "geschrieben.\n\nErlaubt sind dort nur " +
                   feld.zulaessig + ".";
    return {};
}

std::string KlassenOptionen(const LAYOUT& layout) {
    std::string optionen = BereinigtesFormat(HoleTextfeld(layout.format));
    // Values other than 1 and 2 add no size option, leaving the class default.
    if (layout.schriftGroesse == 1) optionen += ",11pt";
    if (layout.schriftGroesse == 2) optionen += ",12pt";
    return optionen;
}

std::string Praeambel(const LAYOUT& layout) {
    std::string stil = HoleTextfeld(layout.stil);
    if (stil.empty()) stil = "article";
    // LaTeX passes over the first line; plain pdfTeX (the fast PDF profile) reads from it what
    // the document takes from LaTeX, so that both set the same file alike.
    std::string text = std::string(plainTeXZeile) + "\n\\documentclass[" + KlassenOptionen(layout) +
                       "]{" + stil + "}\n\n";
    text += "\\usepackage{mv_musix}\n";
    text += "\\usepackage[cp850]{inputenc}\n\n";
    text += "\\pagestyle{" + HoleTextfeld(layout.seitenStil) + "}\n\n";
    const std::pair<const char*, int32_t> raender[] = {
        {"\\oddsidemargin", layout.randGerade}, {"\\evensidemargin", layout.randUngerade},
        {"\\textwidth", layout.textbreite},     {"\\topmargin", layout.obererRand},
        {"\\headheight", layout.kopfhoehe},     {"\\headsep", layout.kopfAbstand},
        {"\\topskip", layout.ersteZeile},       {"\\textheight", layout.texthoehe},
        {"\\footskip", layout.fussAbstand}};
    // Bit i of randAn switches on raender[i], so the array order fixes which bit means which
    // length. Bit 2 with textbreite 160 writes "\textwidth160mm". Bit 7, \textheight, is the one
    // TextHoehe reads.
    for (std::size_t bit = 0; bit < std::size(raender); ++bit)
        if (layout.randAn & (1u << bit))
            text += raender[bit].first + std::to_string(raender[bit].second) + "mm \n";
    if (layout.randAn != 0) text += "\n";
    return text + "\\begin{document}\n\n";
}

std::string Stueckkopf(const STUECK& stueck) {
    // The empty rule gives \hfill something to push against, so the composer stands at the right
    // margin. \nopagebreak keeps the header with the music that follows.
    return "\\centerline{\\Large\\bf " + TeXText(HoleTextfeld(stueck.titel)) +
           "}\n\n \\rule{0cm}{0cm}\\hfill{" + TeXText(HoleTextfeld(stueck.komponist)) +
           "}\n\\nopagebreak\n\n";
}
