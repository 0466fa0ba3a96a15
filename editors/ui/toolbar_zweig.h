#pragma once

#include "editors/g_edit_symbole.h"
#include "editors/toolbar_wahl.h"

#include <QDialog>
#include <vector>

class QToolButton;

// The value pop-up of one toolbar field: one button per value, the current one pressed. It
// goes away only when the toolbar closes it, never by the close request or Esc.
class TOOLBARZWEIG : public QDialog {
    Q_OBJECT
public:
    TOOLBARZWEIG(const SYMBOLE& symbole, TOOLFELD feld, int aktuell, QWidget* toolbar);

    TOOLFELD Feld() const { return feld; }
    QToolButton* Knopf(int wert) const { return knoepfe.at(static_cast<size_t>(wert)); }
    // Closes the pop-up on the toolbar's behalf.
    void Schliessen();

signals:
    void Gewaehlt(int wert);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override {}

private:
    TOOLFELD feld;
    std::vector<QToolButton*> knoepfe;
    bool schliessen = false;
};
