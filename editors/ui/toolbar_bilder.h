#pragma once

#include "editors/g_edit_symbole.h"
#include "editors/toolbar_wahl.h"

#include <QPixmap>
#include <QString>

// The one place the toolbar's buttons get their pictures from: the picture of value `wert` of
// a field, drawn from the editor's symbol strips, and the text that names it (shown as tool
// tip, and for the mode as the button).
QPixmap ToolbarBild(const SYMBOLE& symbole, TOOLFELD feld, int wert);
QString ToolbarName(TOOLFELD feld, int wert);

// A cell of a strip as an image: ink black on transparent paper, top row first.
QImage ZellenBild(const SYMBOLSTREIFEN& streifen, int zelle);
