/*
 * Reads an environment file within a size limit and returns its NAME=value lines.
 * LiesUmgebungsDatei checks the path's kind and size, then reads at most one byte beyond the
 * limit. Zeilen splits and joins the lines, and BlockLaenge measures them against
 * maxUmgebungsLaenge. Finally the lines SetztVariable rejects are dropped. Each refusal shows a
 * warning and returns nothing.
 */
#include "platform/umgebung.h"

#include "platform/dateiart.h"
#include "platform/meldung.h"

#include <QFile>

namespace {

// Far beyond what may be read; a larger file is refused without being read into memory.
constexpr qint64 maxDateiGroesse = 16 * maxUmgebungsLaenge;

std::vector<std::string> Zeilen(const QByteArray& inhalt) {
    std::vector<std::string> zeilen;
    const QList<QByteArray> teile = inhalt.split('\n');
    for (qsizetype i = 0; i < teile.size(); ++i) {
        // the text after the last line feed is a line only when it is not empty
        if (i == teile.size() - 1 && teile[i].isEmpty()) break;
        std::string zeile = teile[i].toStdString();
        // Dropping a trailing CR makes CRLF files give the same lines as LF files.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        // Example: "PATH=a" then "+b" gives "PATH=a;;b"; a '+' line with no line before it stays
        // on its own.
        if (!zeilen.empty() && !zeile.empty() && zeile.front() == '+')
            zeilen.back() += ";;" + zeile.substr(1);
        else
            zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

std::size_t BlockLaenge(const std::vector<std::string>& zeilen) {
    // Starts at 1 for the final terminator; lines "A=1" and "B=2" give 1 + 4 + 4 = 9.
    std::size_t laenge = 1;
    for (const std::string& zeile : zeilen) laenge += zeile.size() + 1;
    return laenge;
}

bool SetztVariable(const std::string& zeile) {
    const auto gleich = zeile.find('=');
    // Requiring gleich > 0 rejects a line that starts with '=' and so names nothing.
    return gleich != std::string::npos && gleich > 0;
}

std::nullopt_t Fehler(FENSTER eigner, int nummer) {
    Meldung(eigner, nummer, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
    return std::nullopt;
}

} // namespace

std::optional<std::vector<std::string>> LiesUmgebungsDatei(FENSTER eigner,
                                                           const std::string& datei) {
    std::int64_t groesse = 0;
    switch (HoleDateiArt(datei, &groesse)) {
    case DATEIART::Fehlt:
    case DATEIART::Ordner:
        return Fehler(eigner, 506);
    case DATEIART::Sonderdatei:
        MeldungText(eigner, SonderdateiText("Die Umgebungsdatei", datei), MELDUNGSART::Warnung,
                    KNOEPFE::Abbruch);
        return std::nullopt;
    case DATEIART::Datei:
        break;
    }
    // The reported size lets an oversized file be refused before it is opened.
    if (groesse > maxDateiGroesse) return Fehler(eigner, 507);
    QFile file(QString::fromStdString(datei));
    // A file that exists but cannot be opened gets the same message as a missing one.
    if (!file.open(QIODevice::ReadOnly)) return Fehler(eigner, 506);
    const QByteArray inhalt = file.read(maxDateiGroesse + 1);
    // Reading one byte past the limit catches a file longer than its reported size.
    if (inhalt.size() > maxDateiGroesse) return Fehler(eigner, 507);

    std::vector<std::string> zeilen = Zeilen(inhalt);
    // Measured before filtering, so lines without '=' and empty lines also count toward the limit.
    if (BlockLaenge(zeilen) > maxUmgebungsLaenge) return Fehler(eigner, 507);
    std::erase_if(zeilen, [](const std::string& zeile) { return !SetztVariable(zeile); });
    return zeilen;
}
