/*
 * Writes and reads MusicXML documents as plain files or as zip archives. Writing picks the form
 * from the file name and writes plain files through QSaveFile. Reading picks the form from the
 * first bytes; for an archive it finds the score through META-INF/container.xml, or else takes the
 * first XML entry. Every read path stops at groessteMusicXml. Failures leave a German message,
 * passed to MeldungText when writing and put into `fehler` when reading.
 */
#include "musicxml/container.h"

#include "platform/meldung.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>

namespace {

constexpr char mimeTyp[] = "application/vnd.recordare.musicxml";
constexpr char partiturImArchiv[] = "score.musicxml";
constexpr char containerXml[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<container>\n"
                                "  <rootfiles>\n"
                                "    <rootfile full-path=\"score.musicxml\" "
                                "media-type=\"application/vnd.recordare.musicxml+xml\"/>\n"
                                "  </rootfiles>\n"
                                "</container>\n";

void MeldeSchreibfehler(FENSTER fenster, const std::string& datei) {
    MeldungText(fenster,
                "Die MusicXML-Datei \"" + datei +
                    "\" konnte nicht geschrieben werden. Ist der Ordner beschreibbar und der "
                    "Datenträger nicht voll?",
                MELDUNGSART::Fehler, KNOEPFE::Ok);
}

bool Fuege(zip_t* archiv, const char* name, const char* daten, std::size_t laenge, bool packen) {
    // With freep 0, libzip does not own the buffer and reads it only at zip_close, so the data
    // must outlive the archive handle; here every buffer lives until SchreibeMxl returns.
    zip_source_t* quelle = zip_source_buffer(archiv, daten, laenge, 0);
    if (!quelle) return false;
    const zip_int64_t index = zip_file_add(archiv, name, quelle, ZIP_FL_OVERWRITE);
    // On failure the source still belongs to the caller and is freed here; once it has been added
    // it belongs to the archive.
    if (index < 0) {
        zip_source_free(quelle);
        return false;
    }
    return zip_set_file_compression(archiv, static_cast<zip_uint64_t>(index),
                                    packen ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0;
}

// libzip writes into a temporary file beside the target and renames it on closing.
bool SchreibeMxl(const std::string& datei, const std::string& xml) {
    int fehler = 0;
    zip_t* archiv = zip_open(datei.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    if (!archiv) return false;
    // The mimetype entry goes first and stored uncompressed, as compressed MusicXML expects; the
    // && chain stops at the first entry that fails.
    const bool gut =
        Fuege(archiv, "mimetype", mimeTyp, sizeof mimeTyp - 1, false) &&
        Fuege(archiv, "META-INF/container.xml", containerXml, sizeof containerXml - 1, true) &&
        Fuege(archiv, partiturImArchiv, xml.data(), xml.size(), true);
    if (!gut) {
        // Discarding writes nothing, so an existing target stays untouched.
        zip_discard(archiv);
        return false;
    }
    return zip_close(archiv) == 0;
}

struct ARCHIV_ZU {
    // Read-only archives have nothing to write, so discarding closes them.
    void operator()(zip_t* a) const { zip_discard(a); }
};
using ARCHIV = std::unique_ptr<zip_t, ARCHIV_ZU>;

// An entry read up to the limit, whatever size the archive claims for it.
std::optional<QByteArray> LiesEintrag(zip_t* archiv, zip_int64_t index, std::string& fehler) {
    zip_file_t* f = zip_fopen_index(archiv, static_cast<zip_uint64_t>(index), 0);
    if (!f) {
        fehler = "Das MusicXML-Archiv ist beschädigt oder verschlüsselt.";
        return std::nullopt;
    }
    QByteArray daten;
    char puffer[65536];
    zip_int64_t n;
    // The check follows each append, so memory stays at most one 64 KiB chunk above the limit.
    while ((n = zip_fread(f, puffer, sizeof puffer)) > 0) {
        daten.append(puffer, static_cast<qsizetype>(n));
        if (daten.size() > groessteMusicXml) {
            zip_fclose(f);
            fehler = "Das MusicXML-Archiv entpackt sich zu mehr als 64 MB; es wird nicht "
                     "gelesen.";
            return std::nullopt;
        }
    }
    zip_fclose(f);
    // A negative read means the data ended in an error, not at the entry's end.
    if (n < 0) {
        fehler = "Das MusicXML-Archiv ist beschädigt.";
        return std::nullopt;
    }
    return daten;
}

// The score's path as META-INF/container.xml names it; empty when it names none.
std::string Wurzeldatei(const QByteArray& container) {
    QXmlStreamReader xml(container);
    // Only the first rootfile counts; one without full-path, or XML that breaks off before any
    // rootfile, gives an empty path.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"rootfile")
            return xml.attributes().value("full-path").toString().toStdString();
    return {};
}

// Without a container: the first XML file outside META-INF.
zip_int64_t ErstePartitur(zip_t* archiv) {
    const zip_int64_t anzahl = zip_get_num_entries(archiv, 0);
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        const QString name =
            QString::fromUtf8(zip_get_name(archiv, static_cast<zip_uint64_t>(i), 0));
        // Names compare case-sensitively, so "SCORE.XML" is passed over.
        if (!name.startsWith("META-INF/") && (name.endsWith(".xml") || name.endsWith(".musicxml")))
            return i;
    }
    return -1;
}

std::optional<QByteArray> LiesMxl(const std::string& datei, std::string& fehler) {
    int code = 0;
    ARCHIV archiv(zip_open(datei.c_str(), ZIP_RDONLY, &code));
    if (!archiv) {
        fehler = "Das MusicXML-Archiv ist beschädigt.";
        return std::nullopt;
    }
    zip_int64_t index = -1;
    const zip_int64_t container = zip_name_locate(archiv.get(), "META-INF/container.xml", 0);
    if (container >= 0) {
        auto inhalt = LiesEintrag(archiv.get(), container, fehler);
        if (!inhalt) return std::nullopt;
        const std::string pfad = Wurzeldatei(*inhalt);
        // A path the archive lacks falls through to the search below, as does a container that
        // names none; an unreadable container fails outright.
        if (!pfad.empty()) index = zip_name_locate(archiv.get(), pfad.c_str(), 0);
    }
    if (index < 0) index = ErstePartitur(archiv.get());
    if (index < 0) {
        fehler = "Das Archiv enthält keine MusicXML-Partitur.";
        return std::nullopt;
    }
    return LiesEintrag(archiv.get(), index, fehler);
}

} // namespace

bool IstMxlName(const std::string& datei) {
    // The suffix compares without case, so "Lied.MXL" counts.
    return QFileInfo(QString::fromStdString(datei)).suffix().toLower() == "mxl";
}

bool IstZipKennung(std::string_view anfang) {
    // This is the zip local-file-header signature; a view shorter than four bytes never matches.
    return anfang.substr(0, 4) == std::string_view("PK\x03\x04", 4);
}

bool SchreibeMusicXmlDatei(FENSTER fenster, const std::string& datei, const std::string& xml) {
    bool gut;
    if (IstMxlName(datei)) {
        gut = SchreibeMxl(datei, xml);
    } else {
        QSaveFile f(QString::fromStdString(datei));
        // A short write skips commit, and QSaveFile then drops its temporary file, leaving any
        // previous file as it was.
        gut = f.open(QIODevice::WriteOnly) &&
              f.write(xml.data(), static_cast<qint64>(xml.size())) ==
                  static_cast<qint64>(xml.size()) &&
              f.commit();
    }
    if (!gut) MeldeSchreibfehler(fenster, datei);
    return gut;
}

std::optional<QByteArray> LiesMusicXmlDatei(const std::string& datei, std::string& fehler) {
    QFile f(QString::fromStdString(datei));
    // isFile turns away directories and missing paths before opening.
    if (!QFileInfo(f).isFile() || !f.open(QIODevice::ReadOnly)) {
        fehler = "Die Datei \"" + datei + "\" kann nicht geöffnet werden.";
        return std::nullopt;
    }
    // The size is checked before the format is known, so an oversized archive is refused too.
    if (f.size() > groessteMusicXml) {
        fehler = "Die Datei ist größer als 64 MB; so große MusicXML-Dateien werden nicht "
                 "gelesen.";
        return std::nullopt;
    }
    const QByteArray anfang = f.peek(4);
    if (IstZipKennung(std::string_view(anfang.constData(), static_cast<size_t>(anfang.size())))) {
        // peek consumed nothing; the file is closed because libzip opens the path itself.
        f.close();
        return LiesMxl(datei, fehler);
    }
    // Read in pieces into room for the size found: a buffer of the whole limit would cost
    // more than the reading, and a file that grows meanwhile still stops at the limit.
    QByteArray daten;
    daten.reserve(f.size() + 1);
    // With <=, one more piece is read once the limit is reached, so a file just over it shows up
    // in the size check below.
    while (daten.size() <= groessteMusicXml) {
        const QByteArray stueck = f.read(1 << 20);
        if (stueck.isEmpty()) break;
        daten.append(stueck);
    }
    if (daten.size() > groessteMusicXml) {
        fehler = "Die Datei ist größer als 64 MB; so große MusicXML-Dateien werden nicht "
                 "gelesen.";
        return std::nullopt;
    }
    return daten;
}
