#include "platform/ui/qt_meldung.h"

#include "platform/ui/qt_fenster.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

namespace {

QMessageBox::Icon Symbol(MELDUNGSART art) {
    switch (art) {
    case MELDUNGSART::Information:
        return QMessageBox::Information;
    case MELDUNGSART::Warnung:
        return QMessageBox::Warning;
    case MELDUNGSART::Fehler:
        return QMessageBox::Critical;
    case MELDUNGSART::Frage:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct KNOPF {
    ANTWORT antwort;
    const char* text;
    QMessageBox::ButtonRole rolle;
};

std::vector<KNOPF> Knoepfe(KNOEPFE knoepfe) {
    const KNOPF ok{ANTWORT::Ok, "OK", QMessageBox::AcceptRole};
    const KNOPF abbruch{ANTWORT::Abbruch, "Abbruch", QMessageBox::RejectRole};
    const KNOPF ja{ANTWORT::Ja, "&Ja", QMessageBox::YesRole};
    const KNOPF nein{ANTWORT::Nein, "&Nein", QMessageBox::NoRole};
    switch (knoepfe) {
    case KNOEPFE::Ok:
        return {ok};
    case KNOEPFE::Abbruch:
        // A box with one button only acknowledges; "Abbruch" there would suggest that
        // something could still be stopped.
        return {{ANTWORT::Abbruch, "OK", QMessageBox::RejectRole}};
    case KNOEPFE::OkAbbruch:
        return {ok, abbruch};
    case KNOEPFE::JaNein:
        return {ja, nein};
    case KNOEPFE::JaNeinAbbruch:
        return {ja, nein, abbruch};
    }
    return {ok};
}

} // namespace

ANTWORT QT_MELDUNGSANZEIGE::Zeige(FENSTER besitzer, int nummer, const std::string& text,
                                  MELDUNGSART art, KNOEPFE knoepfe) {
    // A background job that fails reports it from its worker thread; the box is shown by the
    // window thread (running the job's progress dialog) while the worker waits for the answer.
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        ANTWORT antwort = ANTWORT::Abbruch;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] { antwort = Zeige(besitzer, nummer, text, art, knoepfe); },
            Qt::BlockingQueuedConnection);
        return antwort;
    }
    QMessageBox box(Symbol(art), QString::fromStdString(titel), QString::fromStdString(text),
                    QMessageBox::NoButton, AlsWidget(besitzer));
    std::vector<std::pair<QAbstractButton*, ANTWORT>> zuordnung;
    for (const KNOPF& k : Knoepfe(knoepfe))
        zuordnung.emplace_back(box.addButton(QString::fromUtf8(k.text), k.rolle), k.antwort);
    box.setEscapeButton(zuordnung.back().first);
    // A message during long work is answered with the ordinary pointer.
    const bool wartet = QApplication::overrideCursor() != nullptr;
    if (wartet) QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (wartet) QApplication::restoreOverrideCursor();
    for (const auto& [knopf, antwort] : zuordnung)
        if (box.clickedButton() == knopf) return antwort;
    return zuordnung.back().second;
}
