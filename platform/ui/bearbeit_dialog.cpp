/*
 * Shows a progress dialog for a Bearbeiten job that the constructor runs on a worker thread. The
 * worker's reports through SetzeFeld, SetzeFortschritt, Beendet and VorzeitigBeendet are queued to
 * the window thread. Until Ende has joined the worker, closing and Escape only ask for a cancel.
 * Bearbeite shows the dialog modally and waits; Starte shows it and calls danach when it closes.
 */
#include "platform/ui/bearbeit_dialog.h"

#include "platform/meldung.h"
#include "platform/protokolldialog.h"
#include "platform/texte.h"
#include "platform/ui/fokus.h"
#include "platform/ui/qt_fenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QThread>

QIcon JobSymbol(int iconId) {
    // Only the MIDI icon id has its own symbol; any other id shows the tool symbol.
    const char* name = iconId == iconMidi ? "midi" : "werkzeuge";
    QIcon symbol;
    symbol.addFile(QString(":/icons/%1_16.png").arg(name), QSize(16, 16));
    symbol.addFile(QString(":/icons/%1_32.png").arg(name), QSize(32, 32));
    return symbol;
}

namespace {

QLabel* Wertfeld(int id) {
    auto* feld = new QLabel;
    feld->setObjectName(QString::number(id));
    feld->setTextFormat(Qt::PlainText);
    feld->setMinimumWidth(220);
    return feld;
}

} // namespace

BEARBEIT_DIALOG::BEARBEIT_DIALOG(Bearbeiten& job, QWidget* besitzer)
    : QDialog(besitzer), job(job), abbruch(new QPushButton(QString::fromUtf8("&Abbruch"))) {
    abbruch->setObjectName("2");
    abbruch->setAutoDefault(false);
    connect(abbruch, &QPushButton::clicked, this, &BEARBEIT_DIALOG::Abbruch);

    auto* raster = new QGridLayout(this);
    if (job.dialogId == installationsDialog)
        BaueProtokoll(raster);
    else
        BaueFelder(raster);
    // rowCount after either builder is the first free row, so the button always sits below the
    // content.
    raster->addWidget(abbruch, raster->rowCount(), 0, 1, 2, Qt::AlignHCenter);

    // The job is reset and linked to the dialog before the worker starts, so its first report
    // already finds every widget.
    job.abgebrochen = 0;
    job.dialog = this;
    arbeiter = std::thread([&job] { job.starter(); });
}

void BEARBEIT_DIALOG::BaueFelder(QGridLayout* raster) {
    setWindowTitle(QString::fromUtf8("Bearbeitung läuft"));
    setWindowIcon(JobSymbol(job.iconId));
    titel = Wertfeld(feldTitel);
    komponist = Wertfeld(feldKomponist);
    satz = Wertfeld(feldSatz);
    balken = new QLabel;
    balken->setObjectName("65534");
    balken->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    balken->setTextFormat(Qt::PlainText);
    // Sized for the full 100 percent text, so the bar never grows while the job runs.
    QString voll = QString::fromStdString(BalkenText(100, job.balkenBreite));
    balken->setMinimumWidth(balken->fontMetrics().horizontalAdvance(voll) + 8);
    balken->setMinimumHeight(balken->fontMetrics().height() + 6);

    raster->addWidget(new QLabel("Titel:"), 0, 0);
    raster->addWidget(titel, 0, 1);
    raster->addWidget(new QLabel("Komponist:"), 1, 0);
    raster->addWidget(komponist, 1, 1);
    raster->addWidget(new QLabel("Satz:"), 2, 0);
    raster->addWidget(satz, 2, 1);
    raster->addWidget(balken, 3, 0, 1, 2);
    raster->setSizeConstraint(QLayout::SetFixedSize);
}

void BEARBEIT_DIALOG::BaueProtokoll(QGridLayout* raster) {
    setWindowTitle(QString::fromStdString(HoleText(30410)));
    protokoll = new QPlainTextEdit;
    protokoll->setObjectName(QString::number(feldProtokoll));
    protokoll->setReadOnly(true);
    protokoll->setMinimumSize(480, 240);
    raster->addWidget(protokoll, 0, 0, 1, 2);
}

BEARBEIT_DIALOG::~BEARBEIT_DIALOG() {
    // Joins unless Ende already did, so the destructor always waits for the worker.
    if (arbeiter.joinable()) arbeiter.join();
    job.dialog = nullptr;
}

void BEARBEIT_DIALOG::Poste(std::function<void()> auftrag) {
    // Queued to this object, the call runs on the window thread in its event loop, from whichever
    // thread it is posted.
    QMetaObject::invokeMethod(this, std::move(auftrag), Qt::QueuedConnection);
}

void BEARBEIT_DIALOG::SetzeFeld(int feld, const std::string& text) {
    if (feld == feldProtokoll && protokoll) {
        // The text is copied into the call and appended at the end, wherever the user put the
        // cursor.
        Poste([this, text] {
            protokoll->moveCursor(QTextCursor::End);
            protokoll->insertPlainText(QString::fromStdString(text));
            protokoll->ensureCursorVisible();
        });
        return;
    }
    QLabel* wert = feld == feldTitel       ? titel
                   : feld == feldKomponist ? komponist
                   : feld == feldSatz      ? satz
                                           : nullptr;
    if (wert) Poste([wert, text] { wert->setText(QString::fromStdString(text)); });
}

void BEARBEIT_DIALOG::SetzeFortschritt(int prozent) {
    if (!balken) return;
    Poste([this, text = BalkenText(prozent, job.balkenBreite)] {
        balken->setText(QString::fromStdString(text));
    });
}

void BEARBEIT_DIALOG::AufFensterThread(const std::function<void()>& auftrag) {
    // On the window thread the call runs at once, since a blocking queued call there would wait
    // for itself.
    if (QThread::currentThread() == thread()) return auftrag();
    QMetaObject::invokeMethod(
        this, [&auftrag] { auftrag(); }, Qt::BlockingQueuedConnection);
}

void BEARBEIT_DIALOG::VorzeitigBeendet() {
    Poste([this] { ZeigeAbbruch(); });
}

void BEARBEIT_DIALOG::Beendet() {
    Poste([this] { Ende(); });
}

void BEARBEIT_DIALOG::Abbruch() {
    if (job.Abbrechen()) ZeigeAbbruch();
}

// While the message is up the job may end; the dialog then waits for the message to be read.
void BEARBEIT_DIALOG::ZeigeAbbruch() {
    abbruch->setEnabled(false);
    meldungOffen = true;
    // meldungOffen tells Ende to leave the closing to this function once the message is read.
    Meldung(AlsFenster(this), 599, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
    meldungOffen = false;
    if (endeWartet) done(Accepted);
}

void BEARBEIT_DIALOG::Ende() {
    jobFertig = true;
    // Waits for job.starter to return on the worker before the dialog may close.
    arbeiter.join();
    if (meldungOffen)
        endeWartet = true;
    else
        done(Accepted);
}

void BEARBEIT_DIALOG::closeEvent(QCloseEvent* ereignis) {
    // While the job runs, closing is refused and taken as a cancel request.
    if (jobFertig) return QDialog::closeEvent(ereignis);
    ereignis->ignore();
    Abbruch();
}

void BEARBEIT_DIALOG::reject() {
    if (jobFertig) return QDialog::reject();
    Abbruch();
}

// Playback runs its export job from a thread of its own; windows can only live on the window
// thread, so the dialog is shown there while the calling thread waits.
bool QT_BEARBEITUNGSDIALOGE::Bearbeite(Bearbeiten& job, FENSTER besitzer) {
    // From another thread the call goes to the application thread, and this thread blocks until
    // the dialog has closed.
    if (QThread::currentThread() != qApp->thread()) {
        bool ergebnis = false;
        QMetaObject::invokeMethod(
            qApp, [&] { ergebnis = Bearbeite(job, besitzer); }, Qt::BlockingQueuedConnection);
        return ergebnis;
    }
    {
        // The block ends the dialog's life, joining the worker, before focus is handed back.
        BEARBEIT_DIALOG dialog(job, AlsWidget(besitzer));
        dialog.exec();
    }
    GibFokusZurueck(AlsWidget(besitzer));
    return !job.Abgebrochen();
}

void QT_BEARBEITUNGSDIALOGE::Starte(Bearbeiten& job, std::function<void(bool)> danach) {
    if (QThread::currentThread() != qApp->thread()) {
        QMetaObject::invokeMethod(
            qApp, [this, &job, danach] { Starte(job, danach); }, Qt::QueuedConnection);
        return;
    }
    auto* dialog = new BEARBEIT_DIALOG(job, nullptr);
    // done() deletes the dialog because of WA_DeleteOnClose, and its destructor joins the worker.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Held weakly, since the earlier window may close meanwhile; the pointer then reads null.
    QPointer<QWidget> vorher = QApplication::activeWindow();
    QObject::connect(dialog, &QDialog::finished, [&job, danach = std::move(danach), vorher] {
        if (danach) danach(!job.Abgebrochen());
        GibFokusZurueck(vorher);
    });
    dialog->show();
}
