#pragma once

#include "platform/inipfad.h"

#include <QDialog>

class QLineEdit;

// The dialog "INI-Datei": asks for the folder of the profile file until an existing folder is
// given (message 4401 otherwise). It has no cancel; closing it counts as OK.
class INIPFADDIALOG : public QDialog {
    Q_OBJECT
public:
    INIPFADDIALOG(QWidget* eltern, const QString& vorschlag);
    QString Pfad() const;
    QLineEdit* Feld() const { return feld; }

    void done(int ergebnis) override;

private:
    QLineEdit* feld;
};

// The window's way to ask for the profile folder (installed by the program at start).
class QT_INIPFADFRAGE : public INIPFADFRAGE {
public:
    std::optional<std::string> FragePfad(FENSTER besitzer, const std::string& vorschlag) override;
};
