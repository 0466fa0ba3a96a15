#pragma once

#include "shell/menuetabelle.h"

#include <QObject>

#include <functional>
#include <map>
#include <string>
#include <vector>

class BEFEHLSTABELLE;
class KASKADENMENUE;
class QAction;
class QMainWindow;
class QMenu;

// The menu bar, the keys and the two pop-up menus of the main window, built from the menu
// tables. An item is enabled exactly when the command table carries out its command.
class MENUES : public QObject {
    Q_OBJECT
public:
    using AUSLOESER = std::function<void(int befehl)>;

    MENUES(QMainWindow* fenster, const BEFEHLSTABELLE& tabelle, AUSLOESER ausloeser);

    QMenu* Popup(int menue) const;
    // Every item and key that sends `befehl` (a command can sit in several menus).
    std::vector<QAction*> Eintraege(int befehl) const;
    QMenu* Untermenue(int kennung) const;

    // Follows the command table: enables what it carries out.
    void Aktualisiere();

    // Shows `datei` as recent-file item `nummer` (0..4), "~1 datei", appending the item to
    // "Datei" when it is missing.
    void SetzeRecallEintrag(int nummer, const std::string& datei);

    // Lists the sequencer devices in the "Interner MIDI-Spieler" submenus: device n (from 0)
    // sends 700 + n + 1 (1700 + n + 1 in the record pop-up); 700 and F5 stay with the default
    // device, index `standard`, which a plain click on the parent item plays on. Without
    // devices the submenus stay as they are.
    void SetzeSpielerGeraete(const std::vector<std::string>& namen, size_t standard);

private:
    void Fuelle(QMenu* menue, const std::vector<MENUEPUNKT>& punkte);
    QAction* NeuerBefehl(QMenu* menue, const MENUEPUNKT& punkt);
    KASKADENMENUE* NeuesMenue(QWidget* eltern, const QString& titel);
    void EntferneEintrag(QAction* eintrag);
    void SetzeGeraete(int basis, const std::vector<std::string>& namen, size_t standard);
    bool AktualisiereMenue(QMenu* menue);

    QMainWindow* fenster;
    const BEFEHLSTABELLE& tabelle;
    AUSLOESER ausloeser;
    std::multimap<int, QAction*> befehle;
    std::multimap<int, QMenu*> untermenues;
    std::vector<QMenu*> wurzeln;
    std::map<int, QMenu*> popups;
    bool recallTrenner = false;
};

// "~Neu" → "&Neu": the window system's mnemonic mark becomes Qt's.
QString MenueText(const std::string& text);
