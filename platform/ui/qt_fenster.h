/*
 * Converts between the platform window handle and the Qt widget pointer it carries.
 */
#pragma once

#include "platform/fenster.h"

class QWidget;

inline FENSTER AlsFenster(QWidget* widget) {
    return reinterpret_cast<FENSTER>(widget);
}
inline QWidget* AlsWidget(FENSTER fenster) {
    return reinterpret_cast<QWidget*>(fenster);
}
