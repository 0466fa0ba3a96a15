#include "settings/inifile.h"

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

namespace {

constexpr const char* gruppe = "MELVORA";
constexpr const char* iniDateiSchluessel = "INI DATEI 2.02";

QSettings BenutzerEinstellungen() {
    return QSettings(QString::fromStdString(BenutzerEinstellungsDatei()), QSettings::IniFormat);
}

// The profile file must be a readable, writable file in an existing folder; QSettings alone
// would silently fall back to an empty store.
bool DateiBenutzbar(const QString& datei) {
    QFileInfo info(datei);
    if (!info.absoluteDir().exists()) return false;
    if (info.exists()) return info.isFile() && info.isReadable() && info.isWritable();
    return QFileInfo(info.absolutePath()).isWritable();
}

// A real profile holds a few dozen records of a few kilobytes at most.
constexpr std::int64_t maxProfilGroesse = 4 << 20;

// QSettings reads the whole file as soon as it is made: a FIFO would block it for ever, a
// device or a huge file would fill the memory. Such a file is refused before it is opened.
bool ProfilLesbar(FENSTER fenster, const std::string& datei) {
    std::int64_t groesse = 0;
    const DATEIART art = HoleDateiArt(datei, &groesse);
    if (art == DATEIART::Sonderdatei) {
        MeldungText(fenster, SonderdateiText("Die Ini-Datei", datei), MELDUNGSART::Warnung,
                    KNOEPFE::Abbruch);
        return false;
    }
    if (art == DATEIART::Datei && groesse > maxProfilGroesse) {
        MeldungText(fenster,
                    "Die Ini-Datei „" + datei + "“ ist mit " + std::to_string(groesse >> 20) +
                        " MB weit größer als jede echte Ini-Datei und wird nicht gelesen.",
                    MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return false;
    }
    return true;
}

QString Schluessel(const char* schluessel) {
    return QString(gruppe) + "/" + schluessel;
}

// Runs `arbeit` on the given profile, or on one opened for this call alone.
template <class ARBEIT> bool MitProfil(FENSTER fenster, INIPROFIL* profil, ARBEIT arbeit) {
    INIPROFIL* offen = profil ? profil : OeffneIni(fenster);
    if (!offen) return false;
    arbeit(offen->Datei());
    if (!profil) SchliesseIni(offen);
    return true;
}

} // namespace

INIPROFIL::INIPROFIL(std::unique_ptr<QSettings> datei) : datei(std::move(datei)) {}
INIPROFIL::~INIPROFIL() = default;

std::string BenutzerEinstellungsDatei() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
           "/MELVORA/MELVORA.conf";
}

std::string HoleIniDateiPfad() {
    auto einstellungen = BenutzerEinstellungen();
    return einstellungen.value(Schluessel(iniDateiSchluessel)).toString().toStdString();
}

void SchreibeIniDateiPfad(const std::string& ordner) {
    auto einstellungen = BenutzerEinstellungen();
    einstellungen.setValue(Schluessel(iniDateiSchluessel), QString::fromStdString(ordner));
    einstellungen.sync();
}

void IniPfadDlg(FENSTER fenster, std::string* pfad) {
    std::string vorschlag = HoleIniDateiPfad();
    if (vorschlag.empty()) vorschlag = HeimPfad() + "/melv";
    auto gewaehlt = HoleIniPfadFrage().FragePfad(fenster, vorschlag);
    if (!gewaehlt) return;
    SchreibeIniDateiPfad(*gewaehlt);
    if (pfad) *pfad = *gewaehlt;
}

INIPROFIL* OeffneIni(FENSTER fenster) {
    std::string ordner = HoleIniDateiPfad();
    if (ordner.empty()) IniPfadDlg(fenster, &ordner);
    QString datei = QString::fromStdString(ordner) + "/MELV.INI";
    if (!ordner.empty() && !ProfilLesbar(fenster, datei.toStdString())) return nullptr;
    auto einstellungen = std::make_unique<QSettings>(datei, QSettings::IniFormat);
    if (ordner.empty() || !DateiBenutzbar(datei) || einstellungen->status() != QSettings::NoError) {
        Meldung(fenster, 4400, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return nullptr;
    }
    return new INIPROFIL(std::move(einstellungen));
}

void SchliesseIni(INIPROFIL* profil) {
    if (profil) profil->Datei().sync();
    delete profil;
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
