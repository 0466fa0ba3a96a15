#pragma once

#include <QTemporaryDir>

#include <string>

// A folder of stand-in programs: each is a link to the test program under the name of the
// program it replaces ("latex", "musixflx", ...), so it reports under that name.
class PROGRAMM_ORDNER {
public:
    // Creates the link `name` and gives its full path.
    std::string Lege(const std::string& name) const;
    std::string Pfad() const { return ordner.path().toStdString(); }

private:
    QTemporaryDir ordner;
};
