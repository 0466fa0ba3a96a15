/*
 * Runs melvtool as a QProcess, optionally with a lowered file-size limit, and collects its exit
 * status and both output streams.
 */
#include "tests/support/melvtool_lauf.h"

#include <QProcess>

#include <sys/resource.h>

LAUF Melvtool(const QStringList& argumente, unsigned long dateiGrenze) {
    QProcess prozess;
    if (dateiGrenze != 0)
        prozess.setChildProcessModifier([dateiGrenze] {
            // This runs in the child before melvtool starts, so only the child's soft limit
            // changes.
            rlimit grenze{};
            getrlimit(RLIMIT_FSIZE, &grenze);
            grenze.rlim_cur = dateiGrenze;
            setrlimit(RLIMIT_FSIZE, &grenze);
        });
    prozess.start(MELV_BIN_PFAD "/melvtool", argumente);
    LAUF lauf;
    // After 60 s the process is killed, and the result keeps status -1 and empty output.
    if (!prozess.waitForFinished(60000)) {
        prozess.kill();
        return lauf;
    }
    lauf.status = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    lauf.aus = prozess.readAllStandardOutput().toStdString();
    lauf.fehler = prozess.readAllStandardError().toStdString();
    return lauf;
}
