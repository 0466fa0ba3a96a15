#pragma once

class QObject;
class QWidget;

// F1 shows the help of what has the focus: the nearest window or page around it that names a
// help panel, or whose one visible "Hilfe" button tells which; the help index otherwise. A
// window without a "Hilfe" button names its panel here.
void SetzeHilfePanel(QWidget* fenster, int panel);

// Catches F1 in every window of the program (null: no longer).
void FangeHilfetaste(QObject* anwendung);
