#pragma once

#include "platform/ui/einstellungsseite.h"
#include "typeset/layout.h"

class QCheckBox;
class QLineEdit;

// The page "Seitenlayout": the nine page margins of a LAYOUT, each written only while its box
// is checked. The page touches no other field of the record.
class LAYOUTSEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    explicit LAYOUTSEITE(LAYOUT& layout, QWidget* eltern = nullptr);

    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

private:
    void Fuelle(const LAYOUT& werte);

    LAYOUT& layout;
    QCheckBox* randAn[RAND_ANZAHL];
    QLineEdit* rand[RAND_ANZAHL];
};

inline void EnableLayoutDlg(LAYOUTSEITE* seite, bool an) {
    seite->SetzeBedienbar(an);
}
