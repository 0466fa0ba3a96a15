/*
 * Finds the folders melv reads its own data from and the user's home, creates folders, and tells
 * whether a path lies inside the home but outside the source tree of the build that runs. The data
 * lookup tries the executable's folder, then a share folder beside it, and last the source tree's
 * resources.
 */
#include "platform/pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>

std::string ProgrammDatenPfad() {
    // /proc/self/exe links to the running binary, so its target gives the real program folder even
    // when melv was started through a link.
    QFileInfo exe(QFileInfo("/proc/self/exe").symLinkTarget());
    // Unpacked by the installer, programs and data lie side by side in the program directory.
    if (QFileInfo::exists(exe.absolutePath() + "/melv.hlp"))
        return exe.absolutePath().toStdString();
    QDir installiert(exe.absolutePath() + "/../share/melvora");
    if (installiert.exists()) return installiert.canonicalPath().toStdString();
    return MELV_QUELLPFAD "/resources";
}

std::string TeXMakroOrdner() {
    return ProgrammDatenPfad() + "/tex";
}

std::string HeimPfad() {
    const char* heim = std::getenv("HOME");
    return heim && *heim ? heim : QDir::homePath().toStdString();
}

bool EigenerOrdner(const std::string& pfad) {
    const auto Unter = [](const QString& ordner, const QString& wurzel) {
        // Comparing with wurzel plus "/" keeps "/home/u2" from counting as inside "/home/u".
        return ordner == wurzel || ordner.startsWith(wurzel + "/");
    };
    const QString ordner = QDir::cleanPath(QString::fromStdString(pfad));
    return QDir::isAbsolutePath(ordner) &&
           Unter(ordner, QDir::cleanPath(QString::fromStdString(HeimPfad()))) &&
           !Unter(ordner, QDir::cleanPath(MELV_QUELLPFAD));
}

bool ErstelleOrdner(const std::string& pfad) {
    return QDir().mkpath(QString::fromStdString(pfad));
}
