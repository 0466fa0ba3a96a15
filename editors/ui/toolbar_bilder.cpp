/*
 * Draws the pictures and names for the toolbar's field values. ToolbarBild chooses among three
 * ways: a text picture for values out of range or without a symbol cell, a piece of staff for
 * clefs and key signatures, and otherwise one symbol cell cropped to its ink and scaled into a
 * 40-pixel square. ToolbarName gives the long name used as tool tip and for the mode buttons; Kurz
 * gives the short text drawn on text pictures. ZellenBild turns a strip cell into an image and is
 * used by every symbol drawing here.
 */
#include "editors/ui/toolbar_bilder.h"

#include "editors/g_edit_geometrie.h"
#include "editors/g_edit_symbole.h"
#include "editors/t_edit_zeile.h"

#include <QPainter>

#include <optional>

namespace {

// Side of square pictures and width of staff pictures.
constexpr int bildGroesse = 40;

// These tables are indexed by the field value; Eintrag turns any index outside a table into "?".
const char* const artNamen[] = {"Note oder Pause", "Schlüssel", "Vorzeichen", "Taktart",
                                "Taktstrich",      "Tempo",     "Liedtext"};
const char* const notenWerte[] = {"1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64"};
const char* const versetzungen[] = {"Doppel-b", "b", "Auflösungszeichen", "Kreuz", "Doppelkreuz"};
const char* const punkte[] = {"Triole", "Punkt", "Doppelpunkt", "ohne Punkt"};
const char* const bindungen[] = {"Bindung Anfang", "keine Bindung", "Bindung Ende"};
const char* const taktstriche[] = {"Taktstrich (gestrichelt)",
                                   "einfacher Taktstrich",
                                   "Doppelstrich",
                                   "Schlußstrich",
                                   "Wiederholung Anfang",
                                   "Wiederholung Ende",
                                   "Wiederholung Ende und Anfang",
                                   "1. Klammer",
                                   "2. Klammer",
                                   "punktierter Strich"};

// N is the table's length, taken from its type; with the seven note values, wert 7 or -1 gives
// "?".
template <size_t N> QString Eintrag(const char* const (&namen)[N], int wert) {
    return wert >= 0 && static_cast<size_t>(wert) < N ? QString::fromUtf8(namen[wert])
                                                      : QStringLiteral("?");
}

// Short text standing for the value on its button.
QString Kurz(TOOLFELD feld, int wert) {
    switch (feld) {
    case TOOLFELD::Wert:
        // Values from ersterPausenWert on are rests, and the remainder picks the duration:
        // ersterPausenWert + 2 gives "P 1/4".
        return (wert >= ersterPausenWert ? QStringLiteral("P ") : QString()) +
               Eintrag(notenWerte, wert % ersterPausenWert);
    case TOOLFELD::TempoWert:
        return Eintrag(notenWerte, wert);
    case TOOLFELD::Vorzeichen:
        // The braced list becomes an array, so Eintrag checks its bounds like the named tables.
        return Eintrag({"bb", "b", "♮", "#", "x"}, wert);
    case TOOLFELD::Punkt:
        return Eintrag({"3", ".", "..", "–"}, wert);
    case TOOLFELD::Bindung:
        return Eintrag({"(", "–", ")"}, wert);
    case TOOLFELD::Dynamik:
        return wert == DYNAMIK_KEINE ? QStringLiteral("–")
                                     : QString::fromStdString(DynamikText(wert));
    case TOOLFELD::Tonart:
        // The key value minus 7 is the signed accidental count: 7 gives 0, 9 gives 2 and 4 gives
        // -3.
        return QString::fromStdString(VorzeichenText(static_cast<int8_t>(wert - 7)));
    case TOOLFELD::Ornament:
        return wert == 0 ? QStringLiteral("–") : QString::number(wert);
    case TOOLFELD::Art:
        // Kind values reach a text picture only when they have no cell, such as the lyrics kind;
        // all show "Text".
        return QStringLiteral("Text");
    default:
        // Fields with no short form show their full name.
        return ToolbarName(feld, wert);
    }
}

} // namespace

QString ToolbarName(TOOLFELD feld, int wert) {
    switch (feld) {
    case TOOLFELD::Art:
        return Eintrag(artNamen, wert);
    case TOOLFELD::Wert:
        return (wert >= ersterPausenWert ? QStringLiteral("Pause ") : QStringLiteral("Note ")) +
               Eintrag(notenWerte, wert % ersterPausenWert);
    case TOOLFELD::Vorzeichen:
        return Eintrag(versetzungen, wert);
    case TOOLFELD::Punkt:
        return Eintrag(punkte, wert);
    case TOOLFELD::Bindung:
        return Eintrag(bindungen, wert);
    case TOOLFELD::Dynamik:
        return wert == DYNAMIK_KEINE ? QStringLiteral("keine Dynamik")
                                     : QString::fromStdString(DynamikText(wert));
    case TOOLFELD::Ornament:
        return wert == 0 ? QStringLiteral("kein Ornament")
                         : QString::fromStdString(OrnamentName(wert));
    case TOOLFELD::Schluessel:
        return QString::fromStdString(SchluesselName(wert));
    case TOOLFELD::Tonart:
        return QString::fromStdString(VorzeichenText(static_cast<int8_t>(wert - 7)));
    case TOOLFELD::Taktstrich:
        return Eintrag(taktstriche, wert);
    case TOOLFELD::TempoWert:
        return QStringLiteral("Tempo ") + Eintrag(notenWerte, wert);
    case TOOLFELD::TextTyp:
        return QString::fromStdString(LiedtextTypName(wert));
    case TOOLFELD::TextPosition:
        return QString::fromStdString(LiedtextPositionName(wert));
    case TOOLFELD::TextAusrichtung:
        return QString::fromStdString(LiedtextAusrichtungName(wert));
    case TOOLFELD::Modus:
        return QString::fromStdString(ModusName(wert));
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

namespace {

// One symbol: the strip it lies in and the cell's index along the strip.
struct ZELLE {
    SYMBOLDATEI datei;
    int zelle;
};

// The symbol cell that shows a value; nothing for values that are shown as text.
std::optional<ZELLE> Zelle(TOOLFELD feld, int wert) {
    // The accidental strip holds the signs in another order than the values: value 3 uses cell 0
    // and value 0 uses cell 4.
    static constexpr int versetzungZellen[] = {4, 1, 2, 0, 3};
    // Each dot value draws a quarter note from its own strip; `viertel` is the quarter's cell,
    // matching "1/4" at index 2 of notenWerte.
    static constexpr SYMBOLDATEI punktDateien[] = {SYMBOLDATEI::HNotenT, SYMBOLDATEI::HNotenP,
                                                   SYMBOLDATEI::HNotenPP, SYMBOLDATEI::HNoten};
    // Indexed by kind for every kind below ART_LIEDTEXT; the tempo kind uses the quarter note of
    // the note kind and gets its "=" in ToolbarBild.
    static constexpr ZELLE artZellen[] = {
        {SYMBOLDATEI::HNoten, 2},  {SYMBOLDATEI::Schluessel, 0}, {SYMBOLDATEI::Vorzeichen, 0},
        {SYMBOLDATEI::Taktart, 1}, {SYMBOLDATEI::Taktstrich, 1}, {SYMBOLDATEI::HNoten, 2}};
    constexpr int viertel = 2;
    switch (feld) {
    case TOOLFELD::Art:
        if (wert < ART_LIEDTEXT) return artZellen[wert];
        return std::nullopt;
    case TOOLFELD::Wert:
        // Rests come from their own strip, counted from ersterPausenWert, so ersterPausenWert
        // itself is rest cell 0.
        if (wert >= ersterPausenWert) return ZELLE{SYMBOLDATEI::Pausen, wert - ersterPausenWert};
        return ZELLE{SYMBOLDATEI::HNoten, wert};
    case TOOLFELD::TempoWert:
        return ZELLE{SYMBOLDATEI::HNoten, wert};
    case TOOLFELD::Vorzeichen:
        return ZELLE{SYMBOLDATEI::Vorzeichen, versetzungZellen[wert]};
    case TOOLFELD::Punkt:
        return ZELLE{punktDateien[wert], viertel};
    case TOOLFELD::Bindung:
        if (wert == BINDUNG_KEINE) return std::nullopt;
        return ZELLE{SYMBOLDATEI::Bindung, wert};
    case TOOLFELD::Dynamik:
        if (wert == DYNAMIK_KEINE) return std::nullopt;
        // The dynamics strip has no cell for "none", so values above DYNAMIK_KEINE move down one:
        // DYNAMIK_KEINE + 1 uses cell DYNAMIK_KEINE.
        return ZELLE{SYMBOLDATEI::Dynamik, wert < DYNAMIK_KEINE ? wert : wert - 1};
    case TOOLFELD::Ornament:
        if (wert == 0) return std::nullopt;
        // Ornament 0 means none, so ornament n uses cell n - 1.
        return ZELLE{SYMBOLDATEI::Ornament, wert - 1};
    case TOOLFELD::Taktstrich:
        return ZELLE{SYMBOLDATEI::Taktstrich, wert};
    default:
        return std::nullopt;
    }
}

// The ink of a cell, with a little paper around it, fitted into the picture.
void MaleZelle(QPainter& maler, const SYMBOLE& symbole, const ZELLE& zelle, const QRect& ziel) {
    const QImage bild = ZellenBild(symbole[static_cast<size_t>(zelle.datei)], zelle.zelle);
    QRect tinte;
    // The ink rectangle is the union of all pixels with nonzero alpha.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y))) tinte |= QRect(x, y, 1, 1);
    // A cell without ink leaves the target untouched, so the picture stays white.
    if (tinte.isEmpty()) return;
    // Three pixels of margin on each side; the box is scaled with its aspect kept and centred in
    // the target, so only the ink part of the cell is drawn.
    tinte.adjust(-3, -3, 3, 3);
    QSizeF groesse = tinte.size();
    groesse.scale(ziel.size(), Qt::KeepAspectRatio);
    QRectF box(QPointF(), groesse);
    box.moveCenter(QRectF(ziel).center());
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(box, bild, tinte);
}

// Clefs and key signatures stand on a piece of staff, so that the clefs of one sign differ.
constexpr double streifenHoehe = 90; // 30 positions of 3 pixels, as in an editor strip
double Y(double position) {
    // Position 0 is the bottom row at y = 90 and 30 the top at y = 0; position 15 gives y = 45.
    return streifenHoehe - position * streifenHoehe / 30;
}

void MaleAufSystem(QPainter& maler, const SYMBOLE& symbole, const ZELLE& zelle, double position,
                   double x, double breite, double hoehe) {
    const auto& streifen = symbole[static_cast<size_t>(zelle.datei)];
    const QImage bild = ZellenBild(streifen, zelle.zelle);
    // The cell's bottom edge rests on the position's y, and the cell reaches upward by `hoehe`.
    maler.drawImage(QRectF(x, Y(position) - hoehe, breite, hoehe), bild);
}

QPixmap SystemBild(const SYMBOLE& symbole, TOOLFELD feld, int wert) {
    QImage bild(bildGroesse, static_cast<int>(streifenHoehe), QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    // Five staff lines at positions 11, 13 up to 19; p = 10 draws the lowest at y = Y(11) = 57.
    for (int p = 10; p <= 18; p += 2)
        maler.fillRect(QRectF(0, Y(p + 1), bildGroesse, 1), Qt::black);
    // Accidentals are drawn 12 positions high, 36 pixels.
    const double zeile = streifenHoehe * 12 / 30;
    if (feld == TOOLFELD::Schluessel) {
        // Seven clef values, each with its own cell and height on the staff.
        static constexpr int zelle[] = {0, 1, 1, 1, 1, 2, 2};
        static constexpr double position[] = {8, 7, 9, 11, 13, 10.6, 12.6};
        // Clefs are 32 pixels wide from x = 4 and 15 positions (45 pixels) high.
        MaleAufSystem(maler, symbole, {SYMBOLDATEI::Schluessel, zelle[wert]}, position[wert], 4, 32,
                      streifenHoehe * 15 / 30);
    } else {
        // `k` accidentals, each 12 pixels wide and 5.5 pixels right of the last, with the sharp
        // cell for k > 0 and the flat cell for k < 0.
        const int k = wert - 7;
        for (int u = 0; u < std::abs(k); ++u) {
            // sharps stand two positions lower in their cell, as single accidentals do
            const int p = VorzeichenPosition(0, k > 0, u) - (k > 0 ? 2 : 0);
            MaleAufSystem(maler, symbole, {SYMBOLDATEI::Vorzeichen, k > 0 ? 0 : 1}, p, 1 + u * 5.5,
                          12, zeile);
        }
    }
    maler.end();
    // the staff and a little room above and below it
    return QPixmap::fromImage(
        bild.copy(0, static_cast<int>(Y(24)), bildGroesse, static_cast<int>(Y(4) - Y(24))));
}

QPixmap TextBild(TOOLFELD feld, int wert) {
    QPixmap bild(bildGroesse, bildGroesse);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setPen(Qt::black);
    QFont schrift = maler.font();
    schrift.setPixelSize(12);
    maler.setFont(schrift);
    // Long names wrap inside the 40-pixel square.
    maler.drawText(bild.rect(), Qt::AlignCenter | Qt::TextWordWrap, Kurz(feld, wert));
    return bild;
}

} // namespace

QPixmap ToolbarBild(const SYMBOLE& symbole, TOOLFELD feld, int wert) {
    // Out-of-range values get a text picture first, so the tables below only see values from 0 to
    // WertAnzahl - 1.
    if (wert < 0 || wert >= WertAnzahl(feld)) return TextBild(feld, wert);
    if (feld == TOOLFELD::Schluessel || feld == TOOLFELD::Tonart)
        return SystemBild(symbole, feld, wert);
    const auto zelle = Zelle(feld, wert);
    if (!zelle) return TextBild(feld, wert);
    QPixmap bild(bildGroesse, bildGroesse);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    // Tempo symbols are squeezed into the left 20 pixels so an "=" fits to their right.
    const bool tempo = feld == TOOLFELD::TempoWert || (feld == TOOLFELD::Art && wert == ART_TEMPO);
    MaleZelle(maler, symbole, *zelle, tempo ? QRect(2, 4, 20, 32) : QRect(3, 3, 34, 34));
    if (tempo) maler.drawText(QRect(22, 0, 18, bildGroesse), Qt::AlignCenter, QStringLiteral("="));
    return bild;
}

// A cell as an image: ink black on transparent paper, top row first.
QImage ZellenBild(const SYMBOLSTREIFEN& streifen, int zelle) {
    // Cells stand side by side in the strip, so cell n begins at column n × symbolZellenBreite.
    QImage bild(symbolZellenBreite, streifen.Hoehe(), QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    for (int y = 0; y < streifen.Hoehe(); ++y)
        for (int x = 0; x < symbolZellenBreite; ++x)
            if (streifen.Tinte(zelle * symbolZellenBreite + x, y))
                bild.setPixel(x, streifen.Hoehe() - 1 - y, qRgb(0, 0, 0));
    return bild;
}
