#pragma once

#include "platform/fenster.h"
#include "platform/hilfe.h"
#include "shell/hilfe.h"

#include <QWidget>

class QListWidget;
class QTextBrowser;

// The window "Melvora Hilfe": the index of all pages on the left, the page on the right.
class HILFEFENSTER : public QWidget, public HILFEANZEIGE {
    Q_OBJECT
public:
    explicit HILFEFENSTER(std::vector<HILFESEITE> seiten);
    // Gone with a dialog it belonged to: the rest of the program has no help then.
    ~HILFEFENSTER() override;

    void ZeigePanel(int panel) override;
    void ZeigeIndex() override;

    QListWidget* Index() const { return index; }
    QTextBrowser* Seite() const { return seite; }
    // The panel shown now, or −1 for a page outside the list.
    int AktuellesPanel() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Zeige();
    void Haenge(QWidget* eltern);
    int PanelVon(const QUrl& quelle) const;
    void FolgeSeite(const QUrl& quelle);

    std::vector<HILFESEITE> seiten;
    QListWidget* index;
    QTextBrowser* seite;
};

// Creates the help from "melv.hlp" in the program folder; message 608 and no help when that
// fails. The help stays until CloseHilfe.
bool InitHilfe(FENSTER fenster);
void CloseHilfe();
HILFEFENSTER* HoleHilfeFenster();
