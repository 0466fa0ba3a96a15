#pragma once

#include <QStringList>

#include <string>

// One run of the real melvtool: exit status (-1 when it crashed or hung), its output and its
// messages.
struct LAUF {
    int status = -1;
    std::string aus, fehler;
};

// Runs melvtool with the test's environment, so its own home keeps it off the user's profile.
LAUF Melvtool(const QStringList& argumente);
