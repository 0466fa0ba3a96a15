#pragma once

class QWidget;

// After a dialog or job has closed, the keys must reach a window again: when no visible window
// is active any more (the dialog's owner was hidden, as a dialog that runs its job behind a
// progress dialog is), the nearest visible window of `besitzer` — its own or one it belongs
// to — becomes active. An active window stays as it is.
void GibFokusZurueck(QWidget* besitzer);
