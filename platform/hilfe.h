#pragma once

// The help window as the rest of the program sees it: panels by number and the index.
enum class HILFEMSG { Panel, Index };

class HILFEANZEIGE {
public:
    virtual ~HILFEANZEIGE() = default;
    virtual void ZeigePanel(int panel) = 0;
    virtual void ZeigeIndex() = 0;
};

// Installs the help (nullptr: no help, as when the help file could not be loaded).
void SetzeHilfeAnzeige(HILFEANZEIGE* anzeige);
bool HilfeVorhanden();

// Shows panel `panel` or the index; false when there is no help.
bool HilfeMsg(HILFEMSG nachricht, int panel = 0);
