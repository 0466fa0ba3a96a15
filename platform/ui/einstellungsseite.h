#pragma once

#include <QWidget>

class QPushButton;
class QVBoxLayout;

// A settings page: edits a record it was given. "~Widerrufen" shows the record's values
// again, "~Standard" shows the defaults without storing, "~Hilfe" shows the page's help
// panel; the record receives the controls' values only when the notebook closes (Speichere).
class EINSTELLUNGSSEITE : public QWidget {
    Q_OBJECT
public:
    EINSTELLUNGSSEITE(QWidget* eltern, int hilfePanel);

    // Shows the record's values; called once when the notebook is built and by "~Widerrufen".
    virtual void Fuelle() = 0;
    virtual void FuelleStandard() = 0;
    // Reads the controls back into the record.
    virtual void Speichere() = 0;

    // A disabled page can be looked at but not changed: its controls, "~Widerrufen" and
    // "~Standard" are disabled, "~Hilfe" is not.
    void SetzeAktiv(bool aktiv);
    bool IstAktiv() const { return aktiv; }

    QPushButton* WiderrufenKnopf() const { return widerrufen; }
    QPushButton* StandardKnopf() const { return standard; }
    QPushButton* HilfeKnopf() const { return hilfe; }

protected:
    // Where a page puts its controls.
    QWidget* Inhalt() const { return inhalt; }

private:
    QWidget* inhalt;
    QPushButton* widerrufen;
    QPushButton* standard;
    QPushButton* hilfe;
    bool aktiv = true;
};
