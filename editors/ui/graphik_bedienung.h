#pragma once

#include "editors/g_edit_symbole.h"
#include "editors/graphik_eingabe.h"
#include "editors/symbolwahl.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class GRAPHIKEDITOR;
class MVF;
class NOTE;
class QKeyEvent;
class QLabel;
class QPainter;
class TOOLBAR;

// What the graphic editor does with the mouse and the keyboard: clicks place, change and
// remove symbols as the toolbar chooses, a pale ghost shows where; letters enter notes at the
// cursor, arrows move it and the current note, other keys scroll or go to the toolbar;
// "Bearbeiten" takes changes back and does them again. It owns the choice record and the
// toolbar.
class GRAPHIKBEDIENUNG : public QObject {
    Q_OBJECT
public:
    GRAPHIKBEDIENUNG(GRAPHIKEDITOR& editor, MVF& partitur, const SYMBOLE& symbole);
    ~GRAPHIKBEDIENUNG() override;

    TOOLBAR* Toolbar() const { return toolbar; }
    const SYMBOLWAHL& Wahl() const { return wahl; }
    const GEDIT_CURSOR& Cursor() const { return cursor; }
    // The editor closes: the toolbar goes first.
    void Schliesse();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Klick(int x, int y, Qt::MouseButton taste);
    void Bewegt(int x, int y);
    bool Taste(const QKeyEvent& taste);
    bool Eingabetaste(const QKeyEvent& taste);
    void ZeigeZeiger();
    // Stores a voice changed by a click or key, and shows its hint in the status line.
    void Uebernimm(uint8_t stimme, KLICKERGEBNIS ergebnis);
    void Tippe(const TASTENERGEBNIS& ergebnis);
    void SetzeCursor(const GEDIT_CURSOR& neu);
    void MaleDarueber(QPainter& maler);
    std::span<const NOTE> Noten(uint8_t stimme) const;

    GRAPHIKEDITOR& editor;
    MVF& partitur;
    SYMBOLE symbole;
    SYMBOLWAHL wahl;
    TOOLBAR* toolbar;
    GEDIT_CURSOR cursor;
    std::optional<std::pair<int, GRAPHIKKLICK>> geist; // strip and place under the mouse
    QLabel* ort = nullptr;                             // time and pitch under the mouse
};
