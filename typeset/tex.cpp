#include "typeset/tex.h"

#include "model/mvf.h"
#include "platform/ausgabedatei.h"
#include "platform/meldung.h"
#include "platform/pfadteile.h"
#include "platform/textfeld.h"
#include "settings/texoptio.h"
#include "typeset/session.h"
#include "typeset/texname.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>
#include <utility>

namespace {

const PROG_PAR& Programm(const MUSICTEX& musicTeX, MUSICTEXPROGRAMM welches) {
    return musicTeX.programme[welches];
}

// A generated environment that has not been written yet (closing the options notebook writes
// it) has nothing to add to what the program inherits; only a user's own file must exist.
std::string UmgebungsDatei(const MUSICTEX& musicTeX) {
    std::string datei = HoleTextfeld(musicTeX.umgebungsDatei);
    if (!musicTeX.benutzerUmgebung && !QFileInfo::exists(QString::fromStdString(datei))) return {};
    return datei;
}

PROGRAMM Starte(const TEXSTART& start, const PROG_PAR& programm, const std::string& zusatz,
                const std::string& datei, bool programmVerzeichnis) {
    return TeX_Aufrufen(start.fenster, start.benachrichtigen, programm,
                        UmgebungsDatei(start.musicTeX), zusatz, datei, programmVerzeichnis,
                        start.weise);
}

// The graphic file with the extension of its type, so that the TeX Live converters write
// what the user asked for.
std::string GraphikDateiName(const std::string& datei, GRAPHIKTYP typ) {
    std::string name = datei, ordner = datei, ext;
    Trenne_Pfad(ordner, &name);
    Trenne_Extension(name, &ext);
    const std::string soll = GraphikTypExtension(typ);
    return ext.empty() && !soll.empty() ? datei + "." + soll : datei;
}

// Moves what pdfTeX wrote beside the LaTeX file to the graphic file the user named. A copy
// where the two lie on different file systems goes to a name of its own first, so that a
// full disk never leaves half a PDF under the name asked for.
bool LegePdfAb(FENSTER fenster, const std::string& von, const std::string& nach) {
    std::error_code fehler;
    if (GleicheDatei(von, nach)) return true;
    std::filesystem::rename(von, nach, fehler);
    if (fehler) {
        const std::string zwischen = nach + ".melv-neu";
        std::filesystem::copy_file(von, zwischen, std::filesystem::copy_options::overwrite_existing,
                                   fehler);
        if (!fehler) std::filesystem::rename(zwischen, nach, fehler);
        if (!fehler)
            std::filesystem::remove(von, fehler);
        else
            std::filesystem::remove(zwischen);
    }
    if (!fehler) return true;
    MeldungText(fenster,
                "Die PDF-Datei „" + von + "“ konnte nicht nach „" + nach +
                    "“ gebracht werden: " + fehler.message() + ".",
                MELDUNGSART::Fehler, KNOEPFE::Abbruch);
    return false;
}

// A name TeX cannot read as a file name starts no TeX run; the message says why.
bool TeXNameLesbar(FENSTER fenster, const std::string& basis) {
    const std::string fehler = TeXNamensFehler(basis);
    if (!fehler.empty()) MeldungText(fenster, fehler, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
    return fehler.empty();
}

// The last lines of a log; empty when it cannot be read.
std::string ProtokollEnde(const std::string& datei) {
    constexpr qint64 hoechstens = 3000;
    constexpr int zeilen = 15;
    QFile protokoll(QString::fromStdString(datei));
    if (datei.empty() || !protokoll.open(QIODevice::ReadOnly)) return {};
    if (protokoll.size() > hoechstens) protokoll.seek(protokoll.size() - hoechstens);
    QStringList teile = QString::fromUtf8(protokoll.readAll()).trimmed().split('\n');
    if (teile.size() > zeilen) teile = teile.mid(teile.size() - zeilen);
    return teile.join('\n').toStdString();
}

class EINZELENDE : public PROGRAMMENDE {
public:
    void Merke(PROGRAMM programm, FENSTER fenster, const std::string& was,
               std::function<void()> beiErfolg) {
        programme[programm] = {fenster, was, std::move(beiErfolg)};
        BeobachteProgramm(programm, this);
    }

    void ProgrammBeendet(PROGRAMM programm, const PROGRAMMERGEBNIS& ergebnis) override {
        auto it = programme.find(programm);
        if (it == programme.end()) return;
        const GEMERKT gemerkt = std::move(it->second);
        programme.erase(it);
        if (!ProgrammGescheitert(ergebnis)) {
            if (gemerkt.beiErfolg) gemerkt.beiErfolg();
            return;
        }
        // Without a log the program ran in a terminal, where the user has seen how it went.
        if (!ergebnis.protokoll.empty())
            MeldungText(gemerkt.fenster, ProgrammFehlerText(gemerkt.was, ergebnis),
                        MELDUNGSART::Fehler, KNOEPFE::Abbruch);
    }

private:
    struct GEMERKT {
        FENSTER fenster;
        std::string was;
        std::function<void()> beiErfolg;
    };
    std::map<PROGRAMM, GEMERKT> programme;
};

} // namespace

TEXWERTE& GemerkteTeXWerte() {
    static TEXWERTE werte;
    return werte;
}

std::string Basispfad(const AUSGABE& ausgabe) {
    return ausgabe.name.empty() ? ausgabe.partitur->HoleAusgabeName() : ausgabe.name;
}

PROGRAMM StarteSatzlauf(const TEXSTART& start, int lauf, const std::string& basis) {
    if (!TeXNameLesbar(start.fenster, basis)) return 0;
    if (lauf == 1)
        for (const char* ext : {".mx1", ".mx2"}) QFile::remove(QString::fromStdString(basis + ext));
    const PROG_PAR& programm =
        Programm(start.musicTeX, lauf == 2 ? programmMusiXflx : programmLaTeX);
    return Starte(start, programm, "", basis, false);
}

PROGRAMM StarteEntwurf(const TEXSTART& start, const std::string& basis) {
    if (!TeXNameLesbar(start.fenster, basis)) return 0;
    for (const char* ext : {".mx1", ".mx2"}) QFile::remove(QString::fromStdString(basis + ext));
    return Starte(start, Programm(start.musicTeX, programmGraphik), " -draftmode", basis, false);
}

PROGRAMM StarteAnsehen(const TEXSTART& start, const ANSEHEN_WERTE& werte,
                       const std::string& datei) {
    const PROG_PAR& programm = Programm(start.musicTeX, programmAnsehen);
    DVIWAHL wahl;
    wahl.ersteSeite = werte.ersteSeite;
    wahl.letzteSeite = werte.letzteSeite;
    wahl.orientierung = werte.orientierung;
    return Starte(start, programm, DviOptionen(HoleDviWerkzeug(programm), wahl), datei, true);
}

PROGRAMM StarteDrucken(const TEXSTART& start, const DRUCKEN_WERTE& werte,
                       const std::string& datei) {
    const PROG_PAR& programm =
        Programm(start.musicTeX, werte.drucker == 2 ? programmDrucker2 : programmDrucker1);
    const DVIWAHL wahl{werte.exemplare, werte.ersteSeite, werte.letzteSeite, werte.seiten,
                       werte.orientierung};
    return Starte(start, programm, DviOptionen(HoleDviWerkzeug(programm), wahl), datei, true);
}

PROGRAMM StarteGraphikExport(const TEXSTART& start, const GRAPHIK_WERTE& werte,
                             const std::string& basis) {
    if (!werte.graphikDatei.empty() && !AusgabeErlaubt(start.fenster, werte.graphikDatei)) return 0;
    const PROG_PAR& profil = Programm(start.musicTeX, programmGraphik);
    const GRAPHIKAUFRUF aufruf = BaueGraphikAufruf(profil, werte, basis);
    if (!IstTeXLauf(profil))
        return Starte(start, aufruf.programm, aufruf.zusatz, aufruf.datei, true);
    // a TeX run like the typesetting runs: beside its file, under TeX's own rules for names
    if (!AusgabeErlaubt(start.fenster, basis + ".pdf") || !TeXNameLesbar(start.fenster, basis))
        return 0;
    return Starte(start, aufruf.programm, aufruf.zusatz, aufruf.datei, false);
}

bool IstTeXLauf(const PROG_PAR& graphik) {
    return HoleDviWerkzeug(graphik) == DVIWERKZEUG::pdflatex;
}

std::string GraphikZiel(const PROG_PAR& graphik, const GRAPHIK_WERTE& werte,
                        const std::string& basis) {
    const GRAPHIKTYP typ = WaehleGraphikTyp(graphik, werte.typ);
    return GraphikDateiName(werte.graphikDatei.empty() ? basis : werte.graphikDatei, typ);
}

bool GraphikExportBeendet(FENSTER fenster, const PROG_PAR& graphik, const GRAPHIK_WERTE& werte,
                          const std::string& basis) {
    if (!IstTeXLauf(graphik)) return true;
    return LegePdfAb(fenster, basis + ".pdf", GraphikZiel(graphik, werte, basis));
}

PROGRAMM StarteEditor(const TEXSTART& start, const std::string& basis) {
    const std::string datei = basis + ".TeX";
    if (!QFile::exists(QString::fromStdString(datei))) {
        Meldung(start.fenster, 502, MELDUNGSART::Information, KNOEPFE::Ok, {datei});
        return 0;
    }
    return Starte(start, Programm(start.musicTeX, programmEditor), "", datei, true);
}

std::vector<GRAPHIKTYP> AngeboteneGraphikTypen(const PROG_PAR& profil) {
    std::vector<GRAPHIKTYP> typen{GRAPHIKTYP::PDF};
    for (GRAPHIKTYP typ : GraphikTypen(HoleDviWerkzeug(profil)))
        if (typ != GRAPHIKTYP::PDF) typen.push_back(typ);
    return typen;
}

namespace {
// The converter that makes a PDF of the DVI file the LaTeX chain wrote.
uint16_t PdfKonverter() {
    const auto profile = HoleProgrammProfile(artGraphik);
    for (std::size_t i = 0; i < profile.size(); ++i)
        if (profile[i].familie == TEXFAMILIE::TeXLive &&
            std::string_view(profile[i].programm) == "dvipdfmx")
            return static_cast<uint16_t>(i);
    return VorgabeProfil(artGraphik);
}
} // namespace

PROG_PAR GraphikProgramm(const PROG_PAR& profil, GRAPHIKTYP typ) {
    // a profile that writes PDF itself (the converter or pdfTeX) keeps its own program; the
    // others leave the PDF to the converter behind the LaTeX chain they run
    const auto eigene = GraphikTypen(HoleDviWerkzeug(profil));
    if (typ != GRAPHIKTYP::PDF || std::ranges::find(eigene, typ) != eigene.end()) return profil;
    PROG_PAR pdf = profil;
    pdf.profilNummer = PdfKonverter();
    SetzeTeXProgramme(pdf, StandardVerzeichnisse());
    return pdf;
}

GRAPHIKTYP WaehleGraphikTyp(const PROG_PAR& profil, GRAPHIKTYP gemerkt) {
    const auto typen = AngeboteneGraphikTypen(profil);
    return std::find(typen.begin(), typen.end(), gemerkt) != typen.end() ? gemerkt : typen.front();
}

GRAPHIKAUFRUF BaueGraphikAufruf(const PROG_PAR& gewaehlt, const GRAPHIK_WERTE& werte,
                                const std::string& basis) {
    const GRAPHIKTYP typ = WaehleGraphikTyp(gewaehlt, werte.typ);
    const PROG_PAR profil = GraphikProgramm(gewaehlt, typ);
    const DVIWERKZEUG werkzeug = HoleDviWerkzeug(profil);
    GRAPHIKAUFRUF aufruf{profil, {}, basis};
    SetzeUtf8Textfeld(aufruf.programm.parameter,
                      GraphikTypSchalter(typ) + HoleTextfeld(profil.parameter));

    DVIWAHL wahl;
    wahl.ersteSeite = wahl.letzteSeite = werte.seite;
    wahl.orientierung = werte.orientierung;
    wahl.papier = werte.papier;
    aufruf.zusatz = DviOptionen(werkzeug, wahl);
    if (werkzeug == DVIWERKZEUG::emTeX) {
        // the emTeX drivers take the graphic file as a switch on the file argument
        if (!werte.graphikDatei.empty()) aufruf.datei += "/po=" + werte.graphikDatei;
    } else if (!werte.graphikDatei.empty() && werkzeug != DVIWERKZEUG::pdflatex) {
        // pdfTeX names its PDF after the LaTeX file; it is moved once written
        aufruf.zusatz += " -o " + AlsArgument(GraphikDateiName(werte.graphikDatei, typ));
    }
    if (!werte.optionen.empty()) aufruf.zusatz += " " + werte.optionen;
    return aufruf;
}

bool ProgrammGescheitert(const PROGRAMMERGEBNIS& ergebnis) {
    return !ergebnis.normal || ergebnis.status != 0;
}

std::string ProgrammFehlerText(const std::string& was, const PROGRAMMERGEBNIS& ergebnis) {
    std::string text = ergebnis.normal ? "„" + was + "“ ist mit dem Rückgabewert " +
                                             std::to_string(ergebnis.status) + " beendet worden."
                                       : "„" + was + "“ ist vorzeitig beendet worden.";
    const std::string ende = ProtokollEnde(ergebnis.protokoll);
    if (!ende.empty()) text += "\n\nEnde des Protokolls " + ergebnis.protokoll + ":\n\n" + ende;
    return text;
}

void BerichteFehlschlag(PROGRAMM programm, FENSTER fenster, const std::string& was,
                        std::function<void()> beiErfolg) {
    // Never destroyed: it must outlive the register of observers it is entered in.
    static EINZELENDE* einzelEnde = new EINZELENDE;
    if (programm != 0) einzelEnde->Merke(programm, fenster, was, std::move(beiErfolg));
}

std::string SatzlaufName(int lauf) {
    return lauf == 2 ? "2. MusiXflx" : std::to_string(lauf) + ". LaTeX";
}

const char* ZielName(AUSGABEZIEL ziel) {
    switch (ziel) {
    case AUSGABEZIEL::Bildschirm:
        return "Ansehen";
    case AUSGABEZIEL::Drucker:
        return "Drucken";
    case AUSGABEZIEL::Graphikdatei:
        return "Graphik-Export";
    }
    return "";
}

std::vector<KETTENSCHRITT> AusgabeSchritte(FENSTER fenster, const MUSICTEX& musicTeX,
                                           const std::string& basis, AUSGABEZIEL ziel,
                                           const TEXWERTE& werte) {
    // Each step keeps its own copy of what it needs: the chain outlives the caller's records.
    auto schritt = [=](std::string titel, auto starte, bool wartet = true) {
        return KETTENSCHRITT{
            std::move(titel),
            [=](PROGRAMMENDE* kette) {
                return starte(TEXSTART{fenster, musicTeX, kette, STARTWEISE::Protokolliert});
            },
            wartet,
            {}};
    };
    std::vector<KETTENSCHRITT> schritte;
    // pdfTeX as the graphic export sets the document on both passes itself: the first writes
    // only what MusiXflx needs, the last is the export
    const PROG_PAR& graphik = musicTeX.programme[programmGraphik];
    const bool pdfTeX = ziel == AUSGABEZIEL::Graphikdatei && IstTeXLauf(graphik);
    if (pdfTeX)
        schritte.push_back(schritt("1. " + HoleTextfeld(graphik.programm),
                                   [=](const TEXSTART& s) { return StarteEntwurf(s, basis); }));
    for (int lauf = pdfTeX ? 2 : 1; lauf <= (pdfTeX ? 2 : 3); ++lauf)
        schritte.push_back(schritt(
            SatzlaufName(lauf), [=](const TEXSTART& s) { return StarteSatzlauf(s, lauf, basis); }));
    switch (ziel) {
    case AUSGABEZIEL::Bildschirm:
        // the viewer stays open as long as the user likes; the chain is done once it runs
        schritte.push_back(schritt(
            ZielName(ziel),
            [=](const TEXSTART& s) { return StarteAnsehen(s, werte.ansehen, basis); }, false));
        break;
    case AUSGABEZIEL::Drucker:
        schritte.push_back(schritt(ZielName(ziel), [=](const TEXSTART& s) {
            return StarteDrucken(s, werte.drucken, basis);
        }));
        break;
    case AUSGABEZIEL::Graphikdatei:
        schritte.push_back(schritt(ZielName(ziel), [=](const TEXSTART& s) {
            return StarteGraphikExport(s, werte.graphik, basis);
        }));
        schritte.back().danach = [=] {
            return GraphikExportBeendet(fenster, graphik, werte.graphik, basis);
        };
        break;
    }
    return schritte;
}
