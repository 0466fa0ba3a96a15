#include "model/mvf_datei.h"

#include "platform/ausgabedatei.h"
#include "platform/meldung.h"
#include "settings/inirecords.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace {

QString Pfad(const std::string& name) {
    return QString::fromStdString(name);
}

enum class SCHREIBEN { Geschrieben, NichtAngelegt, Fehlgeschlagen };

// The file is written beside the old one and renamed over it only when complete, so a failed
// write never costs the previous version (QSaveFile keeps its permissions and follows links).
// The bytes go out unbuffered and are counted: QSaveFile renames even after a failed flush of
// its buffer, which would replace a good file with a truncated one.
SCHREIBEN SchreibeDatei(const std::string& name, const char* daten, qint64 laenge,
                        std::optional<QFile::Permissions> rechte = std::nullopt) {
    QSaveFile datei(Pfad(name));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return SCHREIBEN::NichtAngelegt;
    if (rechte) datei.setPermissions(*rechte);
    if (datei.write(daten, laenge) != laenge || !datei.commit()) return SCHREIBEN::Fehlgeschlagen;
    return SCHREIBEN::Geschrieben;
}

// The backup carries the score's own permissions: a private score keeps a private backup.
// A missing score is no error, nor is a backup that cannot be written: the save goes on.
// A score opened through a link has its backup beside the file it belongs to, where the save
// itself goes, not beside the link. Only a backup name that is no regular file stops the save,
// before anything is read: the old version would have nowhere to go.
bool LegeSicherungskopieAn(FENSTER fenster, const std::string& dateiName) {
    const QString echt = QFileInfo(Pfad(dateiName)).canonicalFilePath();
    if (echt.isEmpty()) return true;
    const std::string sicherung = SicherungsName(echt.toStdString());
    if (!AusgabeErlaubt(fenster, sicherung)) return false;
    QFile alt(echt);
    if (!alt.open(QIODevice::ReadOnly)) return true;
    QByteArray inhalt = alt.readAll();
    SchreibeDatei(sicherung, inhalt.constData(), inhalt.size(), alt.permissions());
    return true;
}

} // namespace

std::string SicherungsName(const std::string& dateiName) {
    size_t anfang = dateiName.find_last_of('/');
    anfang = anfang == std::string::npos ? 0 : anfang + 1;
    size_t punkt = dateiName.find_last_of('.');
    if (punkt == std::string::npos || punkt <= anfang) return dateiName + ".BAK";
    return dateiName.substr(0, punkt) + ".BAK";
}

// A file that cannot be created is reported by the caller; a write that fails or a name that
// is no regular file, here.
bool MVF::Sichern() {
    if (!AusgabeErlaubt(fenster, dateiName)) return false;
    SICHERN sichern = StandardSichern();
    HoleIniSichern(fenster, sichern);
    if (sichern.sicherungskopie && !LegeSicherungskopieAn(fenster, dateiName)) return false;

    std::string bytes = PartiturBytes(*this);
    switch (SchreibeDatei(dateiName, bytes.data(), static_cast<qint64>(bytes.size()))) {
    case SCHREIBEN::NichtAngelegt:
        return false;
    case SCHREIBEN::Fehlgeschlagen:
        Meldung(fenster, 510, MELDUNGSART::Fehler, KNOEPFE::Ok);
        return false;
    case SCHREIBEN::Geschrieben:
        break;
    }
    LoescheVeraendert();
    return true;
}

bool MVF::SichernAls(FENSTER besitzer, const std::string& neuerName) {
    if (!AusgabeErlaubt(besitzer, neuerName)) return false;
    if (QFileInfo::exists(Pfad(neuerName)) &&
        Meldung(besitzer, 500, MELDUNGSART::Frage, KNOEPFE::JaNein) != ANTWORT::Ja)
        return true;
    SetzeDateiName(neuerName);
    return Sichern();
}
