/*
 * Carries out the main window's file commands. For each kind of file DATEIBEFEHLE keeps the last
 * file chosen and a VORFRAGE, which gets the window and file name and returns either the EINLESEN
 * that reads the file or an empty one to cancel. The score kind gets its VORFRAGE from the
 * constructor; the other kinds get theirs only from SetzeImport, which also registers their
 * commands. Opening asks about unsaved changes, shows the file dialog and calls Ersetze, which
 * destroys the old score and reads into a new one in the same view and window. Saving tells apart
 * saved, failed (message 558) and cancelled.
 */
#include "shell/datei.h"

#include "model/mvf_datei.h"
#include "platform/dateiwahl.h"
#include "platform/meldung.h"
#include "platform/pfade.h"
#include "platform/texte.h"
#include "settings/inirecords.h"
#include "shell/recall.h"

#include <QFile>

#include <algorithm>
#include <cctype>

namespace {

struct ARTANGABEN {
    int titel;
    const char* filter;
    const char* titelText = nullptr; // a title the string table does not have
};

// Dialog title and pattern of each kind; saving under a new name uses 521 "Sichern Als".
constexpr ARTANGABEN angaben[] = {{518, "*.MVF"},
                                  {519, "*.MVF"},
                                  {520, "*.MID"},
                                  {0, "*.musicxml *.xml *.mxl", "MusicXML Import"}};
constexpr int sichernAlsTitel = 521;
constexpr const char* aufnahmeDatei = "/mv-rec.mid";

// angaben, vorfragen and gemerkt are indexed by the numeric value of DATEIART, so the rows of
// angaben follow the enum's order.
size_t Index(DATEIART art) {
    return static_cast<size_t>(art);
}

std::string Ordner(const std::string& datei) {
    // "/a/b.MVF" gives "/a"; a name without a slash gives an empty folder.
    size_t schnitt = datei.find_last_of('/');
    return schnitt == std::string::npos ? std::string() : datei.substr(0, schnitt);
}

VERZEICHNISSE Verzeichnisse(FENSTER fenster) {
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    HoleIniVerzeichnisse(fenster, verzeichnisse);
    return verzeichnisse;
}

// The default folders were made by the installation on the old system; here they appear when
// first needed.
std::string StandardOrdner(FENSTER fenster, DATEIART art) {
    VERZEICHNISSE v = Verzeichnisse(fenster);
    // Scores use notenPfad, every other kind imExportPfad.
    std::string ordner = art == DATEIART::Partitur ? v.notenPfad : v.imExportPfad;
    ErstelleOrdner(ordner);
    return ordner;
}

void Fehler558(FENSTER fenster) {
    Meldung(fenster, 558, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
}

} // namespace

DATEIART AblageArt(const std::string& datei) {
    // Without a slash, npos + 1 wraps to 0 and the whole text is the name. The ending is compared
    // in capitals: "Lied.mxl" is MusicXml, "a.mid" is Midi, and anything else, including a name
    // without a dot, is a score.
    std::string name = datei.substr(datei.find_last_of('/') + 1);
    size_t punkt = name.find_last_of('.');
    std::string endung = punkt == std::string::npos ? std::string() : name.substr(punkt + 1);
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char z) { return static_cast<char>(std::toupper(z)); });
    if (endung == "MUSICXML" || endung == "MXL") return DATEIART::MusicXml;
    return endung == "MID" ? DATEIART::Midi : DATEIART::Partitur;
}

DATEIBEFEHLE::DATEIBEFEHLE() {
    vorfragen[Index(DATEIART::Partitur)] = [](FENSTER, const std::string&) -> EINLESEN {
        return [](MVF& partitur, FENSTER fenster, const std::string& datei) {
            LiesPartitur(partitur, fenster, datei);
        };
    };
}

void DATEIBEFEHLE::Registriere(BEFEHLSTABELLE& tabelle) {
    tabelle.Registriere(BEFEHL::Neu, [this](FENSTER f, int, PARTITUR& p) { Neu(f, p); });
    tabelle.Registriere(BEFEHL::Laden,
                        [this](FENSTER f, int, PARTITUR& p) { Oeffne(f, p, DATEIART::Partitur); });
    tabelle.Registriere(BEFEHL::Sichern, [this](FENSTER f, int, PARTITUR& p) { Sichere(f, *p); });
    tabelle.Registriere(BEFEHL::SichernAls,
                        [this](FENSTER f, int, PARTITUR& p) { SichernAls(f, *p); });
    // One function serves 124..128; b - Recall1 is the list position 0..4.
    tabelle.Registriere(BEFEHL::Recall1, BEFEHL::Recall5, [this](FENSTER f, int b, PARTITUR& p) {
        OeffneZuletztBenutzt(f, p, b - BEFEHL::Recall1);
    });
}

void DATEIBEFEHLE::SetzeImport(BEFEHLSTABELLE& tabelle, DATEIART art, EINLESEN funktion) {
    // The fixed reader is wrapped in a VORFRAGE that ignores window and name and always returns
    // that reader.
    SetzeImport(tabelle, art, [funktion](FENSTER, const std::string&) { return funktion; });
}

void DATEIBEFEHLE::SetzeImport(BEFEHLSTABELLE& tabelle, DATEIART art, VORFRAGE vorfrage) {
    vorfragen[Index(art)] = std::move(vorfrage);
    auto oeffnen = [this, art](FENSTER f, int, PARTITUR& p) { Oeffne(f, p, art); };
    if (art == DATEIART::AltePartitur) tabelle.Registriere(BEFEHL::ImportAlt, oeffnen);
    if (art == DATEIART::MusicXml) tabelle.Registriere(BEFEHL::ImportMusicXml, oeffnen);
    if (art == DATEIART::Midi) {
        tabelle.Registriere(BEFEHL::ImportMidi, oeffnen);
        tabelle.Registriere(BEFEHL::EchtzeitBeendet,
                            [this](FENSTER f, int, PARTITUR& p) { ImportiereAufnahme(f, p); });
    }
}

bool DATEIBEFEHLE::FrageUngesichert(FENSTER fenster, MVF& partitur) {
    if (!partitur.IstVeraendert()) return true;
    // Yes saves, No discards the changes, and Cancel or any other answer stops the command.
    switch (Meldung(fenster, 557, MELDUNGSART::Frage, KNOEPFE::JaNeinAbbruch)) {
    case ANTWORT::Nein:
        return true;
    case ANTWORT::Ja:
        // A failed save has shown 558 and the command goes on; but whoever cancels choosing
        // a name has not agreed to lose the changes.
        return Sichere(fenster, partitur) != SICHERUNG::Abgebrochen;
    default:
        return false;
    }
}

SICHERUNG DATEIBEFEHLE::Sichere(FENSTER fenster, MVF& partitur) {
    // A score that still has its default name is saved under a name chosen first.
    if (partitur.StandardDateiName()) return SichernAls(fenster, partitur);
    if (partitur.Sichern()) return SICHERUNG::Gesichert;
    Fehler558(fenster);
    return SICHERUNG::Fehlgeschlagen;
}

SICHERUNG DATEIBEFEHLE::SichernAls(FENSTER fenster, MVF& partitur) {
    // The first dialog starts in the score folder, later ones at the name chosen last, which is
    // kept even when saving fails.
    std::string anfang = gemerktSichern.empty()
                             ? StandardOrdner(fenster, DATEIART::Partitur) + "/*.MVF"
                             : gemerktSichern;
    auto name = WaehleDatei(fenster, DATEIWAHL::ART::SichernAls, HoleText(sichernAlsTitel), "*.MVF",
                            anfang);
    if (!name) return SICHERUNG::Abgebrochen;
    gemerktSichern = *name;
    if (!partitur.SichernAls(fenster, *name)) {
        Fehler558(fenster);
        return SICHERUNG::Fehlgeschlagen;
    }
    // Refusing to replace an existing file writes nothing.
    bool geschrieben = partitur.HoleDateiName() == *name && !partitur.IstVeraendert();
    return geschrieben ? SICHERUNG::Gesichert : SICHERUNG::Abgebrochen;
}

bool DATEIBEFEHLE::Ersetze(PARTITUR& partitur, DATEIART art, const std::string& datei) {
    PARTITURSICHT* sicht = partitur->HoleSicht();
    FENSTER fenster = partitur->HoleFenster();
    EINLESEN einlesen;
    // The reader is asked for before the old score goes, so cancelling it leaves the open score
    // untouched; an empty name makes an empty new score.
    if (!datei.empty()) {
        einlesen = vorfragen[Index(art)](fenster, datei);
        if (!einlesen) return false;
    }
    partitur.reset(); // the old score goes first: recent files, editors, players
    // View and window were taken from the old score before it was destroyed and carry over to the
    // new one.
    partitur = std::make_unique<MVF>(sicht, fenster);
    if (einlesen) einlesen(*partitur, fenster, datei);
    return true;
}

void DATEIBEFEHLE::Neu(FENSTER fenster, PARTITUR& partitur) {
    if (FrageUngesichert(fenster, *partitur)) Ersetze(partitur, DATEIART::Partitur, {});
}

std::string DATEIBEFEHLE::Anfang(FENSTER fenster, DATEIART art) const {
    const std::string& zuletzt = gemerkt[Index(art)];
    std::string ordner = zuletzt.empty() ? StandardOrdner(fenster, art) : Ordner(zuletzt);
    return ordner + "/" + angaben[Index(art)].filter;
}

void DATEIBEFEHLE::Oeffne(FENSTER fenster, PARTITUR& partitur, DATEIART art) {
    if (!FrageUngesichert(fenster, *partitur)) return;
    const ARTANGABEN& a = angaben[Index(art)];
    auto datei =
        WaehleDatei(fenster, DATEIWAHL::ART::Oeffnen, a.titelText ? a.titelText : HoleText(a.titel),
                    a.filter, Anfang(fenster, art));
    if (!datei) return;
    gemerkt[Index(art)] = *datei;
    Ersetze(partitur, art, *datei);
}

void DATEIBEFEHLE::OeffneZuletztBenutzt(FENSTER fenster, PARTITUR& partitur, int nummer) {
    RECALL recall = StandardRecall();
    HoleIniRecall(fenster, recall);
    std::vector<std::string> namen = RecallNamen(recall);
    // A number past the end of the list does nothing and asks nothing.
    if (nummer >= static_cast<int>(namen.size())) return;
    if (!FrageUngesichert(fenster, *partitur)) return;
    Ersetze(partitur, DATEIART::Partitur, namen[nummer]);
}

void DATEIBEFEHLE::ImportiereAufnahme(FENSTER fenster, PARTITUR& partitur) {
    if (!FrageUngesichert(fenster, *partitur)) return;
    // The recording is always read from the temp folder, as <tempPfad>/mv-rec.mid.
    std::string datei = std::string(Verzeichnisse(fenster).tempPfad) + aufnahmeDatei;
    // A recording whose import was cancelled stays for another try with other options.
    if (Ersetze(partitur, DATEIART::Midi, datei)) QFile::remove(QString::fromStdString(datei));
}

bool DATEIBEFEHLE::KannAblegen(const std::string& datei) const {
    // Only kinds with a VORFRAGE can be dropped: scores always, the others after SetzeImport.
    return static_cast<bool>(vorfragen[Index(AblageArt(datei))]);
}

void DATEIBEFEHLE::DateiAbgelegt(FENSTER fenster, PARTITUR& partitur, const std::string& datei) {
    // The kind is checked before asking about unsaved changes, so dropping a file of a kind that
    // cannot be read asks nothing.
    if (!KannAblegen(datei) || !FrageUngesichert(fenster, *partitur)) return;
    Ersetze(partitur, AblageArt(datei), datei);
}
