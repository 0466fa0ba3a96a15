#include "editors/ui/toolbar_bilder.h"

#include "editors/t_edit_zeile.h"

#include <QPainter>

namespace {

constexpr int bildGroesse = 40;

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

template <size_t N> QString Eintrag(const char* const (&namen)[N], int wert) {
    return wert >= 0 && static_cast<size_t>(wert) < N ? QString::fromUtf8(namen[wert])
                                                      : QStringLiteral("?");
}

// Short text standing for the value on its button.
QString Kurz(TOOLFELD feld, int wert) {
    switch (feld) {
    case TOOLFELD::Wert:
        return (wert >= ersterPausenWert ? QStringLiteral("P ") : QString()) +
               Eintrag(notenWerte, wert % ersterPausenWert);
    case TOOLFELD::TempoWert:
        return Eintrag(notenWerte, wert);
    case TOOLFELD::Vorzeichen:
        return Eintrag({"bb", "b", "♮", "#", "x"}, wert);
    case TOOLFELD::Punkt:
        return Eintrag({"3", ".", "..", "–"}, wert);
    case TOOLFELD::Bindung:
        return Eintrag({"(", "–", ")"}, wert);
    case TOOLFELD::Dynamik:
        return wert == DYNAMIK_KEINE ? QStringLiteral("–")
                                     : QString::fromStdString(DynamikText(wert));
    case TOOLFELD::Tonart:
        return QString::fromStdString(VorzeichenText(static_cast<int8_t>(wert - 7)));
    case TOOLFELD::Ornament:
        return wert == 0 ? QStringLiteral("–") : QString::number(wert);
    default:
        return ToolbarName(feld, wert).left(4);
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
    return {};
}

QPixmap ToolbarBild(TOOLFELD feld, int wert) {
    QPixmap bild(bildGroesse, bildGroesse);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setPen(Qt::black);
    QFont schrift = maler.font();
    schrift.setPixelSize(12);
    maler.setFont(schrift);
    maler.drawText(bild.rect(), Qt::AlignCenter | Qt::TextWordWrap, Kurz(feld, wert));
    return bild;
}
