#pragma once

#include "editors/t_edit_tasten.h"

#include <QObject>

class QLineEdit;

// Sits on the note-name, length and dots fields and routes typed characters between them.
class TEXTEDIT_TASTENFILTER : public QObject {
    Q_OBJECT
public:
    TEXTEDIT_TASTENFILTER(QLineEdit* note, QLineEdit* laenge, QLineEdit* punkte,
                          QObject* eltern = nullptr);

    // After a form reset the next length digit or dot replaces length and dots again.
    void Zuruecksetzen() { zustand = TEDIT_TASTENFILTER{}; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QLineEdit* Feld(TEDIT_FELD feld) const;

    QLineEdit* note;
    QLineEdit* laenge;
    QLineEdit* punkte;
    TEDIT_TASTENFILTER zustand;
};
