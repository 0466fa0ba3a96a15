#pragma once

#include "model/mvf.h"

#include <QDialog>

class QTabWidget;
class TEXTEDIT_SEITE;

// The text note editor "Textnoteneditor": one tab per voice of a movement, all showing the
// one page "Noten Editieren". While it is open the score records it as its text editor.
class TEXTEDIT : public QDialog {
    Q_OBJECT
public:
    TEXTEDIT(MVF& partitur, uint8_t satz, uint8_t stimme, QWidget* besitzer);

    // Turns to the tab of a voice, or shows it again when it is showing already.
    void ZeigeStimme(uint8_t stimme);
    uint8_t HoleSatz() const { return satz; }
    TEXTEDIT_SEITE* Seite() const { return seite; }

signals:
    // "Hilfe" asks for a panel of the help window.
    void HilfeAngefordert(int panel);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void TabGewechselt(int tab);

    MVF& partitur;
    uint8_t satz;
    QTabWidget* tabs;
    TEXTEDIT_SEITE* seite;
};

// Opens the text note editor on a movement, showing `stimme` first, and records it in
// `partitur.textEditor`. A text editor already open on the score is closed first. The
// editor deletes itself when it closes. Null when the movement has no voice.
TEXTEDIT* OeffneTextEditor(MVF& partitur, uint8_t satz, uint8_t stimme, QWidget* besitzer);

// The editor recorded in the score, if any.
TEXTEDIT* OffenerTextEditor(const MVF& partitur);
