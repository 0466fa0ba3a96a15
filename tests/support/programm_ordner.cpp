/*
 * Places a symbolic link to the test program under the requested name in the temporary folder.
 */
#include "tests/support/programm_ordner.h"

#include <QFile>

std::string PROGRAMM_ORDNER::Lege(const std::string& name) const {
    const std::string pfad = Pfad() + "/" + name;
    QFile::link(MELV_TESTPROGRAMM, QString::fromStdString(pfad));
    return pfad;
}
