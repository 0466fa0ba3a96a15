/*
 * Decides from a file's first bytes whether it is MusicXML, and loads it in two steps. Pruefe
 * reads the file and parses it into an XMLSATZ; when either step fails it shows a message and sets
 * the LESEERGEBNIS. UebernimmMusicXml then builds the movement from that result and names what was
 * left out. PruefeMusicXml runs Pruefe inside a Bearbeiten job, with PRUEFAUFTRAG carrying the
 * window and file name to PruefThread and the result back. Lade_MusicXML runs both steps directly,
 * without a job.
 */
#include "musicxml/import.h"

#include "model/mvf.h"
#include "musicxml/container.h"
#include "musicxml/import_aufbau.h"
#include "musicxml/import_leser.h"
#include "platform/bearbeit.h"
#include "platform/cp850.h"
#include "platform/meldung.h"
#include "platform/textfeld.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Only this many bytes from the start are searched for the root element, so a prolog longer than
// that hides it.
constexpr std::size_t erkennungsLaenge = 4096;

// The root element is all that tells MusicXML from other XML; it stands after the declaration,
// comments and the document type. A UTF-16 document is looked at without its zero bytes.
bool HatPartiturWurzel(std::string_view anfang) {
    std::string text(anfang.substr(0, erkennungsLaenge));
    // A first byte of 0xFE or above, as a UTF-16 byte order mark begins, makes every zero byte
    // drop out, so the ASCII letters of the root name stand together.
    if (text.size() >= 2 && (static_cast<unsigned char>(text[0]) >= 0xFE))
        text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    return text.find("<score-partwise") != std::string::npos ||
           text.find("<score-timewise") != std::string::npos;
}

void MeldeAusgelassenes(FENSTER fenster, const std::set<std::string>& ausgelassen) {
    if (ausgelassen.empty()) return;
    std::string text = "Folgendes aus der MusicXML-Datei kann die Partitur nicht aufnehmen:";
    for (const std::string& was : ausgelassen) text += "\n– " + was;
    MeldungText(fenster, text, MELDUNGSART::Warnung, KNOEPFE::Ok);
}

// A file that cannot be read at all is NichtGeoeffnet, one that is no MusicXML FalscheKennung.
// A cancelled job gives nothing and says nothing more.
std::optional<XMLSATZ> Pruefe(FENSTER fenster, const std::string& datei, LESEERGEBNIS& ergebnis,
                              Bearbeiten* job = nullptr) {
    std::string fehler;
    const auto xml = LiesMusicXmlDatei(datei, fehler);
    if (!xml) {
        MeldungText(fenster, fehler, MELDUNGSART::Fehler, KNOEPFE::Ok);
        ergebnis = LESEERGEBNIS::NichtGeoeffnet;
        return std::nullopt;
    }
    auto satz = LiesMusicXml(*xml, fehler, job);
    // The cancel is checked before the result, so a reader stopped by a cancel shows no error
    // message and leaves `ergebnis` untouched.
    if (job && job->Abgebrochen()) return std::nullopt;
    if (!satz) {
        MeldungText(fenster, fehler + " Es wurde nichts übernommen.", MELDUNGSART::Fehler,
                    KNOEPFE::Ok);
        ergebnis = LESEERGEBNIS::FalscheKennung;
    }
    return satz;
}

struct PRUEFAUFTRAG {
    FENSTER fenster;
    // This is a reference, so the caller's string must stay alive while the job runs.
    const std::string& datei;
    std::optional<XMLSATZ> satz;
};

bool PruefThread(Bearbeiten& job) {
    PRUEFAUFTRAG& a = job.Daten<PRUEFAUFTRAG>();
    job.SetzeText(feldTitel, QFileInfo(QString::fromStdString(a.datei)).fileName().toStdString());
    // The result kind is not passed on; PruefeMusicXml reports any failure only as an empty
    // result.
    LESEERGEBNIS ergebnis;
    a.satz = Pruefe(a.fenster, a.datei, ergebnis, &job);
    // The reader reports at most 99 percent, so the end of the job is reported here.
    job.MeldeFortschritt(100);
    return !job.Abgebrochen();
}

} // namespace

bool IstMusicXmlKennung(std::string_view anfang) {
    return IstZipKennung(anfang) || HatPartiturWurzel(anfang);
}

bool IstMusicXmlDatei(const std::string& datei) {
    QFile f(QString::fromStdString(datei));
    // the root element comes after the declaration and the document type
    return QFileInfo(f).isFile() && f.open(QIODevice::ReadOnly) &&
           IstMusicXmlKennung(f.read(4096).toStdString());
}

std::optional<XMLSATZ> PruefeMusicXml(FENSTER fenster, const std::string& datei) {
    PRUEFAUFTRAG auftrag{fenster, datei, std::nullopt};
    Bearbeiten job(bearbeitDialog, iconMidi, PruefThread, &auftrag);
    if (!job.bearbeite(fenster)) return std::nullopt;
    return std::move(auftrag.satz);
}

void UebernimmMusicXml(MVF& partitur, FENSTER fenster, XMLSATZ& satz, const std::string& datei) {
    BaueSatz(partitur, satz);
    STUECK& stueck = partitur.HoleStueck();
    // An empty title after the build takes the file name without its last extension, cut to 127
    // characters and converted to CP850: "Sonate.musicxml" gives "Sonate".
    if (!stueck.titel[0])
        SetzeTextfeld(stueck.titel, NachCp850(QFileInfo(QString::fromStdString(datei))
                                                  .completeBaseName()
                                                  .left(127)
                                                  .toStdString()));
    // When the score has a view, its tree shows the new title.
    if (partitur.HoleSicht()) partitur.HoleSicht()->BaumSetzeTitel(stueck.titel);
    MeldeAusgelassenes(fenster, satz.ausgelassen);
}

LESEERGEBNIS Lade_MusicXML(MVF& partitur, FENSTER fenster, const std::string& datei) {
    LESEERGEBNIS ergebnis = LESEERGEBNIS::Gelesen;
    // Without a job Pruefe cannot be cancelled; `ergebnis` stays Gelesen unless one of the steps
    // fails.
    auto satz = Pruefe(fenster, datei, ergebnis);
    if (satz) UebernimmMusicXml(partitur, fenster, *satz, datei);
    return ergebnis;
}
