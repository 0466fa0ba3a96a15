// Renders the graphic editor's symbol strips (*.grp) from the Emmentaler music font: every
// cell is drawn from the font's glyphs (clefs, note heads, flags, rests, accidentals, dynamics,
// ornaments, time signatures, dots, digits); slurs, stems, hairpins and bar lines are drawn as
// the engraver draws them, with the font's own line widths.
//
//   symbole_erzeugen ZIELORDNER SCHRIFT.otf [VORSCHAUORDNER]
//
// writes the 19 raw files into ZIELORDNER and, when asked, one PNG per strip for looking at.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTransform>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int zellenBreite = 64;
// Cells of 128 rows hold 12 staff positions: a staff space is two of them.
constexpr double position = 128.0 / 12;
constexpr double raum = 2 * position;

// The music font: glyphs by their names, scaled so that a staff space is `raum` pixels.
class MUSIKSCHRIFT {
public:
    bool Oeffne(const char* datei) {
        if (FT_Init_FreeType(&bibliothek) || FT_New_Face(bibliothek, datei, 0, &gesicht))
            return false;
        roh.loadFromFile(QString::fromLocal8Bit(datei), 100, QFont::PreferNoHinting);
        if (!roh.isValid()) return false;
        // A black note head is one staff space high.
        const QRectF kopf = Pfad("noteheads.s2", 1).boundingRect();
        if (kopf.isEmpty()) return false;
        massstab = raum / kopf.height();
        return true;
    }

    // The glyph's outline with its origin at (0, 0), y downwards as Qt draws.
    QPainterPath Pfad(const char* name, double faktor = 0) const {
        const FT_UInt index = FT_Get_Name_Index(gesicht, const_cast<char*>(name));
        if (index == 0) {
            std::fprintf(stderr, "Glyphe fehlt in der Schrift: %s\n", name);
            std::exit(1);
        }
        const double s = faktor ? faktor : massstab;
        return QTransform::fromScale(s, s).map(roh.pathForGlyph(index));
    }

private:
    FT_Library bibliothek = nullptr;
    FT_Face gesicht = nullptr;
    QRawFont roh;
    double massstab = 1;
};

const MUSIKSCHRIFT* schrift = nullptr;

// Drawing into one cell, in pixels with y counted upwards from the cell's bottom row.
class ZELLE {
public:
    ZELLE(QPainter& maler, int zelle, int hoehe, int breite = zellenBreite)
        : maler(maler), x0(zelle * breite), hoehe(hoehe), zellenbreite(breite) {}

    QPointF Punkt(double x, double y) const { return {x0 + x, hoehe - y}; }

    // A glyph with its origin at (x, y).
    void Glyphe(const char* name, double x, double y, double faktor = 1) {
        Fuelle(Skaliert(schrift->Pfad(name), faktor), x, y);
    }
    // A glyph moved so that its outline's box has its left edge at x and its vertical centre
    // (or bottom, top) at y; narrowed to `breite` when wider.
    enum ANKER { Mitte, Unten, Oben };
    void GlypheBei(const char* name, double x, double y, ANKER anker = Mitte, double faktor = 1,
                   double breite = 0) {
        Pfad(Skaliert(schrift->Pfad(name), faktor), x, y, anker, breite);
    }
    void Pfad(QPainterPath pfad, double x, double y, ANKER anker = Mitte, double breite = 0) {
        if (breite <= 0) breite = zellenbreite;
        QRectF box = pfad.boundingRect();
        if (box.width() > breite) {
            const double s = breite / box.width();
            pfad = QTransform::fromScale(s, s).map(pfad);
            box = pfad.boundingRect();
        }
        const double ziel = anker == Mitte   ? box.center().y()
                            : anker == Unten ? box.bottom()
                                             : box.top();
        Fuelle(pfad, x - box.left(), y + ziel);
    }
    // Several glyphs side by side, the whole centred at (x, y) horizontally and vertically.
    void Reihe(const std::vector<const char*>& namen, double x, double y, double faktor = 1,
               double abstand = 0) {
        QPainterPath reihe;
        double links = 0;
        for (const char* name : namen) {
            QPainterPath g = Skaliert(schrift->Pfad(name), faktor);
            const QRectF box = g.boundingRect();
            reihe.addPath(g.translated(links - box.left(), 0));
            links += box.width() + abstand;
        }
        const QRectF box = reihe.boundingRect();
        Pfad(reihe, x - std::min(box.width(), zellenbreite - 2.0) / 2, y, Mitte, zellenbreite - 2);
    }
    // Filled box from (x1, y1) to (x2, y2).
    void Balken(double x1, double y1, double x2, double y2) {
        maler.fillRect(QRectF(Punkt(x1, y2), Punkt(x2, y1)), Qt::black);
    }
    void Linie(QPointF a, QPointF b, double staerke) {
        maler.setPen(QPen(Qt::black, staerke, Qt::SolidLine, Qt::FlatCap));
        maler.drawLine(Punkt(a.x(), a.y()), Punkt(b.x(), b.y()));
    }
    // A slur: a crescent between two curves through (x1, y1), the control point, (x2, y2).
    void Bogen(QPointF a, QPointF kontrolle, QPointF b, double dicke) {
        QPainterPath pfad(Punkt(a.x(), a.y()));
        pfad.quadTo(Punkt(kontrolle.x(), kontrolle.y()), Punkt(b.x(), b.y()));
        pfad.quadTo(Punkt(kontrolle.x(), kontrolle.y() - dicke), Punkt(a.x(), a.y()));
        maler.fillPath(pfad, Qt::black);
    }

private:
    static QPainterPath Skaliert(const QPainterPath& pfad, double faktor) {
        return faktor == 1 ? pfad : QTransform::fromScale(faktor, faktor).map(pfad);
    }
    void Fuelle(const QPainterPath& pfad, double x, double y) {
        maler.fillPath(pfad.translated(Punkt(x, y)), Qt::black);
    }

    QPainter& maler;
    double x0;
    int hoehe;
    int zellenbreite;
};

// ---- the pictures of every cell ----

constexpr double kopfLinks = 2;
constexpr double halsStaerke = 2.6;

const char* const kopfNamen[7] = {"noteheads.s0", "noteheads.s1", "noteheads.s2", "noteheads.s2",
                                  "noteheads.s2", "noteheads.s2", "noteheads.s2"};

enum ZUSATZ { Ohne, Punkt1, Punkt2, Triole };

void Punkte(ZELLE& z, double x, double y, int anzahl) {
    for (int i = 0; i < anzahl; ++i) z.GlypheBei("dots.dot", x + i * 0.75 * raum, y);
}

void Triolenzahl(ZELLE& z, double x, double y) {
    z.GlypheBei("three", x, y, ZELLE::Mitte, 0.55);
}

// Note value w (0 whole … 6 64th) with its stem up or down.
void Note(ZELLE& z, int w, bool abwaerts, ZUSATZ zusatz) {
    const double mitte = abwaerts ? 11 * position : position;
    const QRectF kopf = schrift->Pfad(kopfNamen[w]).boundingRect();
    z.GlypheBei(kopfNamen[w], kopfLinks, mitte);
    const double rechts = kopfLinks + kopf.width();
    if (w >= 1) {
        const double laenge = 3.5 * raum + (w >= 5 ? (w - 4) * 0.6 * raum : 0);
        const double x = abwaerts ? kopfLinks + halsStaerke / 2 : rechts - halsStaerke / 2;
        const double ende = abwaerts ? mitte - laenge : mitte + laenge;
        z.Linie({x, mitte + (abwaerts ? -0.2 : 0.2) * raum}, {x, ende}, halsStaerke);
        if (w >= 3) {
            const std::string fahne = std::string(abwaerts ? "flags.d" : "flags.u") + char('0' + w);
            z.GlypheBei(fahne.c_str(), x - halsStaerke / 2, ende,
                        abwaerts ? ZELLE::Unten : ZELLE::Oben);
        }
    }
    const double punktX = rechts + 0.45 * raum;
    if (zusatz == Punkt1 || zusatz == Punkt2)
        Punkte(z, punktX, mitte + 0.25 * raum, zusatz == Punkt1 ? 1 : 2);
    if (zusatz == Triole)
        Triolenzahl(z, kopfLinks + kopf.width() / 2 - 6,
                    abwaerts ? mitte - 4.4 * raum : mitte + 4.6 * raum);
}

// Rest values 0 … 6; the cell's staff has its lines at 0.5, 2.5 … 8.5 positions.
void Pause(ZELLE& z, int w, ZUSATZ zusatz) {
    const double linie[5] = {0.5 * position, 2.5 * position, 4.5 * position, 6.5 * position,
                             8.5 * position};
    const std::string name = "rests." + std::to_string(w);
    const double x = 6;
    if (w == 0)
        z.GlypheBei(name.c_str(), x, linie[3], ZELLE::Oben);
    else if (w == 1)
        z.GlypheBei(name.c_str(), x, linie[2], ZELLE::Unten);
    else
        z.GlypheBei(name.c_str(), x, linie[2]);
    const double rechts = x + schrift->Pfad(name.c_str()).boundingRect().width();
    if (zusatz == Punkt1 || zusatz == Punkt2)
        Punkte(z, rechts + 0.4 * raum, linie[2] + 0.5 * raum, zusatz == Punkt1 ? 1 : 2);
    if (zusatz == Triole) Triolenzahl(z, x, linie[4] + 1.2 * raum);
}

void Schluessel(ZELLE& z, int zelle) {
    // The line the clef names, counted from the cell's bottom in 160 rows of 15 positions.
    const double p = 160.0 / 15;
    switch (zelle) {
    case 0:
        z.GlypheBei("clefs.G", 6, 5 * p - 0.0, ZELLE::Mitte);
        break;
    case 1:
        z.GlypheBei("clefs.C", 8, 4 * p);
        break;
    case 2:
        z.GlypheBei("clefs.F", 6, 4.4 * p);
        break;
    }
}

void Vorzeichen(ZELLE& z, int zelle) {
    // Sharp and natural sit on boxes two positions lower than the others.
    static const char* namen[5] = {"accidentals.sharp", "accidentals.flat", "accidentals.natural",
                                   "accidentals.doublesharp", "accidentals.flatflat"};
    const double linie = (zelle == 0 || zelle == 2) ? 3 * position : position;
    const QRectF box = schrift->Pfad(namen[zelle]).boundingRect();
    z.Glyphe(namen[zelle], 30 - box.right(), linie);
}

void Bindung(ZELLE& z, int zelle) {
    const double oben = 40, unten = 14, dicke = 4.5;
    switch (zelle) {
    case 0:
        z.Bogen({34, oben}, {40, unten - 2}, {64, unten}, dicke);
        break;
    case 1:
        z.Balken(0, unten - dicke / 2, 64, unten + dicke / 4);
        break;
    case 2:
        z.Bogen({0, unten}, {24, unten - 2}, {30, oben}, dicke);
        break;
    }
}

void Gabel(ZELLE& z, bool crescendo) {
    const double spitze = crescendo ? 6 : 58, offen = crescendo ? 58 : 6, mitte = 16;
    z.Linie({spitze, mitte}, {offen, mitte + 9}, 2);
    z.Linie({spitze, mitte}, {offen, mitte - 9}, 2);
}

void Dynamik(ZELLE& z, int zelle) {
    static const std::vector<std::vector<const char*>> zeichen = {
        {"p", "p", "p"}, {"p", "p"}, {"p"},      {"m", "p"},     {}, {},
        {"m", "f"},      {"f"},      {"f", "f"}, {"f", "f", "f"}};
    if (zelle == 4 || zelle == 5) return Gabel(z, zelle == 5);
    z.Reihe(zeichen[zelle], 34, 16, 1.1, -2);
}

void Welle(ZELLE& z, int anzahl, double x, double y) {
    QPainterPath welle;
    double links = 0;
    for (int i = 0; i < anzahl; ++i) {
        QPainterPath t = schrift->Pfad("scripts.trill_element");
        welle.addPath(t.translated(links - t.boundingRect().left(), 0));
        links += t.boundingRect().width() * 0.92;
    }
    z.Pfad(welle, x, y, ZELLE::Mitte, zellenBreite - x - 1);
}

void Arpeggio(ZELLE& z, int k) {
    const QPainterPath teil = schrift->Pfad("scripts.arpeggio");
    const double hoehe = teil.boundingRect().height();
    QPainterPath linie;
    const double ziel = (2 * k + 3) * position;
    for (double y = 0; y < ziel; y += hoehe * 0.98)
        linie.addPath(
            teil.translated(-teil.boundingRect().left(), -y - teil.boundingRect().bottom()));
    z.Pfad(linie, 1, 0, ZELLE::Unten);
}

void Ornament(ZELLE& z, int code) {
    const double x = 22, y = 16;
    auto einzeln = [&](const char* name) {
        const QRectF box = schrift->Pfad(name).boundingRect();
        z.GlypheBei(name, std::max(x - std::min(box.width(), 60.0) / 2, 2.0), y, ZELLE::Mitte, 1,
                    60);
    };
    switch (code) {
    case 1:
        return einzeln("scripts.trill");
    case 2:
        return einzeln("scripts.mordent");
    case 3:
        return einzeln("scripts.prall");
    case 4:
        return einzeln("scripts.prallprall");
    case 5:
        return einzeln("scripts.turn");
    case 6:
        return einzeln("scripts.reverseturn");
    case 7:
        return einzeln("scripts.staccato");
    case 8:
        return einzeln("scripts.sforzato");
    case 9:
        return einzeln("scripts.uportato");
    case 10:
        return einzeln("scripts.dstaccatissimo");
    case 11:
        return einzeln("scripts.ufermata");
    case 12:
        return einzeln("pedal.*");
    case 13:
        return einzeln("pedal.Ped");
    case 14:
    case 15:
    case 16: {
        const QRectF tr = schrift->Pfad("scripts.trill").boundingRect();
        z.GlypheBei("scripts.trill", 2, y, ZELLE::Mitte, 0.9);
        return Welle(z, code - 13, 2 + tr.width() * 0.9, y + 2);
    }
    case 17:
    case 18:
    case 19:
    case 20:
        return Welle(z, code - 16, code == 17 ? 14 : 4, y);
    case 21:
        return einzeln("scripts.lineprall");
    case 22:
        return einzeln("scripts.downprall");
    case 23:
        return einzeln("scripts.prallup");
    case 24:
        return einzeln("scripts.upprall");
    case 31:
        return einzeln("scripts.prallmordent");
    case 32:
        return einzeln("scripts.tenuto");
    case 33:
        return einzeln("scripts.flageolet");
    case 34:
        return einzeln("scripts.upbow");
    case 35:
        return einzeln("scripts.downbow");
    }
    if (code >= 25 && code <= 30) Arpeggio(z, code - 25);
}

void Taktart(ZELLE& z, int zelle) {
    // The middle line lies two positions above the cell's bottom.
    z.GlypheBei(zelle == 0 ? "timesig.C22" : "timesig.C44", 12, 2 * position);
}

void Taktstrich(ZELLE& z, int stil) {
    const double unten = 0, oben = 8 * position, duenn = 2.2, dick = 7;
    auto strich = [&](double x, double breite) { z.Balken(x, unten, x + breite, oben); };
    auto doppelpunkt = [&](double x) {
        z.GlypheBei("dots.dot", x, 3 * position);
        z.GlypheBei("dots.dot", x, 5 * position);
    };
    switch (stil) {
    case 0:
        for (double y = unten; y < oben; y += 12) z.Balken(8, y, 8 + duenn, std::min(y + 7, oben));
        break;
    case 1:
        strich(8, duenn);
        break;
    case 2:
        strich(8, duenn), strich(15, duenn);
        break;
    case 3:
        strich(8, duenn), strich(14, dick);
        break;
    case 4:
        strich(8, dick), strich(19, duenn), doppelpunkt(25);
        break;
    case 5:
        doppelpunkt(6), strich(14, duenn), strich(20, dick);
        break;
    case 6:
        doppelpunkt(4), strich(12, duenn), strich(18, dick), strich(29, duenn), doppelpunkt(35);
        break;
    case 7:
    case 8: {
        // Above the staff: the bracket's hook and the ending's number.
        z.Balken(8, 10, 8 + duenn, 46);
        z.Balken(8, 44, 64, 46 + 0.2);
        z.GlypheBei(stil == 7 ? "one" : "two", 14, 27, ZELLE::Mitte, 0.6);
        z.GlypheBei("dots.dot", 30, 16, ZELLE::Mitte, 0.8);
        break;
    }
    case 9:
        for (double y = unten + 2; y < oben; y += 8)
            z.GlypheBei("dots.dot", 8, y, ZELLE::Mitte, 0.7);
        break;
    }
}

// A strip of cells side by side and how each cell is drawn; further pictures (pointers, tool
// buttons) can be made from the same font by a table of their own.
struct STREIFEN {
    const char* datei;
    int zellen;
    int hoehe;
    std::function<void(ZELLE&, int)> zeichne;
    int breite = zellenBreite;
};

// The strip's picture: anti-aliased grey levels, black ink on white.
QImage Zeichne(const STREIFEN& s) {
    QImage bild(s.zellen * s.breite, s.hoehe, QImage::Format_Grayscale8);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < s.zellen; ++i) {
        maler.setClipRect(i * s.breite, 0, s.breite, s.hoehe);
        ZELLE zelle(maler, i, s.hoehe, s.breite);
        s.zeichne(zelle, i);
    }
    return bild;
}

std::vector<STREIFEN> Streifen() {
    std::vector<STREIFEN> s = {
        {"schluess.grp", 3, 160, Schluessel},
        {"vorzeich.grp", 5, 128, Vorzeichen},
    };
    const char* noten[2][4] = {{"hnoten.grp", "hnotenp.grp", "hnotenpp.grp", "hnotent.grp"},
                               {"rnoten.grp", "rnotenp.grp", "rnotenpp.grp", "rnotent.grp"}};
    const char* pausen[4] = {"pausen.grp", "pausenp.grp", "pausenpp.grp", "pausent.grp"};
    for (int ab = 0; ab < 2; ++ab)
        for (int art = 0; art < 4; ++art)
            s.push_back({noten[ab][art], 7, 128, [ab, art](ZELLE& z, int w) {
                             Note(z, w, ab == 1, static_cast<ZUSATZ>(art));
                         }});
    for (int art = 0; art < 4; ++art)
        s.push_back({pausen[art], 7, 128,
                     [art](ZELLE& z, int w) { Pause(z, w, static_cast<ZUSATZ>(art)); }});
    s.push_back({"bindung.grp", 3, 128, Bindung});
    s.push_back({"dynamik.grp", 10, 128, Dynamik});
    s.push_back({"ornament.grp", 35, 128, [](ZELLE& z, int i) { Ornament(z, i + 1); }});
    s.push_back({"taktart.grp", 2, 128, Taktart});
    s.push_back({"taktstr.grp", 10, 128, Taktstrich});
    return s;
}

// Ink where the anti-aliased picture is at least half black; rows bottom first, MSB left.
QByteArray Roh(const QImage& bild) {
    const int bytes = bild.width() / 8;
    QByteArray roh(bytes * bild.height(), 0);
    for (int zeile = 0; zeile < bild.height(); ++zeile) {
        const uchar* pixel = bild.constScanLine(bild.height() - 1 - zeile);
        for (int x = 0; x < bild.width(); ++x)
            if (pixel[x] < 128)
                roh[zeile * bytes + x / 8] = char(roh[zeile * bytes + x / 8] | (0x80 >> (x % 8)));
    }
    return roh;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: symbole_erzeugen ZIELORDNER SCHRIFT.otf [VORSCHAUORDNER]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    MUSIKSCHRIFT musik;
    if (!musik.Oeffne(argv[2])) {
        std::fprintf(stderr, "Schrift nicht lesbar: %s\n", argv[2]);
        return 1;
    }
    schrift = &musik;
    for (const STREIFEN& s : Streifen()) {
        const QImage bild = Zeichne(s);
        const QByteArray roh = Roh(bild);
        const std::string ziel = std::string(argv[1]) + "/" + s.datei;
        FILE* f = std::fopen(ziel.c_str(), "wb");
        if (!f || std::fwrite(roh.constData(), 1, roh.size(), f) != size_t(roh.size()) ||
            std::fclose(f)) {
            std::fprintf(stderr, "Nicht geschrieben: %s\n", ziel.c_str());
            return 1;
        }
        if (argc > 3) bild.save(QString("%1/%2.png").arg(argv[3]).arg(s.datei));
    }
    return 0;
}
