#pragma once

#include "editors/toolbar_wahl.h"

#include <QPixmap>
#include <QString>

// The one place the toolbar's buttons get their pictures from: the picture of value `wert` of
// a field, and the text that names it (shown as tool tip, and for the mode as the button).
QPixmap ToolbarBild(TOOLFELD feld, int wert);
QString ToolbarName(TOOLFELD feld, int wert);
