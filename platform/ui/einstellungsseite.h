#pragma once

#include <QWidget>

class QPushButton;

// A notebook page that edits a record it is given. The record changes only in Speichern, which
// the notebook calls when it closes; until then "~Widerrufen" can show the record's values again
// and "~Standard" shows the defaults. "~Hilfe" asks the owner to show the page's help panel.
class EINSTELLUNGSSEITE : public QWidget {
    Q_OBJECT
public:
    // Reads the controls back into the record.
    virtual void Speichern() = 0;
    virtual void Widerrufen() = 0;
    virtual void Standard() = 0;

    // A read-only page (its settings come from elsewhere) keeps only "~Hilfe" usable.
    void SetzeBedienbar(bool an);
    int HilfePanel() const { return hilfePanel; }

signals:
    void HilfeAngefordert(int panel);

protected:
    EINSTELLUNGSSEITE(int hilfePanel, QWidget* eltern);

    // Holds the page's controls, above the row of buttons.
    QWidget* Inhalt() const { return inhalt; }

private:
    QPushButton* NeuerKnopf(const QString& text, const char* name);

    const int hilfePanel;
    QWidget* inhalt;
    QPushButton* widerrufen;
    QPushButton* standard;
};
