#pragma once

#include <QStringList>

#include <string>

// One run of the real melvtool program.
struct LAUF {
    int status = -1; // exit status, -1 when it crashed or did not end
    std::string aus, fehler;
};

// Runs melvtool with these arguments; the test's own home keeps it away from the user's
// profile.
LAUF Melvtool(const QStringList& argumente);
