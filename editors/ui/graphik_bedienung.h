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
// remove symbols as the toolbar chooses, keys scroll or go to the toolbar; "Bearbeiten" takes
// changes back and does them again. It owns the choice record and the toolbar.
class GRAPHIKBEDIENUNG : public QObject {
    Q_OBJECT
public:
    GRAPHIKBEDIENUNG(GRAPHIKEDITOR& editor, MVF& partitur, const SYMBOLE& symbole);
    ~GRAPHIKBEDIENUNG() override;

    TOOLBAR* Toolbar() const { return toolbar; }
    const SYMBOLWAHL& Wahl() const { return wahl; }
    // The editor closes: the toolbar goes first.
    void Schliesse();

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
};
