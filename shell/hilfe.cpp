/*
 * Reads the help index line by line. Each entry becomes a page whose title is taken from the
 * <title> of its HTML file. Any malformed line, repeated panel, page without a title or an empty
 * list makes the whole read return nothing.
 */
#include "shell/hilfe.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <set>

namespace {

std::optional<std::string> Titel(const QString& datei) {
    QFile html(datei);
    if (!html.open(QIODevice::ReadOnly)) return std::nullopt;
    // Non-greedy, case-insensitive and spanning line breaks; the whitespace around the title is
    // left out. Static, so it is compiled once.
    static const QRegularExpression titel("<title>\\s*(.*?)\\s*</title>",
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    auto treffer = titel.match(QString::fromUtf8(html.readAll()));
    // An empty title counts as a missing page.
    if (!treffer.hasMatch() || treffer.captured(1).isEmpty()) return std::nullopt;
    return treffer.captured(1).toStdString();
}

} // namespace

std::string HilfeDateiPfad(const std::string& programmPfad) {
    return programmPfad + "/melv.hlp";
}

std::optional<std::vector<HILFESEITE>> LiesHilfeDatei(const std::string& pfad) {
    QFile datei(QString::fromStdString(pfad));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QString ordner = QFileInfo(datei).absolutePath();
    std::vector<HILFESEITE> seiten;
    std::set<int> panels;
    QTextStream zeilen(&datei);
    while (!zeilen.atEnd()) {
        QString zeile = zeilen.readLine().trimmed();
        if (zeile.isEmpty() || zeile.startsWith('#')) continue;
        QStringList teile = zeile.split(QRegularExpression("\\s+"));
        bool zahl = false;
        int panel = teile.front().toInt(&zahl);
        // Exactly two fields, an integer panel and a file. The panel must be new: "12 a.html"
        // followed by "12 b.html" fails on the second line.
        if (!zahl || teile.size() != 2 || !panels.insert(panel).second) return std::nullopt;
        // The file name is relative to the help file's folder.
        QString html = ordner + "/" + teile[1];
        auto titel = Titel(html);
        if (!titel) return std::nullopt;
        seiten.push_back({panel, *titel, html.toStdString()});
    }
    if (seiten.empty()) return std::nullopt;
    return seiten;
}
