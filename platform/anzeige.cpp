/*
 * Reports a display when any of these three environment variables is set and non-empty.
 */
#include "platform/anzeige.h"

#include <cstdlib>
#include <initializer_list>

bool AnzeigeVorhanden() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* wert = std::getenv(name); wert && *wert) return true;
    return false;
}
