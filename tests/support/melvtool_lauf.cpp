#include "tests/support/melvtool_lauf.h"

#include <QProcess>

LAUF Melvtool(const QStringList& argumente) {
    QProcess prozess;
    prozess.start(MELV_BIN_PFAD "/melvtool", argumente);
    LAUF lauf;
    if (!prozess.waitForFinished(60000)) {
        prozess.kill();
        return lauf;
    }
    lauf.status = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    lauf.aus = prozess.readAllStandardOutput().toStdString();
    lauf.fehler = prozess.readAllStandardError().toStdString();
    return lauf;
}
