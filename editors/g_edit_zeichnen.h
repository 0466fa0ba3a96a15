#pragma once

#include "editors/g_edit_geometrie.h"
#include "editors/g_edit_spalten.h"
#include "editors/g_edit_symbole.h"
#include "model/note.h"

#include <string>
#include <vector>

class MVF;

enum class FARBE : uint8_t {
    Weiss,
    Schwarz,
    Gruen,
    Dunkelgruen,
    Cyan,
    Braun,
    Hellgrau,
    Blau,
};

// What the graphic editor draws with. Coordinates are pixels of the window's client area,
// y counting upwards from its bottom edge.
class GRAPHIK_ZEICHNER {
public:
    virtual ~GRAPHIK_ZEICHNER() = default;
    // A filled box covering x1 ≤ x < x2 and y1 ≤ y < y2.
    virtual void Rechteck(int x1, int y1, int x2, int y2, FARBE farbe) = 0;
    virtual void Linie(int x1, int y1, int x2, int y2, FARBE farbe, bool gepunktet) = 0;
    // One cell of a symbol strip stretched into the box; only its ink pixels are painted.
    virtual void Symbol(SYMBOLDATEI datei, int zelle, const ZIELBOX& box) = 0;
    // Code page 850 text starting at x on the baseline y; `groesse` is the font's pixel height,
    // 0 for the default font.
    virtual void Text(int x, int y, const std::string& text, FARBE farbe, int groesse = 0) = 0;
    virtual int TextBreite(const std::string& text, int groesse = 0) = 0;
    // Nothing outside the box is painted until the next call.
    virtual void Begrenze(int x1, int y1, int x2, int y2) = 0;
};

// What the strips are drawn from.
struct GEDIT_BILD {
    const GRAPHIKEDIT& einstellungen;
    const ANZEIGEN& anzeige;
    const GEOMETRIE& geometrie;
    const SPALTEN& spalten;
    const std::vector<std::string>& wortliste; // element 0 is a blank
};

// Paints every strip that meets the rows y1 ≤ y < y2.
void ZeichneStreifen(GRAPHIK_ZEICHNER& zeichner, const GEDIT_BILD& bild, int y1, int y2);

// Paints strip k (0 = top): white when it shows no voice, else the voice.
void ZeichneStreifen(GRAPHIK_ZEICHNER& zeichner, const GEDIT_BILD& bild, int k);

// Clef, key and slur state in force at the grid's left edge, and the first entry to draw.
struct GEDIT_ANFANG {
    int schluessel = 0;
    int vorzeichen = 0;
    bool bindungOffen = false;
    uint32_t eintrag = 0;
    int64_t zeit = 0; // onset of that entry
};
GEDIT_ANFANG SucheAnfang(const NOTE* noten, uint32_t anzahl, int64_t S);
