/*
 * Carries out the typesetting commands of the main window: ClientWndProcTeX maps each command
 * number to one of the handlers in the anonymous namespace. Each handler builds an output request
 * for the score and shows the dialog for its step. On confirmation it either starts the program
 * for that single step or runs generation and the three typesetting runs as one chain behind a
 * progress dialog. The program settings are read from the ini records each time a handler needs
 * them, and dialog values are kept in GemerkteTeXWerte. When a step finishes, a message naming the
 * file it made goes into the main window's status line.
 */
#include "typeset/ui/texbefehle.h"

#include "model/mvf.h"
#include "platform/meldung.h"
#include "platform/textfeld.h"
#include "platform/ui/qt_fenster.h"
#include "settings/inirecords.h"
#include "settings/layout_records.h"
#include "tools/werkzeug.h"
#include "typeset/erzeugen_dokument.h"
#include "typeset/tex.h"
#include "typeset/tex_job.h"
#include "typeset/ui/ansehendialog.h"
#include "typeset/ui/druckendialog.h"
#include "typeset/ui/erzeugendialog.h"
#include "typeset/ui/graphikdialog.h"
#include "typeset/ui/kettendialog.h"
#include "typeset/ui/setzendialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

#include <functional>
#include <memory>

namespace {

// The function-local static starts as ErzeugeMitFortschritt on first use and is replaced by
// SetzeTeXErzeuger; every command that generates calls through it.
TEXERZEUGER& Erzeuger() {
    static TEXERZEUGER erzeuger = ErzeugeMitFortschritt;
    return erzeuger;
}

// A fresh request for the score with only the score and the window set; its other fields keep the
// value-initialized defaults of AUSGABE.
std::unique_ptr<AUSGABE> Anfrage(QWidget* fenster, MVF& partitur) {
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->fenster = AlsFenster(fenster);
    return ausgabe;
}

MUSICTEX LiesMusicTeX(QWidget* fenster) {
    // Defaults first, then HoleIniMusicTeX reads the stored settings over them.
    MUSICTEX musicTeX = StandardMusicTeX();
    HoleIniMusicTeX(AlsFenster(fenster), musicTeX);
    return musicTeX;
}

// The remembered values with the paper of the score, so that a graphic export shows the
// whole page as it is printed.
TEXWERTE WerteFuer(QWidget* fenster, const MVF& partitur) {
    TEXWERTE werte = GemerkteTeXWerte();
    LAYOUT layout = partitur.HoleStueck().layout;
    // A score that uses the standard layout takes the layout from the ini over the defaults, not
    // the layout stored in the score.
    if (partitur.HoleStueck().standardLayout) {
        layout = StandardLayout();
        HoleIniLayout(AlsFenster(fenster), layout);
    }
    werte.graphik.papier = PapierAusKlassenOptionen(KlassenOptionen(layout));
    return werte;
}

// The programs write into a terminal or only into a log: the main window's status line says
// when a step is done and what it made.
void ZeigeStatus(QWidget* fenster, const QString& text) {
    // window() walks up to the top-level window; if that is not a QMainWindow, or there is no
    // window at all, no message is shown.
    if (auto* haupt = qobject_cast<QMainWindow*>(fenster ? fenster->window() : nullptr))
        haupt->statusBar()->showMessage(text);
}

std::function<void()> StatusBeiErfolg(QWidget* fenster, const QString& text) {
    // QPointer becomes null if the window is destroyed before the program ends, and the message is
    // then dropped instead of reaching a deleted widget.
    return [ziel = QPointer<QWidget>(fenster), text] {
        if (ziel) ZeigeStatus(ziel, text);
    };
}

// For example, "PDF exportieren" with "/noten/Lied.pdf" gives "PDF exportieren fertig: Lied.pdf".
QString Fertig(const std::string& was, const std::string& datei) {
    return QString::fromStdString(was) +
           " fertig: " + QFileInfo(QString::fromStdString(datei)).fileName();
}

// What the last step of an output makes; the viewer and the printer work on the typeset file.
std::string ZielDatei(AUSGABEZIEL ziel, const TEXWERTE& werte, const std::string& basis,
                      const MUSICTEX& musicTeX) {
    const PROG_PAR& programm = musicTeX.programme[programmGraphik];
    // Screen and printer work on basis.dvi. A graphic export with no graphic file named, through a
    // program that is no TeX run, also ends at the .dvi; otherwise GraphikZiel names the file.
    if (ziel != AUSGABEZIEL::Graphikdatei) return basis + ".dvi";
    if (werte.graphik.graphikDatei.empty() && !IstTeXLauf(programm)) return basis + ".dvi";
    return GraphikZiel(programm, werte.graphik, basis);
}

TEXSTART Einzeln(QWidget* fenster, const MUSICTEX& musicTeX) {
    return TEXSTART{AlsFenster(fenster), musicTeX, nullptr, STARTWEISE::Sitzung};
}

// A null request means the selection was cancelled. When the dialog is cancelled or generation
// fails, nothing is shown.
void Erzeugen(QWidget* fenster, MVF& partitur, bool ausDemBaum) {
    auto ausgabe = AusgabeAuswahl(AlsFenster(fenster), partitur, ausDemBaum);
    if (!ausgabe) return;
    ERZEUGENDIALOG dialog(fenster, *ausgabe, GemerkteTeXWerte().erzeugen);
    if (dialog.exec() != QDialog::Accepted || !Erzeuger()(*ausgabe)) return;
    const std::string basis = Basispfad(*ausgabe);
    // With ausgabeArt 0 the message names the parts made from the base name; otherwise it names
    // the single .TeX file.
    ZeigeStatus(fenster, ausgabe->ausgabeArt == 0
                             ? "MusiXTeX Erzeugen fertig: Einzelstimmen zu " +
                                   QFileInfo(QString::fromStdString(basis)).fileName()
                             : Fertig("MusiXTeX Erzeugen", basis + ".TeX"));
}

void Editieren(QWidget* fenster, MVF& partitur) {
    const MUSICTEX musicTeX = LiesMusicTeX(fenster);
    // The editor opens the score's output name; BerichteFehlschlag reports a failed start under
    // the name "Editor".
    BerichteFehlschlag(StarteEditor(Einzeln(fenster, musicTeX), partitur.HoleAusgabeName()),
                       AlsFenster(fenster), "Editor");
}

// The base path is read after exec, because confirming may store an edited name in the score, and
// Basis then returns that name.
void Setzen(QWidget* fenster, MVF& partitur, int lauf) {
    auto ausgabe = Anfrage(fenster, partitur);
    SETZENDIALOG dialog(fenster, *ausgabe, lauf);
    if (dialog.exec() != QDialog::Accepted) return;
    const MUSICTEX musicTeX = LiesMusicTeX(fenster);
    const std::string basis = dialog.Basis();
    const PROGRAMM programm = StarteSatzlauf(Einzeln(fenster, musicTeX), lauf, basis);
    // On success the status names the run's result: run 2 (MusiXflx) makes .mx2, runs 1 and 3 make
    // .dvi.
    BerichteFehlschlag(programm, AlsFenster(fenster), SatzlaufName(lauf),
                       StatusBeiErfolg(fenster, Fertig(SatzlaufName(lauf),
                                                       basis + (lauf == 2 ? ".mx2" : ".dvi"))));
}

// Shows the dialog of the last step; true when it was confirmed.
bool ZielDialog(QWidget* fenster, AUSGABE& ausgabe, const MUSICTEX& musicTeX, AUSGABEZIEL ziel) {
    // Each dialog gets the remembered values of its own target, so confirming it updates what
    // WerteFuer later reads.
    TEXWERTE& werte = GemerkteTeXWerte();
    const auto& programme = musicTeX.programme;
    // The dialog is held through the base type, so one exec call serves every target.
    std::unique_ptr<TEXDIALOG> dialog;
    switch (ziel) {
    case AUSGABEZIEL::Bildschirm:
        dialog = std::make_unique<ANSEHENDIALOG>(fenster, ausgabe, werte.ansehen,
                                                 programme[programmAnsehen]);
        break;
    case AUSGABEZIEL::Drucker:
        dialog = std::make_unique<DRUCKENDIALOG>(fenster, ausgabe, werte.drucken,
                                                 programme[programmDrucker1],
                                                 programme[programmDrucker2]);
        break;
    case AUSGABEZIEL::Graphikdatei:
        dialog = std::make_unique<GRAPHIKDIALOG>(fenster, ausgabe, werte.graphik,
                                                 programme[programmGraphik]);
        break;
    }
    return dialog->exec() == QDialog::Accepted;
}

// Runs one program on files that are already typeset; nothing is generated first.
void Einzelschritt(QWidget* fenster, MVF& partitur, AUSGABEZIEL ziel) {
    auto ausgabe = Anfrage(fenster, partitur);
    const MUSICTEX musicTeX = LiesMusicTeX(fenster);
    if (!ZielDialog(fenster, *ausgabe, musicTeX, ziel)) return;
    const TEXSTART start = Einzeln(fenster, musicTeX);
    // Read after the dialog, so the values just confirmed are used, with the paper taken from the
    // score's layout.
    const TEXWERTE werte = WerteFuer(fenster, partitur);
    const std::string basis = Basispfad(*ausgabe);
    PROGRAMM programm = 0;
    switch (ziel) {
    case AUSGABEZIEL::Bildschirm:
        programm = StarteAnsehen(start, werte.ansehen, basis);
        break;
    case AUSGABEZIEL::Drucker:
        programm = StarteDrucken(start, werte.drucken, basis);
        break;
    case AUSGABEZIEL::Graphikdatei:
        programm = StarteGraphikExport(start, werte.graphik, basis);
        break;
    }
    // The viewer ends when the user closes it; that is no news.
    std::function<void()> beiErfolg;
    if (ziel != AUSGABEZIEL::Bildschirm)
        beiErfolg = StatusBeiErfolg(
            fenster, Fertig(ZielName(ziel), ZielDatei(ziel, werte, basis, musicTeX)));
    // A graphic export also has to pass GraphikExportBeendet before the message shows. The lambda
    // holds its own copies of the values and the base path, because it runs after this function
    // has returned.
    if (ziel == AUSGABEZIEL::Graphikdatei)
        beiErfolg = [zeige = std::move(beiErfolg), graphik = musicTeX.programme[programmGraphik],
                     werte, basis, besitzer = AlsFenster(fenster)] {
            if (GraphikExportBeendet(besitzer, graphik, werte.graphik, basis)) zeige();
        };
    BerichteFehlschlag(programm, AlsFenster(fenster), ZielName(ziel), std::move(beiErfolg));
}

// Generates the whole score of the request and runs it through LaTeX, MusiXflx and LaTeX into
// `ziel`, one program after the other, behind the chain's progress dialog. True when the
// chain came to its end.
bool KetteLaeuft(QWidget* fenster, AUSGABE& ausgabe, const MUSICTEX& musicTeX, AUSGABEZIEL ziel,
                 const TEXWERTE& werte, const QString& titel) {
    // Forces the single-file generation, the case Erzeugen reports as one .TeX file; the uniform
    // setting comes from the remembered values, and anhaengen is cleared.
    ausgabe.ausgabeArt = 1;
    ausgabe.einheitlich = GemerkteTeXWerte().erzeugen.einheitlich;
    ausgabe.anhaengen = 0;
    // The generation lambda captures the request by reference; the chain and its dialog end inside
    // this function, before the request does.
    AUSGABEKETTE kette(
        AlsFenster(fenster), [&] { return Erzeuger()(ausgabe); },
        AusgabeSchritte(AlsFenster(fenster), musicTeX, Basispfad(ausgabe), ziel, werte));
    KETTENDIALOG dialog(fenster, titel, kette);
    return dialog.exec() == QDialog::Accepted;
}

// The same request serves the target dialog, the chain and the final message, so a base path
// confirmed in the dialog names the result.
void Ausgabe(QWidget* fenster, MVF& partitur, AUSGABEZIEL ziel, bool ausDemBaum) {
    auto ausgabe = AusgabeAuswahl(AlsFenster(fenster), partitur, ausDemBaum);
    if (!ausgabe) return;
    const MUSICTEX musicTeX = LiesMusicTeX(fenster);
    if (!ZielDialog(fenster, *ausgabe, musicTeX, ziel)) return;
    const TEXWERTE werte = WerteFuer(fenster, partitur);
    if (KetteLaeuft(fenster, *ausgabe, musicTeX, ziel, werte,
                    QString("Ausgabe - ") + ZielName(ziel)))
        ZeigeStatus(fenster,
                    Fertig(ZielName(ziel), ZielDatei(ziel, werte, Basispfad(*ausgabe), musicTeX)));
}

// NAME.pdf beside the score; a score never saved has no place yet and takes the scores folder,
// where saving it would put it.
std::string PdfDatei(QWidget* fenster, const MVF& partitur) {
    // A score with a standard file name keeps its file name but moves to the scores folder set in
    // the ini.
    QFileInfo datei(QString::fromStdString(partitur.HoleDateiName()));
    if (partitur.StandardDateiName()) {
        VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
        HoleIniVerzeichnisse(AlsFenster(fenster), verzeichnisse);
        datei = QFileInfo(QDir(QString::fromStdString(HoleTextfeld(verzeichnisse.notenPfad))),
                          datei.fileName());
    }
    // completeBaseName drops only the last suffix, so "/noten/Lied.v2.mvf" gives
    // "/noten/Lied.v2.pdf".
    return (datei.absolutePath() + "/" + datei.completeBaseName() + ".pdf").toStdString();
}

// The whole score typeset into one PDF with the paper of its layout, through the output chain
// and its progress dialog, whatever graphic program the options name.
void PdfExportieren(QWidget* fenster, MVF& partitur) {
    auto ausgabe = AusgabeAuswahl(AlsFenster(fenster), partitur, false);
    if (!ausgabe) return;
    const MUSICTEX musicTeX = LiesMusicTeX(fenster);
    TEXWERTE werte = WerteFuer(fenster, partitur);
    // werte is a local copy, so these overrides never change the remembered graphic values.
    werte.graphik.seite = 0; // every page
    werte.graphik.orientierung = 0;
    werte.graphik.typ = GRAPHIKTYP::PDF;
    // Options stored for an earlier graphic export do not carry over into the PDF.
    werte.graphik.optionen.clear();
    werte.graphik.graphikDatei = PdfDatei(fenster, partitur);
    if (KetteLaeuft(fenster, *ausgabe, musicTeX, AUSGABEZIEL::Graphikdatei, werte,
                    "PDF exportieren"))
        ZeigeStatus(fenster, Fertig("PDF exportieren", werte.graphik.graphikDatei));
}

} // namespace

// An empty function fails the bool test and puts ErzeugeMitFortschritt back.
void SetzeTeXErzeuger(TEXERZEUGER erzeuger) {
    Erzeuger() = erzeuger ? std::move(erzeuger) : ErzeugeMitFortschritt;
}

// Returns true for every command it knows, even when the user cancels its dialog. The numbers here
// have to match teXBefehle. In each pair with a four-digit number, that number sets ausDemBaum,
// and both numbers of a pair run the same handler.
bool ClientWndProcTeX(FENSTER hauptfenster, int befehl, MVF& partitur) {
    QWidget* fenster = AlsWidget(hauptfenster);
    switch (befehl) {
    case 163:
        Editieren(fenster, partitur);
        return true;
    case 165:
    case 166:
        Setzen(fenster, partitur, 1);
        return true;
    case 167:
    case 168:
        Setzen(fenster, partitur, 2);
        return true;
    case 169:
    case 170:
        Setzen(fenster, partitur, 3);
        return true;
    case 171:
        Einzelschritt(fenster, partitur, AUSGABEZIEL::Bildschirm);
        return true;
    case 172:
        Einzelschritt(fenster, partitur, AUSGABEZIEL::Drucker);
        return true;
    case 173:
        Einzelschritt(fenster, partitur, AUSGABEZIEL::Graphikdatei);
        return true;
    case 161:
    case 1040:
        Erzeugen(fenster, partitur, befehl == 1040);
        return true;
    case 137:
    case 1036:
        Ausgabe(fenster, partitur, AUSGABEZIEL::Bildschirm, befehl == 1036);
        return true;
    case 138:
    case 1037:
        Ausgabe(fenster, partitur, AUSGABEZIEL::Drucker, befehl == 1037);
        return true;
    case 139:
    case 1038:
        Ausgabe(fenster, partitur, AUSGABEZIEL::Graphikdatei, befehl == 1038);
        return true;
    case pdfExportBefehl:
        PdfExportieren(fenster, partitur);
        return true;
    }
    return false;
}
