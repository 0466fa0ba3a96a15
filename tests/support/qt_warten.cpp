/*
 * Creates a Qt application object on demand, and offers a polling wait that delivers events
 * between checks.
 */
#include "tests/support/qt_warten.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

void SichereQtAnwendung() {
    if (QCoreApplication::instance()) return;
    // These are static because QCoreApplication keeps using argc and argv for as long as it
    // exists.
    static int argc = 1;
    static char name[] = "melv-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication anwendung(argc, argv);
}

bool WarteBis(const std::function<bool()>& bedingung, int millisekunden) {
    SichereQtAnwendung();
    QDeadlineTimer frist(millisekunden);
    while (!bedingung()) {
        if (frist.hasExpired()) return false;
        // Events are processed for at most 20 ms, with a short sleep after, so the condition is
        // checked again roughly every 20 ms.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}
