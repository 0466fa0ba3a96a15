/*
 * Adapts the print and export options to the DVI program the user named. HoleDviWerkzeug tells the
 * tool kind from the program's file name, and HoleDviFaehigkeiten and GraphikTypen say what that
 * kind offers. DviOptionen turns a DVIWAHL (copies, page range, odd or even pages, orientation,
 * paper) into that program's switches. Each switch starts with a space so it can be appended, and
 * the result is empty when nothing is asked. PapierAusKlassenOptionen reads the paper size from
 * the document class options, and AlsArgument quotes a text for a shell command line.
 */
#include "typeset/dvioptionen.h"

#include "platform/pfadteile.h"
#include "platform/textfeld.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace {

std::string Kleinbuchstaben(std::string text) {
    // The cast to unsigned char keeps bytes above 127 valid input for tolower.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Zahl(int wert) {
    return std::to_string(wert);
}

// Page ranges as dvisvgm and dvipdfmx write them: "2-5", "2-", "-5".
std::string Bereich(const DVIWAHL& wahl) {
    // Equal bounds give a single page, so 3 and 3 give "3". With neither bound set there is no
    // range, and the caller writes no switch. Returning here also keeps two empty bounds from
    // reaching the comparison below.
    if (wahl.ersteSeite <= 0 && wahl.letzteSeite <= 0) return {};
    const std::string von = wahl.ersteSeite > 0 ? Zahl(wahl.ersteSeite) : "";
    const std::string bis = wahl.letzteSeite > 0 ? Zahl(wahl.letzteSeite) : "";
    return von == bis ? von : von + "-" + bis;
}

std::string EmTeXOptionen(const DVIWAHL& wahl) {
    std::string optionen;
    // Each switch is written only when its value asks for something: more than one copy, a page
    // bound, one kind of page, or an orientation other than 0.
    if (wahl.exemplare > 1) optionen += " /nf" + Zahl(wahl.exemplare);
    if (wahl.ersteSeite > 0) optionen += " /b" + Zahl(wahl.ersteSeite);
    if (wahl.letzteSeite > 0) optionen += " /e" + Zahl(wahl.letzteSeite);
    if (wahl.seiten == SEITENWAHL::Gerade) optionen += " /de";
    if (wahl.seiten == SEITENWAHL::Ungerade) optionen += " /do";
    // emTeX takes every orientation as its number, unlike dvips, which only knows landscape.
    if (wahl.orientierung > 0) optionen += " /tr" + Zahl(wahl.orientierung);
    return optionen;
}

// Physical page numbers ("=n"), as the dialogs count pages, not TeX's page counter.
std::string DvipsOptionen(const DVIWAHL& wahl) {
    std::string optionen;
    if (wahl.exemplare > 1) optionen += " -C " + Zahl(wahl.exemplare);
    if (wahl.ersteSeite > 0) optionen += " -p =" + Zahl(wahl.ersteSeite);
    if (wahl.letzteSeite > 0) optionen += " -l =" + Zahl(wahl.letzteSeite);
    if (wahl.seiten == SEITENWAHL::Gerade) optionen += " -B";
    if (wahl.seiten == SEITENWAHL::Ungerade) optionen += " -A";
    if (wahl.orientierung == 1) optionen += " -t landscape";
    return optionen;
}

bool PapierBekannt(const PAPIER& papier) {
    return papier.breite > 0 && papier.hoehe > 0;
}

// "210mm,297mm": the programs take the size as two TeX lengths.
std::string PapierMasse(const PAPIER& papier) {
    auto mm = [](double wert) {
        // Paper sizes are worked in rounded hundredths: 215.9 gives 21590, split into "215" and
        // "90" and written "215.9mm". 210 gives "210mm", and 184.15 gives "184.15mm".
        const long hundertstel = std::lround(wert * 100);
        std::string text = std::to_string(hundertstel / 100);
        // Adding 100 and dropping its first digit pads the hundredths to two digits, so 5
        // hundredths read ".05" and not ".5".
        std::string rest = std::to_string(100 + hundertstel % 100).substr(1);
        while (!rest.empty() && rest.back() == '0') rest.pop_back();
        return text + (rest.empty() ? "" : "." + rest) + "mm";
    };
    return mm(papier.breite) + "," + mm(papier.hoehe);
}

std::string DvipngOptionen(const DVIWAHL& wahl) {
    std::string optionen;
    if (wahl.ersteSeite > 0) optionen += " -p =" + Zahl(wahl.ersteSeite);
    if (wahl.letzteSeite > 0) optionen += " -l =" + Zahl(wahl.letzteSeite);
    // A paper size is passed only when both sides are above zero; otherwise no size switch is
    // written.
    if (PapierBekannt(wahl.papier)) optionen += " -T " + PapierMasse(wahl.papier);
    return optionen;
}

// Rotations turn clockwise; the mirror lines are those the orientation names give.
std::string DvisvgmOptionen(const DVIWAHL& wahl) {
    // The table is indexed by orientation number, in the same order as OrientierungsName's names,
    // and entry 0 adds nothing.
    static const char* const transformation[anzahlOrientierungen] = {"",
                                                                     " --rotate=90",
                                                                     " --rotate=180",
                                                                     " --rotate=270",
                                                                     " '--transform=R90 FV w/2'",
                                                                     " '--transform=FV w/2'",
                                                                     " '--transform=R90 FH h/2'",
                                                                     " '--transform=FH h/2'"};
    std::string optionen;
    const std::string bereich = Bereich(wahl);
    if (!bereich.empty()) optionen += " -p " + bereich;
    if (PapierBekannt(wahl.papier)) optionen += " --bbox=" + PapierMasse(wahl.papier);
    // Orientation numbers outside the table add no switch.
    if (wahl.orientierung > 0 && wahl.orientierung < anzahlOrientierungen)
        optionen += transformation[wahl.orientierung];
    return optionen;
}

std::string DvipdfmxOptionen(const DVIWAHL& wahl) {
    std::string optionen;
    const std::string bereich = Bereich(wahl);
    if (!bereich.empty()) optionen += " -s " + bereich;
    // without it dvipdfmx takes the paper of its own configuration, not the layout's
    if (PapierBekannt(wahl.papier)) optionen += " -p " + PapierMasse(wahl.papier);
    // Only orientation 1, landscape, has a switch here, matching the quer capabilities given for
    // dvipdfmx.
    if (wahl.orientierung == 1) optionen += " -l";
    return optionen;
}

} // namespace

PAPIER PapierAusKlassenOptionen(const std::string& klassenOptionen) {
    static const std::map<std::string, PAPIER> formate = {
        {"a4paper", {210, 297}},        {"a5paper", {148, 210}},
        {"b5paper", {176, 250}},        {"letterpaper", {215.9, 279.4}},
        {"legalpaper", {215.9, 355.6}}, {"executivepaper", {184.15, 266.7}},
    };
    // Letter paper applies when no known size appears.
    PAPIER papier = formate.at("letterpaper");
    bool quer = false;
    std::size_t anfang = 0;
    // The condition allows anfang == size, so a trailing or empty piece is still read once. The
    // last piece sets ende to size and moves anfang past it, which ends the loop. An empty option
    // string yields one empty piece and letter paper.
    while (anfang <= klassenOptionen.size()) {
        std::size_t ende = klassenOptionen.find(',', anfang);
        if (ende == std::string::npos) ende = klassenOptionen.size();
        std::string option = klassenOptionen.substr(anfang, ende - anfang);
        std::erase(option, ' ');
        // Spaces are removed and case is ignored. When several sizes appear, the last one wins.
        if (auto it = formate.find(Kleinbuchstaben(option)); it != formate.end())
            papier = it->second;
        quer = quer || Kleinbuchstaben(option) == "landscape";
        anfang = ende + 1;
    }
    // "landscape" anywhere swaps the sides, so "a4paper, landscape" gives 297 by 210.
    if (quer) std::swap(papier.breite, papier.hoehe);
    return papier;
}

DVIWERKZEUG HoleDviWerkzeug(const PROG_PAR& programm) {
    static const std::map<std::string, DVIWERKZEUG> namen = {
        {"xdvi", DVIWERKZEUG::xdvi},         {"xdvi-xaw", DVIWERKZEUG::xdvi},
        {"xdvik", DVIWERKZEUG::xdvi},        {"dvips", DVIWERKZEUG::dvips},
        {"dvipng", DVIWERKZEUG::dvipng},     {"dvigif", DVIWERKZEUG::dvipng},
        {"dvisvgm", DVIWERKZEUG::dvisvgm},   {"dvipdfmx", DVIWERKZEUG::dvipdfmx},
        {"dvipdfm", DVIWERKZEUG::dvipdfmx},  {"xdvipdfmx", DVIWERKZEUG::dvipdfmx},
        {"pdflatex", DVIWERKZEUG::pdflatex}, {"pdftex", DVIWERKZEUG::pdflatex},
    };
    std::string pfad = HoleTextfeld(programm.programm), name, ext;
    Trenne_Pfad(pfad, &name);
    name = Kleinbuchstaben(name);
    std::string ohneExt = name;
    Trenne_Extension(ohneExt, &ext);
    // Only an "exe" extension is dropped, so "DVIPS.EXE" finds dvips while "dvips.sh" is looked up
    // whole and misses.
    auto it = namen.find(ext == "exe" ? ohneExt : name);
    // Any name not in the table is taken for emTeX.
    return it == namen.end() ? DVIWERKZEUG::emTeX : it->second;
}

const char* OrientierungsName(int orientierung) {
    static const char* const namen[anzahlOrientierungen] = {"Normalformat",
                                                            "Querformat",
                                                            "180° gedreht",
                                                            "270° gedreht",
                                                            "An \\-Diagonale gespiegelt",
                                                            "Vertikal gespiegelt",
                                                            "An /-Diagonale gespiegelt",
                                                            "Horizontal gespiegelt"};
    // Out-of-range numbers give an empty name.
    return orientierung >= 0 && orientierung < anzahlOrientierungen ? namen[orientierung] : "";
}

DVIFAEHIGKEITEN HoleDviFaehigkeiten(DVIWERKZEUG werkzeug) {
    constexpr std::array<bool, anzahlOrientierungen> alle = {true, true, true, true,
                                                             true, true, true, true};
    // Array elements left out are false, so quer allows orientations 0 and 1 and normal allows
    // only 0.
    constexpr std::array<bool, anzahlOrientierungen> quer = {true, true};
    constexpr std::array<bool, anzahlOrientierungen> normal = {true};
    switch (werkzeug) {
    case DVIWERKZEUG::emTeX:
        return {true, true, true, alle};
    case DVIWERKZEUG::xdvi:
        return {false, false, false, normal};
    case DVIWERKZEUG::dvips:
        return {true, true, true, quer};
    case DVIWERKZEUG::dvipng:
        return {false, true, false, normal};
    case DVIWERKZEUG::dvisvgm:
        return {false, true, false, alle};
    case DVIWERKZEUG::dvipdfmx:
        return {false, true, false, quer};
    case DVIWERKZEUG::pdflatex:
        return {false, false, false, normal};
    }
    // Only a value outside the enumerators reaches this line, and it gets the narrowest
    // capabilities.
    return {false, false, false, normal};
}

std::string DviOptionen(DVIWERKZEUG werkzeug, const DVIWAHL& wahl) {
    switch (werkzeug) {
    case DVIWERKZEUG::emTeX:
        return EmTeXOptionen(wahl);
    case DVIWERKZEUG::xdvi:
        // xdvi takes only a start page, written "+n". The last page and the other choices are not
        // passed.
        return wahl.ersteSeite > 0 ? " +" + Zahl(wahl.ersteSeite) : "";
    case DVIWERKZEUG::dvips:
        return DvipsOptionen(wahl);
    case DVIWERKZEUG::dvipng:
        return DvipngOptionen(wahl);
    case DVIWERKZEUG::dvisvgm:
        return DvisvgmOptionen(wahl);
    case DVIWERKZEUG::dvipdfmx:
        return DvipdfmxOptionen(wahl);
    case DVIWERKZEUG::pdflatex:
        // pdflatex gets no options.
        break;
    }
    return {};
}

std::vector<GRAPHIKTYP> GraphikTypen(DVIWERKZEUG werkzeug) {
    switch (werkzeug) {
    case DVIWERKZEUG::dvipng:
        return {GRAPHIKTYP::PNG, GRAPHIKTYP::GIF};
    case DVIWERKZEUG::dvisvgm:
        return {GRAPHIKTYP::SVG};
    case DVIWERKZEUG::dvipdfmx:
    case DVIWERKZEUG::pdflatex:
        return {GRAPHIKTYP::PDF};
    case DVIWERKZEUG::dvips:
        return {GRAPHIKTYP::PS};
    case DVIWERKZEUG::emTeX:
    case DVIWERKZEUG::xdvi:
        break;
    }
    // emTeX and xdvi fall through to the PCX and BMP types.
    return {GRAPHIKTYP::PCX, GRAPHIKTYP::BMPOS2, GRAPHIKTYP::BMPWIN};
}

const char* GraphikTypName(GRAPHIKTYP typ) {
    switch (typ) {
    case GRAPHIKTYP::PCX:
        return "PCX-Datei";
    case GRAPHIKTYP::BMPOS2:
        return "BMP-OS/2 Datei";
    case GRAPHIKTYP::BMPWIN:
        return "BMP-Windows Datei";
    case GRAPHIKTYP::PNG:
        return "PNG-Datei";
    case GRAPHIKTYP::GIF:
        return "GIF-Datei";
    case GRAPHIKTYP::SVG:
        return "SVG-Datei";
    case GRAPHIKTYP::PDF:
        return "PDF-Datei";
    case GRAPHIKTYP::PS:
        return "PostScript-Datei";
    }
    return "";
}

// Returns the switch text for the types whose tool takes a format switch, with a trailing space
// before the next argument. The types that are a tool's only type get an empty text.
const char* GraphikTypSchalter(GRAPHIKTYP typ) {
    switch (typ) {
    case GRAPHIKTYP::PCX:
        return "pcx ";
    case GRAPHIKTYP::BMPOS2:
        return "bmpos2 ";
    case GRAPHIKTYP::BMPWIN:
        return "bmpwin ";
    case GRAPHIKTYP::PNG:
        return "--png ";
    case GRAPHIKTYP::GIF:
        return "--gif ";
    case GRAPHIKTYP::SVG:
    case GRAPHIKTYP::PDF:
    case GRAPHIKTYP::PS:
        break;
    }
    return "";
}

const char* GraphikTypExtension(GRAPHIKTYP typ) {
    switch (typ) {
    case GRAPHIKTYP::PNG:
        return "png";
    case GRAPHIKTYP::GIF:
        return "gif";
    case GRAPHIKTYP::SVG:
        return "svg";
    case GRAPHIKTYP::PDF:
        return "pdf";
    case GRAPHIKTYP::PS:
        return "ps";
    case GRAPHIKTYP::PCX:
    case GRAPHIKTYP::BMPOS2:
    case GRAPHIKTYP::BMPWIN:
        break;
    }
    return "";
}

std::string AlsArgument(const std::string& text) {
    // A non-empty text without blanks, quotes or backslashes goes out unchanged.
    if (!text.empty() && text.find_first_of(" \t'\"\\") == std::string::npos) return text;
    std::string zitiert = "'";
    for (char zeichen : text)
        zitiert += zeichen == '\'' ? std::string("'\\''") : std::string(1, zeichen);
    return zitiert + "'";
}
