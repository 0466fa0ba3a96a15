/*
 * Runs an AUSGABEKETTE under a modal progress dialog. The constructor connects the chain's step
 * and end callbacks to the label and the bar, then starts the chain from the event loop.
 * beiSchritt updates the display for each step, and beiEnde closes the dialog, accepted only when
 * the chain reports Fertig. reject turns a cancel into a request to the chain while it is still
 * running.
 */
#include "typeset/ui/kettendialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

KETTENDIALOG::KETTENDIALOG(QWidget* eltern, const QString& titel, AUSGABEKETTE& kette)
    : QDialog(eltern), kette(kette) {
    setWindowTitle(titel);
    auto* spalte = new QVBoxLayout(this);
    schritt = new QLabel(this);
    schritt->setMinimumWidth(schritt->fontMetrics().averageCharWidth() * 40);
    fortschritt = new QProgressBar(this);
    fortschritt->setTextVisible(false);
    abbruch = new QPushButton("&Abbruch", this);
    spalte->addWidget(schritt);
    spalte->addWidget(fortschritt);
    spalte->addWidget(abbruch, 0, Qt::AlignHCenter);
    connect(abbruch, &QPushButton::clicked, this, &KETTENDIALOG::reject);

    kette.beiSchritt = [this](int nummer, int anzahl, const std::string& titel) {
        schritt->setText(QString("Schritt %1 von %2: %3")
                             .arg(nummer)
                             .arg(anzahl)
                             .arg(QString::fromStdString(titel)));
        // The bar counts finished steps: step 3 of 5 shows 2 of 5.
        fortschritt->setRange(0, anzahl);
        fortschritt->setValue(nummer - 1);
    };
    kette.beiEnde = [this](KETTENSTAND stand) {
        // The bar is filled before closing, whether the chain finished or was stopped.
        fortschritt->setValue(fortschritt->maximum());
        done(stand == KETTENSTAND::Fertig ? Accepted : Rejected);
    };
    // started once the dialog runs, so that it shows from the first step on
    QTimer::singleShot(0, this, [this] { this->kette.Starte(); });
}

void KETTENDIALOG::reject() {
    // While the chain runs, the dialog stays open and is closed later by beiEnde. Disabling the
    // button keeps a second cancel from being sent.
    if (kette.Stand() == KETTENSTAND::Laeuft) {
        abbruch->setEnabled(false);
        kette.Abbrechen();
        return;
    }
    QDialog::reject();
}
