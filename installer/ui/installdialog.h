#pragma once

#include "installer/melvinst.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

// The dialog "Melvora Installation": where the program and the TeX files go and what is to be
// done. "Installieren" runs the installation; the dialog closes when it succeeded and stays
// open, with the choices kept, when it failed or was cancelled.
class INSTALLATIONSDIALOG : public QDialog {
    Q_OBJECT
public:
    INSTALLATIONSDIALOG(const INSTALLATION& vorschlag, QWidget* eltern = nullptr);

    // The choices as they stand in the controls.
    INSTALLATION Auswahl() const;
    void Installieren();

private:
    QLineEdit* Ordnerfeld(const std::string& wert);
    QWidget* OrdnerZeile(QLineEdit* feld);
    void EnableTeXDlg();

    QLineEdit* quelle;
    QLineEdit* programm;
    QLineEdit* tex;
    QCheckBox* installieren;
    QCheckBox* konfigurieren;
    QCheckBox* objekte;
    QRadioButton* texSysteme[4];
    QCheckBox* dokumentation;
    QCheckBox* musixtex;
};
