/*
 * Converts a document's bytes to UTF-8 before parsing. When Qt recognises the byte pattern as
 * another Unicode form, the whole document is converted at once. Otherwise the encoding named in
 * the XML declaration decides, and UTF-8 or ASCII passes through unchanged.
 */
#include "musicxml/kodierung.h"

#include <QStringDecoder>

namespace {

// The encoding the declaration names; empty when it names none.
std::string DeklarierteKodierung(const QByteArray& xml) {
    if (!xml.startsWith("<?xml")) return {};
    const qsizetype ende = xml.indexOf("?>");
    // Without a closing "?>" the declaration is taken as empty, so no encoding is found.
    const QByteArray deklaration = xml.left(ende < 0 ? 0 : ende);
    const qsizetype name = deklaration.indexOf("encoding");
    if (name < 0) return {};
    // Without '=' indexOf gives -1 and i becomes zero, which the checks below treat as no
    // encoding. Only blanks, not tabs, are skipped. Example: encoding = 'ISO-8859-1' gives
    // "iso-8859-1".
    qsizetype i = deklaration.indexOf('=', name) + 1;
    while (i > 0 && i < deklaration.size() && deklaration[i] == ' ') ++i;
    if (i <= 0 || i >= deklaration.size()) return {};
    const char anfuehrung = deklaration[i];
    const qsizetype schluss = deklaration.indexOf(anfuehrung, i + 1);
    if (schluss < 0) return {};
    return deklaration.mid(i + 1, schluss - i - 1).toLower().toStdString();
}

} // namespace

std::optional<QByteArray> AlsUtf8(const QByteArray& xml, std::string& fehler) {
    const auto erkannt = QStringConverter::encodingForData(xml, u'<');
    if (erkannt && *erkannt != QStringConverter::Utf8) {
        QStringDecoder dekodierer(*erkannt);
        return QString(dekodierer(xml)).toUtf8();
    }
    const std::string kodierung = DeklarierteKodierung(xml);
    if (kodierung.empty() || kodierung == "utf-8" || kodierung == "utf8" ||
        kodierung == "us-ascii" || kodierung == "ascii")
        return xml;
    QStringDecoder dekodierer(kodierung.c_str());
    if (!dekodierer.isValid()) {
        fehler = "Die MusicXML-Datei ist in der Zeichenkodierung \"" + kodierung +
                 "\" geschrieben, die Melvora nicht lesen kann.";
        return std::nullopt;
    }
    return QString(dekodierer(xml)).toUtf8();
}
