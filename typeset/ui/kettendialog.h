#pragma once

#include "typeset/ausgabekette.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// Shows how far the output chain has come and lets the user stop it. It runs the chain when
// it opens and closes itself when the chain has ended: accepted when it got through.
class KETTENDIALOG : public QDialog {
    Q_OBJECT
public:
    KETTENDIALOG(QWidget* eltern, const QString& titel, AUSGABEKETTE& kette);

    QLabel* Schritt() const { return schritt; }
    QProgressBar* Fortschritt() const { return fortschritt; }
    QPushButton* AbbruchKnopf() const { return abbruch; }

    // Escape and the close button stop the chain like "~Abbruch"; the dialog closes once the
    // running program has ended.
    void reject() override;

private:
    AUSGABEKETTE& kette;
    QLabel* schritt;
    QProgressBar* fortschritt;
    QPushButton* abbruch;
};
