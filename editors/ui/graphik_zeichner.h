#pragma once

#include "editors/g_edit_zeichnen.h"

#include <QHash>
#include <QImage>

#include <array>

class QPainter;

// The symbol strips as pictures: black ink on transparent paper, top row first.
class SYMBOLBILDER {
public:
    explicit SYMBOLBILDER(const SYMBOLE& symbole);
    // A cell stretched to w × h, smoothed so that thin strokes stay visible when shrunk.
    const QImage& Zelle(SYMBOLDATEI datei, int zelle, int w, int h);

private:
    std::array<QImage, symbolDateiAnzahl> streifen;
    QHash<quint64, QImage> zellen;
};

// Draws for the graphic editor with a QPainter on a widget or picture of the given height.
class QT_ZEICHNER : public GRAPHIK_ZEICHNER {
public:
    QT_ZEICHNER(QPainter& maler, int hoehe, SYMBOLBILDER& bilder);

    void Rechteck(int x1, int y1, int x2, int y2, FARBE farbe) override;
    void Linie(int x1, int y1, int x2, int y2, FARBE farbe, bool gepunktet) override;
    void Symbol(SYMBOLDATEI datei, int zelle, const ZIELBOX& box) override;
    void Text(int x, int y, const std::string& text, FARBE farbe, int groesse) override;
    int TextBreite(const std::string& text, int groesse) override;
    void Begrenze(int x1, int y1, int x2, int y2) override;

private:
    int Zeile(int y) const { return hoehe - y; }

    QPainter& maler;
    int hoehe;
    SYMBOLBILDER& bilder;
};
