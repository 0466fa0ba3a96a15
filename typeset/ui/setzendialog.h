#pragma once

#include "typeset/ui/texdialog.h"

// "Note setzen - 1. LaTeX", "- 2. MusiXflx", "- 3. LaTeX": only the base path.
class SETZENDIALOG : public TEXDIALOG {
    Q_OBJECT
public:
    SETZENDIALOG(QWidget* eltern, AUSGABE& ausgabe, int lauf);

protected:
    void Uebernimm() override {}
};
