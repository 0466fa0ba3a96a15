#pragma once

#include "editors/g_edit_ansicht.h"
#include "editors/g_edit_symbole.h"
#include "editors/ui/graphik_zeichner.h"

#include <QMainWindow>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GRAPHIKBEDIENUNG;
class MVF;
class QAction;
class QScrollBar;

// The drawing area: the strips of the voices. Mouse input is passed on as it comes, in the
// editor's coordinates (y upwards from the bottom), for the editing to act on.
class GRAPHIKFLAECHE : public QWidget {
    Q_OBJECT
public:
    GRAPHIKFLAECHE(const GRAPHIKEDIT& einstellungen, const ANZEIGEN& anzeige,
                   const std::vector<std::string>& wortliste, const SYMBOLE& symbole,
                   QWidget* eltern);

    GEOMETRIE Geometrie() const;
    SPALTEN Spalten() const;
    SYMBOLBILDER& Bilder() { return bilder; }
    // Paints the strips meeting the rows y1 ≤ y < y2 (editor coordinates) onto any device.
    void Male(QPainter& maler, int y1, int y2);
    // Paints over the strips after them (cursor, ghost), with y counted downwards as usual.
    void SetzeDarueber(std::function<void(QPainter&)> maler) { darueber = std::move(maler); }

signals:
    void MausGedrueckt(int x, int y, Qt::MouseButton taste, Qt::KeyboardModifiers tasten);
    void MausLosgelassen(int x, int y, Qt::MouseButton taste, Qt::KeyboardModifiers tasten);
    void MausBewegt(int x, int y, Qt::MouseButtons tasten);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;

private:
    const GRAPHIKEDIT& einstellungen;
    const ANZEIGEN& anzeige;
    const std::vector<std::string>& wortliste;
    SYMBOLBILDER bilder;
    std::function<void(QPainter&)> darueber;
};

// The graphic note editor "GraphikKlasse": all voices of one movement as staff strips on a
// time grid. While it is open the score records it as its graphic editor.
class GRAPHIKEDITOR : public QMainWindow {
    Q_OBJECT
public:
    GRAPHIKEDITOR(MVF& partitur, uint8_t satz, uint8_t stimme, const SYMBOLE& symbole,
                  QWidget* besitzer);
    ~GRAPHIKEDITOR() override;

    // Makes a voice the top strip, as far as the scroll range allows.
    void ZeigeStimme(uint8_t stimme);
    // Carries out a menu command (view, raster, filters, settings, help).
    void FuehreBefehlAus(int befehl);
    // The voice's entries changed: repaint.
    void Aktualisiere();
    // Moves the view as little as needed to show the notes' cell at `zeit` (1/384 whole note).
    void ZeigeZeit(int64_t zeit);
    // Moves the view vertically as little as needed to show a voice's strip.
    void ZeigeStreifen(uint8_t stimme);

    uint8_t HoleSatz() const { return anzeige.satzNummer; }
    const GRAPHIKEDIT& Einstellungen() const { return einstellungen; }
    const ANZEIGEN& Anzeige() const { return anzeige; }
    const std::vector<std::string>& Wortliste() const { return wortliste; }
    GRAPHIKFLAECHE* Flaeche() const { return flaeche; }
    QScrollBar* VertikalerBalken() const { return vertikal; }
    QScrollBar* HorizontalerBalken() const { return horizontal; }
    QAction* Eintrag(int befehl) const;
    GRAPHIKBEDIENUNG* Bedienung() const { return bedienung; }

signals:
    void HilfeAngefordert(int panel);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void BaueMenue();
    void AktualisiereMenue();
    void SetzeFensterTitel();
    void RichteVertikalEin();
    void RichteHorizontalEin();
    void Vertikal(int aktion);
    void Horizontal(int aktion);

    MVF& partitur;
    GRAPHIKEDIT einstellungen;
    ANZEIGEN anzeige;
    std::vector<std::string> wortliste;
    GRAPHIKFLAECHE* flaeche;
    QScrollBar* vertikal;
    QScrollBar* horizontal;
    std::map<int, QAction*> eintraege;
    bool balkenWirdGesetzt = false;
    GRAPHIKBEDIENUNG* bedienung;
};

// Opens the graphic editor on a movement with `stimme` in the top strip and records it in
// `partitur.graphikEditor`; a graphic editor already open on the score is closed first. When
// the symbol files cannot be read from the program folder, the user is told so and nothing
// opens (null). The editor deletes itself when it closes.
GRAPHIKEDITOR* OeffneGraphikEditor(MVF& partitur, uint8_t satz, uint8_t stimme, QWidget* besitzer);

// The editor recorded in the score, if any.
GRAPHIKEDITOR* OffenerGraphikEditor(const MVF& partitur);
