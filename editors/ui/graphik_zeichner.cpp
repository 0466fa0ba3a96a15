/*
 * Draws the graphic editor's pictures with Qt. The editor's drawing code counts y upward from the
 * bottom, and QT_ZEICHNER flips each y through Zeile before handing it to QPainter. SYMBOLBILDER
 * turns each symbol strip into an image once and caches stretched cells by file, cell and target
 * size, so repaints at one zoom reuse them. Text arrives in CP850 and is converted before it is
 * drawn or measured.
 */
#include "editors/ui/graphik_zeichner.h"

#include "platform/cp850.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Any value not listed falls back to black.
QColor Farbe(FARBE farbe) {
    switch (farbe) {
    case FARBE::Weiss:
        return Qt::white;
    case FARBE::Schwarz:
        return Qt::black;
    case FARBE::Gruen:
        return QColor(0, 170, 0);
    case FARBE::Dunkelgruen:
        return QColor(0, 100, 0);
    case FARBE::Cyan:
        return QColor(0, 190, 190);
    case FARBE::Braun:
        return QColor(140, 90, 30);
    case FARBE::Hellgrau:
        return QColor(215, 215, 215);
    case FARBE::Blau:
        return QColor(0, 0, 220);
    }
    return Qt::black;
}

// Strip row 0 is the bottom row, so it goes to the image's last scan line; only inked pixels
// become opaque black.
QImage Bild(const SYMBOLSTREIFEN& streifen) {
    QImage bild(streifen.Breite(), streifen.Hoehe(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    for (int y = 0; y < streifen.Hoehe(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(streifen.Hoehe() - 1 - y));
        for (int x = 0; x < streifen.Breite(); ++x)
            if (streifen.Tinte(x, y)) zeile[x] = qRgba(0, 0, 0, 255);
    }
    return bild;
}

// A size of 0 or less keeps the default font size.
QFont Schrift(int groesse) {
    QFont schrift;
    if (groesse > 0) schrift.setPixelSize(groesse);
    return schrift;
}

} // namespace

SYMBOLBILDER::SYMBOLBILDER(const SYMBOLE& symbole) {
    for (int i = 0; i < symbolDateiAnzahl; ++i) streifen[i] = Bild(symbole[i]);
}

const QImage& SYMBOLBILDER::Zelle(SYMBOLDATEI datei, int zelle, int w, int h) {
    // Key layout: file in the top byte, cell in the next one, width and height as 16-bit values in
    // the low 32 bits.
    const quint64 schluessel = (quint64(datei) << 56) | (quint64(zelle) << 48) |
                               (quint64(quint16(w)) << 16) | quint64(quint16(h));
    auto gefunden = zellen.find(schluessel);
    if (gefunden != zellen.end()) return *gefunden;
    // Zooming makes new sizes; the pictures of old ones are dropped now and then.
    if (zellen.size() > 4000) zellen.clear();
    const QImage& s = streifen[static_cast<size_t>(datei)];
    // A cell is the symbolZellenBreite-wide column at zelle × symbolZellenBreite, over the strip's
    // full height.
    const QImage zuschnitt = s.copy(zelle * symbolZellenBreite, 0, symbolZellenBreite, s.height());
    return *zellen.insert(schluessel,
                          zuschnitt.scaled(std::max(w, 1), std::max(h, 1), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation));
}

QT_ZEICHNER::QT_ZEICHNER(QPainter& maler, int hoehe, SYMBOLBILDER& bilder)
    : maler(maler), hoehe(hoehe), bilder(bilder) {}

void QT_ZEICHNER::Rechteck(int x1, int y1, int x2, int y2, FARBE farbe) {
    // Empty or inverted rectangles draw nothing; the on-screen top edge is the flipped y2.
    if (x2 > x1 && y2 > y1) maler.fillRect(x1, Zeile(y2), x2 - x1, y2 - y1, Farbe(farbe));
}

void QT_ZEICHNER::Linie(int x1, int y1, int x2, int y2, FARBE farbe, bool gepunktet) {
    maler.setPen(QPen(Farbe(farbe), 0, gepunktet ? Qt::DotLine : Qt::SolidLine));
    // The −1 puts a line at y on the pixel row that the area's mouse events report as y, since
    // both give height − 1 − y.
    maler.drawLine(x1, Zeile(y1) - 1, x2, Zeile(y2) - 1);
}

void QT_ZEICHNER::Symbol(SYMBOLDATEI datei, int zelle, const ZIELBOX& box) {
    const int w = box.x2 - box.x1, h = box.y2 - box.y1;
    // Empty boxes and cell numbers outside the file's cell count are skipped.
    if (w <= 0 || h <= 0 || zelle < 0 || zelle >= SymbolDateiArt(datei).zellen) return;
    maler.drawImage(box.x1, Zeile(box.y2), bilder.Zelle(datei, zelle, w, h));
}

void QT_ZEICHNER::Text(int x, int y, const std::string& text, FARBE farbe, int groesse) {
    maler.setFont(Schrift(groesse));
    maler.setPen(Farbe(farbe));
    maler.drawText(x, Zeile(y), QString::fromStdString(AusCp850(text)));
}

int QT_ZEICHNER::TextBreite(const std::string& text, int groesse) {
    return QFontMetrics(Schrift(groesse)).horizontalAdvance(QString::fromStdString(AusCp850(text)));
}

void QT_ZEICHNER::Begrenze(int x1, int y1, int x2, int y2) {
    // The clip stays on the painter for all later drawing with it.
    maler.setClipRect(x1, Zeile(y2), x2 - x1, y2 - y1);
}
