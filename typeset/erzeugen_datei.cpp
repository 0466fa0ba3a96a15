/*
 * Collects generated text in memory and hands it to a QSaveFile in chunks of 64 KiB. Nothing
 * reaches the target until Schliesse writes the rest and commits.
 */
#include "typeset/erzeugen_datei.h"

#include <QFile>

namespace {
constexpr std::size_t pufferGroesse = 1 << 16;
}

bool TEXDATEI::Oeffne(const std::string& name) {
    datei.setFileName(QString::fromStdString(name));
    puffer.reserve(pufferGroesse);
    return datei.open(QIODevice::WriteOnly);
}

TEXDATEI& TEXDATEI::operator<<(std::string_view text) {
    puffer.append(text);
    if (puffer.size() >= pufferGroesse) Leere();
    return *this;
}

void TEXDATEI::Leere() {
    // The write result is not checked here; QSaveFile records a failed write and commit then
    // returns false.
    if (!puffer.empty()) datei.write(puffer.data(), static_cast<qint64>(puffer.size()));
    puffer.clear();
}

bool TEXDATEI::Schliesse() {
    Leere();
    return datei.commit();
}

std::optional<std::string> LiesBisDokumentende(const std::string& name) {
    QFile datei(QString::fromStdString(name));
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    std::string text;
    while (!datei.atEnd()) {
        QByteArray zeile = datei.readLine();
        // The end line is recognised when both parts appear anywhere in the line, not only as one
        // word.
        if (zeile.contains("\\end") && zeile.contains("{document}")) break;
        text.append(zeile.constData(), static_cast<std::size_t>(zeile.size()));
    }
    if (datei.error() != QFileDevice::NoError) return std::nullopt;
    return text;
}
