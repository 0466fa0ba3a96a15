/*
 * Implements the frame of the tool dialogs. The constructor builds the Ok, Abbruch and Hilfe
 * buttons and binds the job to the selection the dialog owns. Ok lets the subclass store its
 * values through Uebernimm and then starts the job on the worker thread. The job reaches the
 * window through AufFensterThread and finishes with Beendet, which queues Ende onto the dialog's
 * thread to join the worker, report a stop and close. job.dialog points at the dialog only from Ok
 * until Ende or the destructor.
 */
#include "tools/ui/werkzeug_dialog.h"

#include "model/ausgabe.h"
#include "platform/meldung.h"
#include "platform/ui/qt_fenster.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

WERKZEUG_DIALOG::WERKZEUG_DIALOG(const QString& titel, int hilfePanel,
                                 std::unique_ptr<AUSGABE> auswahl, Bearbeiten::FUNKTION funktion,
                                 QWidget* besitzer)
    : QDialog(besitzer), auswahl(std::move(auswahl)),
      job(bearbeitDialog, iconWerkzeuge, funktion, this->auswahl.get()),
      spalte(new QVBoxLayout(this)) {
    setWindowTitle(titel);
    auto* knoepfe = new QDialogButtonBox(this);
    ok = knoepfe->addButton("&Ok", QDialogButtonBox::AcceptRole);
    knoepfe->addButton("&Abbruch", QDialogButtonBox::RejectRole);
    QPushButton* hilfe = knoepfe->addButton("&Hilfe", QDialogButtonBox::HelpRole);
    ok->setDefault(true);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &WERKZEUG_DIALOG::Ok);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &WERKZEUG_DIALOG::reject);
    connect(hilfe, &QPushButton::clicked, this,
            [this, hilfePanel] { emit HilfeAngefordert(hilfePanel); });
    spalte->addWidget(knoepfe);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
}

WERKZEUG_DIALOG::~WERKZEUG_DIALOG() {
    // A job still running refers to this dialog and its selection, so it is stopped and joined
    // before either is destroyed.
    if (arbeiter.joinable()) {
        job.Abbrechen();
        arbeiter.join();
    }
    job.dialog = nullptr;
}

void WERKZEUG_DIALOG::SetzeWerte(QWidget* neu) {
    werte = neu;
    spalte->insertWidget(0, werte);
}

void WERKZEUG_DIALOG::Ok() {
    if (LaeuftNoch()) return;
    ok->setEnabled(false);
    if (werte) werte->setEnabled(false);
    if (!Uebernimm(*auswahl)) return done(Rejected);
    job.abgebrochen = 0;
    job.dialog = this;
    arbeiter = std::thread([this] { job.starter(); });
}

void WERKZEUG_DIALOG::AufFensterThread(const std::function<void()>& auftrag) {
    if (QThread::currentThread() == thread()) return auftrag();
    QMetaObject::invokeMethod(
        this, [&auftrag] { auftrag(); }, Qt::BlockingQueuedConnection);
}

void WERKZEUG_DIALOG::Beendet() {
    QMetaObject::invokeMethod(
        this, [this] { Ende(); }, Qt::QueuedConnection);
}

void WERKZEUG_DIALOG::Ende() {
    // Beendet queued this call onto the window thread, so the worker is joined here before the
    // dialog closes.
    arbeiter.join();
    job.dialog = nullptr;
    gelaufen = true;
    if (job.Abgebrochen()) Meldung(AlsFenster(this), 599, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
    done(Accepted);
}

void WERKZEUG_DIALOG::reject() {
    if (LaeuftNoch())
        job.Abbrechen();
    else
        QDialog::reject();
}

void WERKZEUG_DIALOG::closeEvent(QCloseEvent* ereignis) {
    if (!LaeuftNoch()) return QDialog::closeEvent(ereignis);
    ereignis->ignore();
    job.Abbrechen();
}
