/*
 * A Qt dialog that shows an INSTALLATION proposal for editing and, on Installieren, runs
 * Installiere with the edited choices, closing only when that succeeds. The widgets are created in
 * the member initialiser list from the proposal. Auswahl reads them back into a fresh
 * INSTALLATION, and EnableTeXDlg keeps the manual and macro boxes in step with the TeX choice.
 */
#include "installer/ui/installdialog.h"

#include "platform/texte.h"
#include "platform/ui/qt_fenster.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// This limit on the characters of each folder field applies both to typing and to folders picked
// in the file dialog.
constexpr int maxOrdnerLaenge = 250;

QCheckBox* Kasten(const char* text, bool an) {
    // The box is created without a parent; the layouts built in the constructor reparent it to the
    // dialog, which then owns it.
    auto* kasten = new QCheckBox(QString::fromUtf8(text));
    kasten->setChecked(an);
    return kasten;
}

} // namespace

INSTALLATIONSDIALOG::INSTALLATIONSDIALOG(const INSTALLATION& vorschlag, QWidget* eltern)
    : QDialog(eltern), quelle(Ordnerfeld(vorschlag.quelle)),
      programm(Ordnerfeld(vorschlag.programm)), tex(Ordnerfeld(vorschlag.tex)),
      installieren(Kasten("Melvora installieren", vorschlag.installieren)),
      konfigurieren(Kasten("Melvora konfigurieren", vorschlag.konfigurieren)),
      objekte(Kasten("Objekte auf Arbeitsoberfläche anlegen", vorschlag.objekte)),
      texSysteme{new QRadioButton("emTeX installieren"),
                 new QRadioButton("emTeX bereits installiert"),
                 new QRadioButton("OS/2TeX bereits installiert"),
                 new QRadioButton("TeX Live (Debian) bereits installiert")},
      dokumentation(Kasten("Dokumentation installieren", vorschlag.dokumentation)),
      musixtex(Kasten("MusiXTeX-Makros (mv_musix) installieren", vorschlag.musixtex)) {
    setWindowTitle(QString::fromStdString(HoleText(30410)));

    auto* ordner = new QFormLayout;
    ordner->addRow("Quellverzeichnis:", OrdnerZeile(quelle));
    ordner->addRow("Melvora:", OrdnerZeile(programm));
    ordner->addRow("TeX-Paket:", OrdnerZeile(tex));

    auto* aufgaben = new QVBoxLayout;
    for (QCheckBox* kasten : {installieren, konfigurieren, objekte}) aufgaben->addWidget(kasten);

    auto* texGruppe = new QGroupBox("TeX");
    auto* texLayout = new QVBoxLayout(texGruppe);
    for (QRadioButton* knopf : texSysteme) {
        texLayout->addWidget(knopf);
        // Every toggle, on or off, re-evaluates the manual and macro boxes.
        connect(knopf, &QRadioButton::toggled, this, &INSTALLATIONSDIALOG::EnableTeXDlg);
    }
    texLayout->addWidget(dokumentation);
    texLayout->addWidget(musixtex);
    // The emTeX and OS/2TeX programs do not run on Linux; their choices are only shown.
    for (int i = 0; i < 3; ++i) texSysteme[i]->setEnabled(false);
    // Checking after the connections lets the toggle update the TeX boxes at once.
    texSysteme[static_cast<int>(vorschlag.texSystem)]->setChecked(true);

    auto* start = new QPushButton("&Installieren");
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, &INSTALLATIONSDIALOG::Installieren);
    auto* abbrechen = new QPushButton("Abbrechen");
    abbrechen->setObjectName("abbrechen");
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(start);
    knoepfe->addWidget(abbrechen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ordner);
    layout->addLayout(aufgaben);
    layout->addWidget(texGruppe);
    layout->addLayout(knoepfe);
    EnableTeXDlg();
}

QLineEdit* INSTALLATIONSDIALOG::Ordnerfeld(const std::string& wert) {
    auto* feld = new QLineEdit(QString::fromStdString(wert));
    feld->setMaxLength(maxOrdnerLaenge);
    feld->setMinimumWidth(320);
    return feld;
}

// An entry with a button that picks the folder in the file dialog.
QWidget* INSTALLATIONSDIALOG::OrdnerZeile(QLineEdit* feld) {
    auto* zeile = new QWidget;
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* waehlen = new QToolButton;
    waehlen->setText("...");
    connect(waehlen, &QToolButton::clicked, this, [this, feld] {
        QString ordner =
            QFileDialog::getExistingDirectory(this, "Verzeichnis wählen", feld->text());
        // A cancelled file dialog returns an empty name and leaves the field unchanged; a longer
        // pick is cut to the same limit as typing.
        if (!ordner.isEmpty()) feld->setText(ordner.left(maxOrdnerLaenge));
    });
    layout->addWidget(feld);
    layout->addWidget(waehlen);
    return zeile;
}

void INSTALLATIONSDIALOG::EnableTeXDlg() {
    const bool os2TeX = texSysteme[static_cast<int>(TEXSYSTEM::OS2TeX)]->isChecked();
    // OS/2TeX unpacks no TeX archives, so both boxes are greyed out. Their checked state is kept
    // and still read by Auswahl.
    dokumentation->setEnabled(!os2TeX);
    musixtex->setEnabled(!os2TeX);
}

INSTALLATION INSTALLATIONSDIALOG::Auswahl() const {
    INSTALLATION auswahl;
    auswahl.quelle = quelle->text().toStdString();
    auswahl.programm = programm->text().toStdString();
    auswahl.tex = tex->text().toStdString();
    auswahl.installieren = installieren->isChecked();
    auswahl.konfigurieren = konfigurieren->isChecked();
    auswahl.objekte = objekte->isChecked();
    // One button is checked from the constructor on, and exclusivity keeps it that way; the loop
    // takes its index as the enum value.
    for (int i = 0; i < 4; ++i)
        if (texSysteme[i]->isChecked()) auswahl.texSystem = static_cast<TEXSYSTEM>(i);
    auswahl.dokumentation = dokumentation->isChecked();
    auswahl.musixtex = musixtex->isChecked();
    return auswahl;
}

void INSTALLATIONSDIALOG::Installieren() {
    // On failure the dialog stays open, so the choices can be changed and the installation started
    // again; Installiere has already shown its messages.
    if (Installiere(AlsFenster(this), Auswahl())) accept();
}
