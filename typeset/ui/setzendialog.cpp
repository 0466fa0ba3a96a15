/*
 * Builds the dialog of typesetting run `lauf`: run 2 is titled MusiXflx, the others LaTeX, and
 * each run gets help panel 10100 plus the run.
 */
#include "typeset/ui/setzendialog.h"

namespace {
QString Titel(int lauf) {
    return lauf == 2 ? "Note setzen - 2. MusiXflx" : QString("Note setzen - %1. LaTeX").arg(lauf);
}
} // namespace

SETZENDIALOG::SETZENDIALOG(QWidget* eltern, AUSGABE& ausgabe, int lauf)
    : TEXDIALOG(eltern, ausgabe, Titel(lauf), "&Setzen", 10100 + lauf) {
    LegeDateiFeldAn("Dateiname:", 259);
}
