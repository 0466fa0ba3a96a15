#include "editors/ui/graphik_zeiger.h"

#include "editors/symbolwahl.h"
#include "editors/ui/toolbar_bilder.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr int zeigerGroesse = 32;
// A note cell holds 12 staff positions; the head of a stem-up note is centred one position
// above the cell's bottom.
constexpr double kopfHoehe = 1.0 / 12;
constexpr double kopfMitte = 15; // pixels from the cell's left edge

} // namespace

QCursor GraphikZeiger(const SYMBOLE& symbole, uint16_t zeiger) {
    const int wert = zeiger - zeigerAllgemein - 1;
    if (wert < 0 || wert >= zeigerAnzahl - 1) return QCursor(Qt::CrossCursor);
    const bool pause = wert >= ersterPausenWert;
    const SYMBOLDATEI datei = pause ? SYMBOLDATEI::Pausen : SYMBOLDATEI::HNoten;
    const QImage zelle =
        ZellenBild(symbole[static_cast<size_t>(datei)], pause ? wert - ersterPausenWert : wert);
    // The whole cell at a quarter of its size: the note with its stem, the head at the bottom.
    constexpr double massstab = 0.25;
    QPixmap bild(zeigerGroesse, zeigerGroesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF ziel(0, zeigerGroesse - zelle.height() * massstab, zelle.width() * massstab,
                      zelle.height() * massstab);
    maler.drawImage(ziel, zelle);
    maler.end();
    const int kopfX = static_cast<int>(kopfMitte * massstab);
    const int kopfY = static_cast<int>(zeigerGroesse - kopfHoehe * zelle.height() * massstab);
    return QCursor(bild, kopfX, std::clamp(kopfY, 0, zeigerGroesse - 1));
}
