#pragma once

#include "platform/ui/einstellungsseite.h"
#include "settings/layout_records.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;

// The page with the LaTeX document options and the MusiXTeX spacing switches of a LAYOUT,
// together with the fixed note spacing. The margins of the same LAYOUT belong to LAYOUTSEITE.
class MUSICTEXSEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    MUSICTEXSEITE(LAYOUT& layout, NOTENABSTAND& notenabstand, QWidget* eltern = nullptr);

    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

private:
    void BaueDokument(QGridLayout* raster);
    void BaueAbstaende(QGridLayout* raster);
    void Fuelle(const LAYOUT& werte, const NOTENABSTAND& abstand);

    LAYOUT& layout;
    NOTENABSTAND& notenabstand;

    QComboBox* format;
    QComboBox* schriftGroesse;
    QComboBox* stil;
    QButtonGroup* seitenStil;
    QLineEdit* taktnummernAlle;
    QCheckBox* notenabstandAn;
    QLineEdit* notenabstandFeld;
    QCheckBox* zeilenabstandAn;
    QLineEdit* zeilenabstand;
    QCheckBox* systemabstandAn;
    QLineEdit* systemabstand;
    QCheckBox* neueSeiteNachSatz;
    QCheckBox* geschwindigkeitAusgeben;

    // One decimal cannot show every stored spacing ("2.5" for 254): a spacing the user has not
    // retyped is stored as it was, not as the rounded text reads.
    int32_t gezeigterAbstand = 0;
    bool abstandGetippt = false;
};

inline void EnableMusicTeXDlg(MUSICTEXSEITE* seite, bool an) {
    seite->SetzeBedienbar(an);
}
