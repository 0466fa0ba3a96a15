#pragma once

#include "platform/ui/einstellungsseite.h"
#include "settings/verzeichnisse.h"

#include <array>

class QLineEdit;

// The directories page of the options notebook: the seven paths of VERZEICHNISSE. The TeX
// folder and the TeX output folder go into the record as they are typed, since other pages
// build their contents from them; a folder typed that does not exist is reported when the
// field is left.
class VERZEICHNISSEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    explicit VERZEICHNISSEITE(VERZEICHNISSE& record, QWidget* eltern = nullptr);

    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

    // In the order of the record: "Melvora:" … "LIBPATH (Dll):".
    QLineEdit* Feld(int index) const { return felder[index]; }

signals:
    void TeXVerzeichnisGeaendert();
    void TeXAusgabeVerzeichnisGeaendert();

private:
    void Fuelle(const VERZEICHNISSE& werte);
    void PruefeOrdner(int index);

    VERZEICHNISSE& record;
    const VERZEICHNISSE schnappschuss;
    std::array<QLineEdit*, 7> felder;
    std::array<QString, 7> geprueft;
};
