#pragma once

#include <functional>

class MVF;
class QMenu;
class QWidget;

// Takes one step back (or does it again) in the score's history and shows the result in every
// editor open on it. Typing the lyrics editor has not stored yet becomes a step first, so
// nothing typed is lost. False, with a beep, when there is nothing to take back or do again.
bool VerlaufSchritt(MVF& partitur, bool rueckgaengig);

// "Rückgängig" (Ctrl+Z) and "Wiederherstellen" (Ctrl+Y, Ctrl+Shift+Z) for a window: items of
// `menue`, or shortcuts of the window alone when it has no menu; there the text fields then
// present keep the keys for their own typing until that is all taken back. `partitur` names the
// score of the moment, since the main window's score is replaced on New and Load.
void FuegeVerlaufBefehleHinzu(QWidget* fenster, QMenu* menue, std::function<MVF*()> partitur);
