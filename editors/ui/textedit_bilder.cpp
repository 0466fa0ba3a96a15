/*
 * Draws 40×52 icons of a five-line staff carrying a clef or a bar line. BeginneBild fills the
 * pixmap white, opens the painter and draws the staff lines. Each public function then adds its
 * signs and ends the painter. Clefs use a music font found by name when one is installed, and a
 * bold letter otherwise.
 */
#include "editors/ui/textedit_bilder.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int breite = 40;
constexpr int hoehe = 52;
constexpr double abstand = 6;                      // between two staff lines
// (52 − 4·6) / 2 = 14, so the staff lines run from y 14 to y 38.
constexpr double oben = (hoehe - 4 * abstand) / 2; // top staff line
constexpr double unten = oben + 4 * abstand;

// y of staff line 1 (bottom) … 5 (top); half a pixel down so that one-pixel lines stay sharp.
double Linie(double linie) {
    // Worked values: Linie(5) = 14.5, Linie(2) = 32.5, Linie(1) = 38.5, and the fractional
    // Linie(2.5) = 29.5.
    return unten - (linie - 1) * abstand + 0.5;
}

void BeginneBild(QPainter& maler, QPixmap& bild) {
    bild.fill(Qt::white);
    maler.begin(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Qt::black, 1));
    for (int linie = 1; linie <= 5; ++linie)
        maler.drawLine(QPointF(2, Linie(linie)), QPointF(breite - 2, Linie(linie)));
}

// The music font that ships the clef signs of the Unicode block "Musical Symbols".
QString NotenSchrift() {
    // The font list is searched once per process; an empty string means no match, and
    // MaleSchluessel then draws letters.
    static const QString schrift = [] {
        for (const QString& familie : QFontDatabase::families())
            if (familie.compare("Euterpe", Qt::CaseInsensitive) == 0) return familie;
        return QString();
    }();
    return schrift;
}

struct SCHLUESSEL_FORM {
    char32_t zeichen;    // Unicode sign
    char buchstabe;      // drawn when no music font is installed
    double linie;        // the line the clef names
    double hoeheInAbst;  // height of the sign in staff spaces
    double linieVonOben; // where the named line crosses the sign, 0 top … 1 bottom
};

constexpr SCHLUESSEL_FORM schluesselFormen[] = {
    {U'\U0001D11E', 'G', 2, 7.0, 0.64}, {U'\U0001D121', 'C', 1, 4.0, 0.5},
    {U'\U0001D121', 'C', 2, 4.0, 0.5},  {U'\U0001D121', 'C', 3, 4.0, 0.5},
    {U'\U0001D121', 'C', 4, 4.0, 0.5},  {U'\U0001D122', 'F', 3, 3.2, 0.3},
    {U'\U0001D122', 'F', 4, 3.2, 0.3}};

void MaleZeichen(QPainter& maler, const SCHLUESSEL_FORM& form) {
    QPainterPath pfad;
    QFont schrift(NotenSchrift());
    schrift.setPixelSize(40);
    pfad.addText(0, 0, schrift, QString::fromUcs4(&form.zeichen, 1));
    // The sign is scaled so its height spans `hoeheInAbst` staff spaces. For index 0 that is 42
    // px, and the top lands at 32.5 − 0.64·42 ≈ 5.6.
    QRectF box = pfad.boundingRect();
    double hoeheZiel = form.hoeheInAbst * abstand;
    double massstab = hoeheZiel / box.height();
    double y = Linie(form.linie) - form.linieVonOben * hoeheZiel;
    // The transforms apply in reverse order: the path's box moves to the origin, is scaled, then
    // is centred horizontally with its top at y.
    maler.translate(breite / 2.0 - box.width() * massstab / 2, y);
    maler.scale(massstab, massstab);
    maler.translate(-box.left(), -box.top());
    maler.fillPath(pfad, Qt::black);
}

void MaleBuchstaben(QPainter& maler, const SCHLUESSEL_FORM& form) {
    QFont schrift("DejaVu Serif");
    schrift.setBold(true);
    schrift.setPixelSize(static_cast<int>(abstand * 3));
    maler.setFont(schrift);
    // The box is four spaces tall and centred on the named line, so the centred letter sits on
    // that line.
    QRectF feld(0, Linie(form.linie) - abstand * 2, breite, abstand * 4);
    maler.drawText(feld, Qt::AlignCenter, QString(QChar(form.buchstabe)));
}

void MaleDoppelpunkt(QPainter& maler, double x) {
    maler.setBrush(Qt::black);
    for (double linie : {2.5, 3.5}) maler.drawEllipse(QPointF(x, Linie(linie)), 1.6, 1.6);
}

void MaleStrich(QPainter& maler, double x, double dicke, const QColor& farbe = Qt::black) {
    // Each bar spans 24 px, from the top line down to the bottom line.
    maler.fillRect(QRectF(x - dicke / 2, Linie(5), dicke, 4 * abstand), farbe);
}

void MaleVolta(QPainter& maler, const char* nummer) {
    // The bracket starts at x = 16, rises from 3 to 13 px above the top line, and runs right to x
    // = 38. The number goes just above the top line, and a thin bar crosses the staff at x.
    double x = breite / 2.0 - 4;
    maler.drawLine(QPointF(x, Linie(5) - 3), QPointF(x, Linie(5) - 13));
    maler.drawLine(QPointF(x, Linie(5) - 13), QPointF(breite - 2, Linie(5) - 13));
    QFont schrift("DejaVu Sans");
    schrift.setPixelSize(9);
    maler.setFont(schrift);
    maler.drawText(QPointF(x + 3, Linie(5) - 4), nummer);
    MaleStrich(maler, x, 1.2);
}

} // namespace

QPixmap MaleSchluessel(int schluessel) {
    QPixmap bild(breite, hoehe);
    QPainter maler;
    BeginneBild(maler, bild);
    // Out-of-range numbers use the nearer end of the table: −1 draws index 0 and 9 draws index 6.
    const SCHLUESSEL_FORM& form = schluesselFormen[std::clamp(schluessel, 0, 6)];
    if (NotenSchrift().isEmpty())
        MaleBuchstaben(maler, form);
    else
        MaleZeichen(maler, form);
    maler.end();
    return bild;
}

QPixmap MaleTaktstrich(int taktstrich) {
    QPixmap bild(breite, hoehe);
    QPainter maler;
    BeginneBild(maler, bild);
    const double mitte = breite / 2.0;
    const double duenn = 1.2;
    const double dick = 4;
    // Cases 0–6 combine thin bars (grey in case 0), thick bars and dot pairs; 7 and 8 draw
    // numbered brackets; any other value draws a dotted grey line.
    switch (taktstrich) {
    case 0:
        MaleStrich(maler, mitte, duenn, Qt::gray);
        break;
    case 1:
        MaleStrich(maler, mitte, duenn);
        break;
    case 2:
        MaleStrich(maler, mitte - 2, duenn);
        MaleStrich(maler, mitte + 2, duenn);
        break;
    case 3:
        MaleStrich(maler, mitte - 3, duenn);
        MaleStrich(maler, mitte + 2, dick);
        break;
    case 4:
        MaleStrich(maler, mitte - 4, dick);
        MaleStrich(maler, mitte + 1, duenn);
        MaleDoppelpunkt(maler, mitte + 5);
        break;
    case 5:
        MaleDoppelpunkt(maler, mitte - 5);
        MaleStrich(maler, mitte - 1, duenn);
        MaleStrich(maler, mitte + 4, dick);
        break;
    case 6:
        MaleDoppelpunkt(maler, mitte - 7);
        MaleStrich(maler, mitte - 2.5, dick);
        MaleStrich(maler, mitte + 2.5, dick);
        MaleDoppelpunkt(maler, mitte + 7);
        break;
    case 7:
        MaleVolta(maler, "1.");
        break;
    case 8:
        MaleVolta(maler, "2.");
        break;
    default:
        maler.setPen(QPen(Qt::darkGray, duenn, Qt::DotLine));
        maler.drawLine(QPointF(mitte, Linie(5)), QPointF(mitte, Linie(1)));
    }
    maler.end();
    return bild;
}
