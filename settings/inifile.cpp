#include "settings/inifile.h"

#include "platform/ausgabedatei.h"
#include "platform/dateiart.h"
#include "platform/inipfad.h"
#include "platform/meldung.h"
#include "platform/pfade.h"
#include "settings/inidatei.h"
#include "settings/positionsschluessel.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstring>
#include <set>
#include <utility>

namespace {

constexpr const char* gruppe = "MELVORA";
constexpr const char* iniDateiSchluessel = "INI DATEI 2.02";

// A real profile holds a few dozen records of a few kilobytes at most.
constexpr std::int64_t maxProfilGroesse = 4 << 20;

// A fault of the profile or the settings is told once per run: every record read after it gets
// its defaults, and ten equal warnings would say nothing more.
bool ErstmalsGemeldet(const std::string& text) {
    static std::set<std::string> gemeldet;
    return gemeldet.insert(text).second;
}

void WarneEinmal(FENSTER fenster, const std::string& text) {
    if (ErstmalsGemeldet(text)) MeldungText(fenster, text, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
}

// The profile folder chosen in a run whose per-user settings cannot keep it: it serves the rest
// of the run instead of being asked for again and again. Kept with the settings file it
// belongs to.
std::pair<std::string, std::string>& OrdnerDiesesLaufs() {
    static std::pair<std::string, std::string> ordner;
    return ordner;
}

// QSettings reads the whole file as soon as it is made: a FIFO would block it for ever, a
// device or a huge file would fill the memory. Such a file is refused before it is opened.
// `was` names it in the message ("Die Ini-Datei").
bool ProfilLesbar(FENSTER fenster, const std::string& datei, const std::string& was) {
    std::int64_t groesse = 0;
    const DATEIART art = HoleDateiArt(datei, &groesse);
    if (art == DATEIART::Sonderdatei) {
        WarneEinmal(fenster, SonderdateiText(was, datei));
        return false;
    }
    if (art == DATEIART::Datei && groesse > maxProfilGroesse) {
        WarneEinmal(fenster,
                    was + " „" + datei + "“ ist mit " + std::to_string(groesse >> 20) +
                        " MB weit größer als jede echte Ini-Datei und wird nicht gelesen.");
        return false;
    }
    return true;
}

// The per-user settings; nothing when they cannot be read without blocking.
std::unique_ptr<QSettings> BenutzerEinstellungen() {
    const std::string datei = BenutzerEinstellungsDatei();
    if (!ProfilLesbar(nullptr, datei, "Die Einstellungsdatei")) return nullptr;
    return std::make_unique<QSettings>(QString::fromStdString(datei), QSettings::IniFormat);
}

// Only a file that holds nothing but Melvora's keys is written: the name may be a link to a
// file of the user's, which QSettings would rewrite with our key alone.
bool NurEigeneEinstellungen(QSettings& einstellungen) {
    if (einstellungen.status() != QSettings::NoError) return false;
    const QStringList schluessel = einstellungen.allKeys();
    if (schluessel.isEmpty()) return QFileInfo(einstellungen.fileName()).size() == 0;
    for (const QString& s : schluessel)
        if (!s.startsWith(QString(gruppe) + "/")) return false;
    return true;
}

// The profile file must be a readable, writable file in an existing folder; QSettings alone
// would silently fall back to an empty store.
bool DateiBenutzbar(const QString& datei) {
    QFileInfo info(datei);
    if (!info.absoluteDir().exists()) return false;
    if (info.exists()) return info.isFile() && info.isReadable() && info.isWritable();
    return QFileInfo(info.absolutePath()).isWritable();
}

QString Schluessel(const char* schluessel) {
    return QString(gruppe) + "/" + schluessel;
}

// Runs `arbeit` on the given profile, or on one opened for this call alone.
// False when the profile cannot be opened or, opened for this call, not be written back.
template <class ARBEIT> bool MitProfil(FENSTER fenster, INIPROFIL* profil, ARBEIT arbeit) {
    INIPROFIL* offen = profil ? profil : OeffneIni(fenster);
    if (!offen) return false;
    arbeit(offen->Datei());
    return profil || SchliesseIni(offen);
}

} // namespace

INIPROFIL::INIPROFIL(std::unique_ptr<QSettings> datei, FENSTER fenster)
    : datei(std::move(datei)), fenster(fenster) {}
INIPROFIL::~INIPROFIL() = default;

std::string BenutzerEinstellungsDatei() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
           "/MELVORA/MELVORA.conf";
}

std::string HoleIniDateiPfad() {
    auto einstellungen = BenutzerEinstellungen();
    std::string ordner;
    if (einstellungen)
        ordner = einstellungen->value(Schluessel(iniDateiSchluessel)).toString().toStdString();
    const auto& lauf = OrdnerDiesesLaufs();
    if (ordner.empty() && lauf.first == BenutzerEinstellungsDatei()) return lauf.second;
    return ordner;
}

bool SchreibeIniDateiPfad(const std::string& ordner) {
    const std::string datei = BenutzerEinstellungsDatei();
    if (const std::string hindernis = AusgabeHindernis(datei); !hindernis.empty()) {
        WarneEinmal(nullptr, hindernis);
        return false;
    }
    auto einstellungen = BenutzerEinstellungen();
    if (!einstellungen) return false;
    if (!NurEigeneEinstellungen(*einstellungen)) {
        WarneEinmal(nullptr, "Die Einstellungsdatei „" + datei +
                                 "“ enthält nicht nur Einstellungen von Melvora und wird nicht "
                                 "überschrieben.");
        return false;
    }
    einstellungen->setValue(Schluessel(iniDateiSchluessel), QString::fromStdString(ordner));
    einstellungen->sync();
    return einstellungen->status() == QSettings::NoError;
}

void IniPfadDlg(FENSTER fenster, std::string* pfad) {
    std::string vorschlag = HoleIniDateiPfad();
    if (vorschlag.empty()) vorschlag = HeimPfad() + "/melv";
    auto gewaehlt = HoleIniPfadFrage().FragePfad(fenster, vorschlag);
    if (!gewaehlt) return;
    if (!SchreibeIniDateiPfad(*gewaehlt))
        OrdnerDiesesLaufs() = {BenutzerEinstellungsDatei(), *gewaehlt};
    if (pfad) *pfad = *gewaehlt;
}

INIPROFIL* OeffneIni(FENSTER fenster) {
    std::string ordner = HoleIniDateiPfad();
    if (ordner.empty()) IniPfadDlg(fenster, &ordner);
    QString datei = QString::fromStdString(ordner) + "/MELV.INI";
    if (!ordner.empty() && !ProfilLesbar(fenster, datei.toStdString(), "Die Ini-Datei"))
        return nullptr;
    auto einstellungen = std::make_unique<QSettings>(datei, QSettings::IniFormat);
    if (ordner.empty() || !DateiBenutzbar(datei) || einstellungen->status() != QSettings::NoError) {
        if (ErstmalsGemeldet("4400 " + datei.toStdString()))
            Meldung(fenster, 4400, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return nullptr;
    }
    return new INIPROFIL(std::move(einstellungen), fenster);
}

// Reports a failed write like a failed save of a score: the options are lost otherwise.
bool SchliesseIni(INIPROFIL* profil) {
    if (!profil) return false;
    QSettings& datei = profil->Datei();
    datei.sync();
    // a format error found again while syncing is the reading's business, not a failed write
    const bool geschrieben = datei.status() != QSettings::AccessError;
    if (!geschrieben)
        MeldungText(profil->Fenster(),
                    "Fehler beim Schreiben der Ini-Datei „" + datei.fileName().toStdString() +
                        "“! Vielleicht ist der Datenträger voll. Die Einstellungen wurden nicht "
                        "gesichert.",
                    MELDUNGSART::Fehler, KNOEPFE::Ok);
    delete profil;
    return geschrieben;
}

bool HoleIni(FENSTER fenster, const char* schluessel, void* puffer, size_t laenge,
             INIPROFIL* profil) {
    return MitProfil(fenster, profil, [&](QSettings& datei) {
        QVariant wert = datei.value(Schluessel(schluessel));
        if (!wert.isValid()) return;
        QByteArray bytes = wert.toByteArray();
        std::memcpy(puffer, bytes.constData(), std::min<size_t>(laenge, bytes.size()));
    });
}

bool SchreibeIni(FENSTER fenster, const char* schluessel, const void* daten, size_t laenge,
                 INIPROFIL* profil) {
    return MitProfil(fenster, profil, [&](QSettings& datei) {
        datei.setValue(Schluessel(schluessel),
                       QByteArray(static_cast<const char*>(daten), static_cast<qsizetype>(laenge)));
    });
}

bool IniSchluesselVorhanden(FENSTER fenster, const char* schluessel, INIPROFIL* profil) {
    bool vorhanden = false;
    MitProfil(fenster, profil,
              [&](QSettings& datei) { vorhanden = datei.contains(Schluessel(schluessel)); });
    return vorhanden;
}

bool LoescheIniPositionen(FENSTER fenster) {
    static const char* const schluessel[] = {
        notizbuchPosition, texteditPosition,   graphikeditPosition, hauptfensterPosition,
        toolbarPosition,   midiImportPosition, liedtexteditPosition};
    return MitProfil(fenster, nullptr, [](QSettings& datei) {
        for (const char* s : schluessel) datei.remove(Schluessel(s));
        for (int geraet = 0; geraet < 5; ++geraet)
            datei.remove(Schluessel(SpielerPosition(geraet).c_str()));
    });
}
