#pragma once

#include "settings/texoptio_records.h"

#include <array>
#include <string>
#include <vector>

// The DVI programs whose switches the typesetting dialogs know, told apart by the name of
// the program. Everything else gets the emTeX switches, as the emTeX and OS/2TeX profiles
// always did. pdflatex (and pdftex, for the generated files) is no DVI program: it typesets
// the LaTeX file once more (after MusiXflx) and writes the PDF of the whole document.
enum class DVIWERKZEUG { emTeX, xdvi, dvips, dvipng, dvisvgm, dvipdfmx, pdflatex };
DVIWERKZEUG HoleDviWerkzeug(const PROG_PAR& programm);

// The eight orientations of the dialogs, numbered 0..7 as the emTeX switch /tr counts them.
constexpr int anzahlOrientierungen = 8;
const char* OrientierungsName(int orientierung);

enum class SEITENWAHL { Alle, Gerade, Ungerade };

// The paper of a document in millimetres, as its LaTeX class options choose it ("a5paper",
// "landscape", ...; no paper option: the classes' letter paper).
struct PAPIER {
    double breite = 0;
    double hoehe = 0;
};
PAPIER PapierAusKlassenOptionen(const std::string& klassenOptionen);

// What a dialog chose for a DVI program; a page 0 means none. A graphic program given the
// paper makes the image of the whole page, margins included, not just of what is printed.
struct DVIWAHL {
    int exemplare = 1;
    int ersteSeite = 0;
    int letzteSeite = 0;
    SEITENWAHL seiten = SEITENWAHL::Alle;
    int orientierung = 0;
    PAPIER papier;
};

// What a DVI program can be told; the dialogs offer nothing else.
struct DVIFAEHIGKEITEN {
    bool exemplare;
    bool letzteSeite;
    bool geradeUngerade;
    std::array<bool, anzahlOrientierungen> orientierungen;
};
DVIFAEHIGKEITEN HoleDviFaehigkeiten(DVIWERKZEUG werkzeug);

// The program's switches for a choice, each with a leading blank, in the order copies, first
// page, last page, even or odd pages, orientation. What the program cannot do is left out.
std::string DviOptionen(DVIWERKZEUG werkzeug, const DVIWAHL& wahl);

// The graphic files a program can write.
enum class GRAPHIKTYP { PCX, BMPOS2, BMPWIN, PNG, GIF, SVG, PDF, PS };
std::vector<GRAPHIKTYP> GraphikTypen(DVIWERKZEUG werkzeug);
const char* GraphikTypName(GRAPHIKTYP typ);
// What goes in front of the program's parameter line to choose the type ("pcx ", "--png ").
const char* GraphikTypSchalter(GRAPHIKTYP typ);
// The file extension of the type, without dot; empty for the emTeX types, whose drivers
// name their files themselves.
const char* GraphikTypExtension(GRAPHIKTYP typ);

// Quotes a text so that the parameter line keeps it one argument.
std::string AlsArgument(const std::string& text);
