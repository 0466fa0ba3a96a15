#pragma once

#include <QStringList>

#include <string>

// One run of the real melvtool program.
struct LAUF {
    int status = -1; // exit status, -1 when it crashed or did not end
    std::string aus, fehler;
};

// Runs melvtool with these arguments; the test's own home keeps it away from the user's
// profile. A `dateiGrenze` other than 0 is the largest file it may write, in bytes (ulimit -f).
LAUF Melvtool(const QStringList& argumente, unsigned long dateiGrenze = 0);

// A path or argument for the command line.
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
