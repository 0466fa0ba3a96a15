#pragma once

#include "editors/liedtext_text.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QSpinBox;

// The auto-texter's choices, kept for the whole run of the program and not stored.
TEXTAUSGABE& AutoTexterEinstellungen();

// "Auto-Texter": removes the automatic syllables of the chosen voices and distributes the
// movement's words anew, on every N-th tone and/or every M-th beat, as a background job.
class AUTOTEXTER_DIALOG : public QDialog {
    Q_OBJECT
public:
    // Takes over the selection; it is released when the dialog ends.
    AUTOTEXTER_DIALOG(std::unique_ptr<AUSGABE> auswahl, QWidget* besitzer);
    ~AUTOTEXTER_DIALOG() override;

    QCheckBox* TonFeld() const { return ton; }
    QCheckBox* SchlagFeld() const { return schlag; }
    QSpinBox* TonAbstandFeld() const { return tonAbstand; }
    QSpinBox* SchlagAbstandFeld() const { return schlagAbstand; }

signals:
    void HilfeAngefordert(int panel);

private:
    void Ok();

    std::unique_ptr<AUSGABE> auswahl;
    QCheckBox* ton;
    QCheckBox* schlag;
    QSpinBox* tonAbstand;
    QSpinBox* schlagAbstand;
};

// The score tree's "Liedtext verteilen/löschen...": shows the dialog modally on the selection.
// True when the distribution ran to its end; `hilfe` shows a help panel.
bool LiedtextVerteilen(std::unique_ptr<AUSGABE> auswahl, QWidget* besitzer,
                       const std::function<void(int)>& hilfe = {});
