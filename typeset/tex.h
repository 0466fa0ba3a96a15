#pragma once

#include "model/ausgabe.h"
#include "platform/fenster.h"
#include "platform/programmstart.h"
#include "settings/texoptio_records.h"
#include "typeset/ausgabekette.h"
#include "typeset/dvioptionen.h"

#include <functional>
#include <string>
#include <vector>

// What the typesetting dialogs remember for the whole run of the program. A page 0 is none.
struct ERZEUGEN_WERTE {
    bool partitur = true;
    bool einheitlich = false;
    bool anhaengen = false;
};
struct ANSEHEN_WERTE {
    int ersteSeite = 0;
    int letzteSeite = 0;
    int orientierung = 0;
};
struct DRUCKEN_WERTE {
    int exemplare = 1;
    int ersteSeite = 0;
    int letzteSeite = 0;
    SEITENWAHL seiten = SEITENWAHL::Alle;
    int orientierung = 0;
    int drucker = 1; // 1 or 2
};
struct GRAPHIK_WERTE {
    int seite = 1;
    int orientierung = 0;
    GRAPHIKTYP typ = GRAPHIKTYP::PCX;
    std::string optionen;
    std::string graphikDatei;
    bool graphikDateiGesetzt = false; // set to the base path when the dialog first opens
    PAPIER papier; // not remembered: the paper of the score at hand, for whole pages
};
struct TEXWERTE {
    ERZEUGEN_WERTE erzeugen;
    ANSEHEN_WERTE ansehen;
    DRUCKEN_WERTE drucken;
    GRAPHIK_WERTE graphik;
};
TEXWERTE& GemerkteTeXWerte();

// The base path of the generated files: the request's own name, else the score's.
std::string Basispfad(const AUSGABE& ausgabe);

// What every start of a typesetting program needs besides its own choices.
struct TEXSTART {
    FENSTER fenster = nullptr;
    const MUSICTEX& musicTeX;
    PROGRAMMENDE* benachrichtigen = nullptr;
    STARTWEISE weise = STARTWEISE::Sitzung;
};

// Runs 1 and 3 start LaTeX, run 2 MusiXflx, in the folder of `basis` with its name. Run 1
// first removes what MusiXflx left of an earlier pass (".mx1", ".mx2"). A name TeX cannot
// read as a file name starts nothing: the message says why.
PROGRAMM StarteSatzlauf(const TEXSTART& start, int lauf, const std::string& basis);
// The first pass by the graphic export's pdfTeX in place of LaTeX: it writes no PDF, only
// what MusiXflx reads; the same removal of what MusiXflx left before and the same check of
// the name as run 1.
PROGRAMM StarteEntwurf(const TEXSTART& start, const std::string& basis);
PROGRAMM StarteAnsehen(const TEXSTART& start, const ANSEHEN_WERTE& werte, const std::string& datei);
PROGRAMM StarteDrucken(const TEXSTART& start, const DRUCKEN_WERTE& werte, const std::string& datei);
PROGRAMM StarteGraphikExport(const TEXSTART& start, const GRAPHIK_WERTE& werte,
                             const std::string& basis);
// Whether the graphic export is pdfTeX: it typesets basis + ".TeX" once more, in its folder
// as the typesetting runs do, and writes basis + ".pdf" of the whole document.
bool IstTeXLauf(const PROG_PAR& graphik);
// The file the graphic export makes: the graphic file (the base path when none is named)
// with the extension of its type.
std::string GraphikZiel(const PROG_PAR& graphik, const GRAPHIK_WERTE& werte,
                        const std::string& basis);
// What follows a graphic export that ended well: pdfTeX's PDF is moved to the graphic file
// the user named. False after the message that tells why it could not be.
bool GraphikExportBeendet(FENSTER fenster, const PROG_PAR& graphik, const GRAPHIK_WERTE& werte,
                          const std::string& basis);
// Opens basis + ".TeX" in the editor profile; message 502 when the file is not there.
PROGRAMM StarteEditor(const TEXSTART& start, const std::string& basis);

// The graphic export as it is started: a copy of the profile whose parameter line begins
// with the file type's switch, the options and the file argument.
struct GRAPHIKAUFRUF {
    PROG_PAR programm;
    std::string zusatz;
    std::string datei;
};
GRAPHIKAUFRUF BaueGraphikAufruf(const PROG_PAR& profil, const GRAPHIK_WERTE& werte,
                                const std::string& basis);
// The graphic file types offered with a profile: PDF first, which TeX Live's converter writes
// whatever program the profile names, then those the profile's program writes.
std::vector<GRAPHIKTYP> AngeboteneGraphikTypen(const PROG_PAR& profil);
// The program that writes `typ`: the profile's, or TeX Live's PDF converter for a PDF the
// profile's program cannot write.
PROG_PAR GraphikProgramm(const PROG_PAR& profil, GRAPHIKTYP typ);
// The graphic file type used: the remembered one when it is offered, else the first offered.
GRAPHIKTYP WaehleGraphikTyp(const PROG_PAR& profil, GRAPHIKTYP gemerkt);

// Whether a started program failed: it crashed, was ended, or gave an exit status.
bool ProgrammGescheitert(const PROGRAMMERGEBNIS& ergebnis);
// The message about a failed program `was`, with the last lines of its log.
std::string ProgrammFehlerText(const std::string& was, const PROGRAMMERGEBNIS& ergebnis);

// For programs started one by one from the dialogs, which nobody waits for: when
// `programm` fails and its log can tell why, the failure is shown with `fenster` as owner;
// when it succeeds, `beiErfolg` runs, so that the user learns it even without a terminal.
void BerichteFehlschlag(PROGRAMM programm, FENSTER fenster, const std::string& was,
                        std::function<void()> beiErfolg = {});

enum class AUSGABEZIEL { Bildschirm, Drucker, Graphikdatei };

// The names the user sees for the typesetting runs ("1. LaTeX") and the last steps.
std::string SatzlaufName(int lauf);
const char* ZielName(AUSGABEZIEL ziel);

// The steps of the output chain after the generation: LaTeX, MusiXflx, LaTeX, then the
// viewer, the printer or the graphic export with the remembered choices; a graphic export by
// pdfTeX runs that program in draft mode, MusiXflx, then the export. Every program runs
// logged, so that a failure can be shown with its log.
std::vector<KETTENSCHRITT> AusgabeSchritte(FENSTER fenster, const MUSICTEX& musicTeX,
                                           const std::string& basis, AUSGABEZIEL ziel,
                                           const TEXWERTE& werte);
