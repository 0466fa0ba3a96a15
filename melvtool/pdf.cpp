#include "melvtool/befehle.h"
#include "melvtool/texauftrag.h"
#include "platform/ausgabedatei.h"
#include "platform/textfeld.h"
#include "settings/texoptio.h"
#include "typeset/ausgabekette.h"
#include "typeset/dvioptionen.h"
#include "typeset/tex.h"

#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <cstdio>

namespace {

// The TeX Live programs with pdfTeX writing the PDF as graphic export, whatever the profile
// holds: a command line should give the same result on every machine with TeX Live, and
// plain pdfTeX on both passes saves loading LaTeX's format, LaTeX's last run and the DVI
// converter.
MUSICTEX PdfProgramme() {
    MUSICTEX musicTeX = StandardMusicTeX();
    SetzeUtf8Textfeld(musicTeX.umgebungsDatei, "");
    PROG_PAR& graphik = musicTeX.programme[programmGraphik];
    const auto profile = HoleProgrammProfile(artGraphik);
    for (std::size_t i = 0; i < profile.size(); ++i) {
        graphik.profilNummer = static_cast<uint16_t>(i);
        SetzeTeXProgramme(graphik, StandardVerzeichnisse());
        if (IstTeXLauf(graphik)) break;
    }
    return musicTeX;
}

int Pdf(const std::vector<std::string>& argumente) {
    auto auftrag = LiesTeXAuftrag(argumente);
    if (!auftrag) {
        std::fprintf(stderr, "Aufruf: melvtool pdf DATEI [-o AUSGABE.pdf] [--einzelstimmen] "
                             "[--anhaengen] [--einheitlich]\n");
        return 2;
    }
    // "-o NAME.pdf" names the PDF itself; the TeX files beside it take its base name.
    if (QString::fromStdString(auftrag->basis).endsWith(".pdf", Qt::CaseInsensitive))
        auftrag->basis.resize(auftrag->basis.size() - 4);
    const std::string basis = TeXBasis(*auftrag);
    TEXWERTE werte;
    werte.graphik.seite = 0; // every page
    werte.graphik.typ = GRAPHIKTYP::PDF;
    werte.graphik.graphikDatei = basis + ".pdf";
    if (!AusgabeErlaubt(nullptr, werte.graphik.graphikDatei)) return 1;

    AUSGABEKETTE kette(
        nullptr, [&] { return ErzeugeTeXDatei(*auftrag); },
        AusgabeSchritte(nullptr, PdfProgramme(), basis, AUSGABEZIEL::Graphikdatei, werte));
    QEventLoop schleife;
    kette.beiEnde = [&](KETTENSTAND) { schleife.quit(); };
    QTimer::singleShot(0, [&] { kette.Starte(); });
    schleife.exec();
    if (kette.Stand() != KETTENSTAND::Fertig) return 1;
    std::printf("%s\n", werte.graphik.graphikDatei.c_str());
    return 0;
}

BEFEHLS_EINTRAG
eintrag({"pdf", "pdf DATEI [-o AUSGABE.pdf] [--einzelstimmen] [--anhaengen] [--einheitlich]",
         "setzt die Partitur wie tex, dann mit pdfTeX, MusiXflx und pdfTeX "
         "zur PDF-Datei AUSGABE.pdf, und nennt sie; bei einem Fehler "
         "zeigt es das Ende des Protokolls",
         &Pdf});

} // namespace
