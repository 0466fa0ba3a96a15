#pragma once

#include "editors/g_edit_symbole.h"
#include "editors/symbolwahl.h"

#include <QObject>

#include <cstdint>
#include <vector>

class GRAPHIKEDITOR;
class MVF;
class NOTE;
class QKeyEvent;
class TOOLBAR;

// What the graphic editor does with the mouse and the keyboard: clicks place, change and
// remove symbols as the toolbar chooses, keys scroll or go to the toolbar, Ctrl+Z takes the
// last click back. It owns the choice record and the toolbar.
class GRAPHIKBEDIENUNG : public QObject {
    Q_OBJECT
public:
    GRAPHIKBEDIENUNG(GRAPHIKEDITOR& editor, MVF& partitur, const SYMBOLE& symbole);
    ~GRAPHIKBEDIENUNG() override;

    TOOLBAR* Toolbar() const { return toolbar; }
    const SYMBOLWAHL& Wahl() const { return wahl; }
    // The editor closes: the toolbar goes first.
    void Schliesse();
    // Takes the last click back; false (and a beep) when there is nothing to take back or the
    // voice has changed since.
    bool Rueckgaengig();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Klick(int x, int y, Qt::MouseButton taste);
    bool Taste(const QKeyEvent& taste);
    void ZeigeZeiger();

    GRAPHIKEDITOR& editor;
    MVF& partitur;
    SYMBOLE symbole;
    SYMBOLWAHL wahl;
    TOOLBAR* toolbar;
    // the voice before and after the last click
    struct RUECKGAENGIG {
        bool moeglich = false;
        uint8_t stimme = 0;
        std::vector<NOTE> vorher;
        std::vector<NOTE> nachher;
    } rueckgaengig;
};
