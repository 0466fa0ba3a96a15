/*
 * Builds the main window's menus from the menu tables and keeps each command's QActions in
 * befehle, a multimap from command number to action, since one command can sit in several places.
 * The constructor creates the menu bar, the two pop-ups and window-wide key actions. Each action's
 * triggered signal calls the AUSLOESER with its number. Aktualisiere enables actions by the
 * command table and then derives each submenu's state from its contents. Recent-file items and
 * sequencer device lists are added later through the same NeuerBefehl, so they take part in
 * enabling and lookup.
 */
#include "shell/ui/menues.h"

#include "shell/befehle.h"
#include "shell/ui/kaskadenmenue.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

QString MenueText(const std::string& text) {
    QString qt = QString::fromStdString(text);
    // The order matters. "~Drucken & Neu" becomes "~Drucken && Neu", then "&Drucken && Neu", shown
    // as "Drucken & Neu" with D as mnemonic. Swapped, the new "&" would be doubled too.
    qt.replace("&", "&&");
    qt.replace("~", "&");
    return qt;
}

MENUES::MENUES(QMainWindow* fenster, const BEFEHLSTABELLE& tabelle, AUSLOESER ausloeser)
    : QObject(fenster), fenster(fenster), tabelle(tabelle), ausloeser(std::move(ausloeser)) {
    for (const MENUEPUNKT& punkt : Hauptmenue()) {
        KASKADENMENUE* menue = NeuesMenue(fenster->menuBar(), MenueText(punkt.text));
        fenster->menuBar()->addMenu(menue);
        // Top menus are registered by their command number, so Untermenue finds them as well, as
        // SetzeRecallEintrag does for the file menu.
        untermenues.emplace(punkt.befehl, menue);
        wurzeln.push_back(menue);
        Fuelle(menue, punkt.punkte);
    }
    for (auto [nummer, tabelleDesPopups] : {std::pair{stueckPopupMenue, &StueckPopup()},
                                            std::pair{recordPopupMenue, &RecordPopup()}}) {
        // Parented to the window and kept out of the menu bar; callers fetch them through Popup.
        KASKADENMENUE* menue = NeuesMenue(fenster, {});
        Fuelle(menue, *tabelleDesPopups);
        popups[nummer] = menue;
        wurzeln.push_back(menue);
    }
    // Keys without a menu item become actions of the window, so their shortcuts work with every
    // menu closed.
    for (const TASTENBEFEHL& taste : NurTasten()) {
        MENUEPUNKT punkt{MENUEPUNKT::ART::Befehl, taste.befehl, {}, taste.taste, {}, 0, {}};
        fenster->addAction(NeuerBefehl(nullptr, punkt));
    }
    // The first enabled state is set here, after every item exists.
    Aktualisiere();
}

KASKADENMENUE* MENUES::NeuesMenue(QWidget* eltern, const QString& titel) {
    auto* menue = new KASKADENMENUE(titel, eltern);
    // Tooltips of disabled items would only repeat the text.
    menue->setToolTipsVisible(false);
    return menue;
}

QAction* MENUES::NeuerBefehl(QMenu* menue, const MENUEPUNKT& punkt) {
    QString text = MenueText(punkt.text);
    // tastenText is only shown after a tab; the real shortcut comes from taste. SetzeGeraete
    // relies on this: the default device shows F5 while a separate window action owns the key,
    // avoiding two actions with the same shortcut.
    if (!punkt.tastenText.empty())
        text += "\t" + QKeySequence(QString::fromStdString(punkt.tastenText))
                           .toString(QKeySequence::NativeText);
    auto* eintrag = new QAction(text, menue ? static_cast<QObject*>(menue) : fenster);
    if (!punkt.taste.empty()) {
        eintrag->setShortcut(QKeySequence(QString::fromStdString(punkt.taste)));
        // The shortcut works anywhere in the main window, not only while its menu is open.
        eintrag->setShortcutContext(Qt::WindowShortcut);
    }
    int befehl = punkt.befehl;
    eintrag->setData(befehl);
    // The command number is captured by value.
    connect(eintrag, &QAction::triggered, this, [this, befehl] { ausloeser(befehl); });
    if (menue) menue->addAction(eintrag);
    // Every action is registered, key-only ones included, so Aktualisiere also enables and
    // disables them.
    befehle.emplace(befehl, eintrag);
    return eintrag;
}

void MENUES::Fuelle(QMenu* menue, const std::vector<MENUEPUNKT>& punkte) {
    for (const MENUEPUNKT& punkt : punkte) {
        switch (punkt.art) {
        case MENUEPUNKT::ART::Trenner:
            menue->addSeparator();
            break;
        case MENUEPUNKT::ART::Befehl:
            NeuerBefehl(menue, punkt);
            break;
        case MENUEPUNKT::ART::Untermenue: {
            KASKADENMENUE* unter = NeuesMenue(menue, MenueText(punkt.text));
            menue->addMenu(unter);
            // The parent item carries its number in data, like ordinary items.
            unter->menuAction()->setData(punkt.befehl);
            Fuelle(unter, punkt.punkte);
            untermenues.emplace(punkt.befehl, unter);
            // A default of 0 means none. Every menu Fuelle receives in this file comes from
            // NeuesMenue, so the cast below holds.
            if (punkt.standard) {
                for (QAction* kind : unter->actions())
                    if (kind->data().toInt() == punkt.standard)
                        static_cast<KASKADENMENUE*>(menue)->SetzeBedingteKaskade(unter, kind);
            }
            break;
        }
        }
    }
}

std::vector<QAction*> MENUES::Eintraege(int befehl) const {
    std::vector<QAction*> eintraege;
    // A multimap's equal_range yields the actions in insertion order.
    auto [von, bis] = befehle.equal_range(befehl);
    for (auto it = von; it != bis; ++it) eintraege.push_back(it->second);
    return eintraege;
}

QMenu* MENUES::Untermenue(int kennung) const {
    auto it = untermenues.find(kennung);
    return it == untermenues.end() ? nullptr : it->second;
}

QMenu* MENUES::Popup(int menue) const {
    auto it = popups.find(menue);
    return it == popups.end() ? nullptr : it->second;
}

// A submenu is enabled while one of its items is.
bool MENUES::AktualisiereMenue(QMenu* menue) {
    // Returns whether any non-separator entry, nested ones included, is enabled. An empty menu
    // gives false and disables its parent item.
    bool etwas = false;
    for (QAction* eintrag : menue->actions()) {
        if (eintrag->isSeparator()) continue;
        if (QMenu* unter = eintrag->menu()) {
            bool aktiv = AktualisiereMenue(unter);
            eintrag->setEnabled(aktiv);
            etwas |= aktiv;
        } else {
            etwas |= eintrag->isEnabled();
        }
    }
    return etwas;
}

void MENUES::Aktualisiere() {
    // Parent items of submenus are not in befehle; the second pass sets them from their children,
    // so it must run after the first.
    for (auto& [befehl, eintrag] : befehle) eintrag->setEnabled(tabelle.Vorhanden(befehl));
    for (QMenu* wurzel : wurzeln) AktualisiereMenue(wurzel);
}

// Only the number is a mnemonic; a "~" or "&" in a file name is shown as it is.
void MENUES::SetzeRecallEintrag(int nummer, const std::string& datei) {
    // Numbers count from 0: item 0 sends Recall1 and reads "1 name" with 1 as mnemonic.
    int befehl = BEFEHL::Recall1 + nummer;
    QString text =
        QString("&%1 %2").arg(nummer + 1).arg(QString::fromStdString(datei).replace("&", "&&"));
    // An item that exists already only changes its text.
    auto vorhanden = Eintraege(befehl);
    if (!vorhanden.empty()) {
        vorhanden.front()->setText(text);
        return;
    }
    QMenu* menue = Untermenue(dateiMenue);
    // The separator is added once, before the first recent-file item.
    if (!recallTrenner) {
        menue->addSeparator();
        recallTrenner = true;
    }
    MENUEPUNKT punkt{MENUEPUNKT::ART::Befehl, befehl, {}, {}, {}, 0, {}};
    QAction* eintrag = NeuerBefehl(menue, punkt);
    eintrag->setText(text);
    // Set directly, since Aktualisiere is not called here.
    eintrag->setEnabled(tabelle.Vorhanden(befehl));
}

void MENUES::EntferneEintrag(QAction* eintrag) {
    // Every map entry for the action goes before the delete, so Aktualisiere never reaches a
    // deleted action.
    std::erase_if(befehle, [eintrag](const auto& paar) { return paar.second == eintrag; });
    delete eintrag;
}

// Device n (from 0) gets command basis + n + 1; basis itself always means the default device.
void MENUES::SetzeGeraete(int basis, const std::vector<std::string>& namen, size_t standard) {
    // Every submenu registered under basis is rebuilt, one per place it occurs.
    auto [von, bis] = untermenues.equal_range(basis);
    for (auto it = von; it != bis; ++it) {
        QMenu* menue = it->second;
        bool mitTaste = false;
        // actions() returns a copy, so deleting entries during the loop is fine. A shortcut on any
        // old entry marks this as the submenu that offers F5.
        for (QAction* alt : menue->actions()) {
            mitTaste |= !alt->shortcut().isEmpty();
            EntferneEintrag(alt);
        }
        QAction* standardEintrag = nullptr;
        // Example: basis 700 and three names give commands 701, 702, 703; with standard 1, 702
        // shows "F5".
        for (size_t n = 0; n < namen.size(); ++n) {
            MENUEPUNKT punkt{
                MENUEPUNKT::ART::Befehl, basis + static_cast<int>(n) + 1, namen[n], {}, {}, 0, {}};
            if (n == standard && mitTaste) punkt.tastenText = "F5";
            QAction* eintrag = NeuerBefehl(menue, punkt);
            if (n == standard) standardEintrag = eintrag;
        }
        // With standard out of range, standardEintrag is null and the parent item becomes an
        // ordinary submenu.
        if (auto* eltern = qobject_cast<KASKADENMENUE*>(menue->parent()))
            eltern->SetzeBedingteKaskade(menue, standardEintrag);
        // The F5 key itself sends basis, which stands for the default device.
        if (mitTaste) {
            MENUEPUNKT taste{MENUEPUNKT::ART::Befehl, basis, {}, "F5", {}, 0, {}};
            fenster->addAction(NeuerBefehl(nullptr, taste));
        }
    }
}

void MENUES::SetzeSpielerGeraete(const std::vector<std::string>& namen, size_t standard) {
    // An empty list returns before any old entry is removed.
    if (namen.empty()) return;
    // Example: 2 names with standard 5 choose index 1, the last device.
    standard = std::min(standard, namen.size() - 1);
    SetzeGeraete(BEFEHL::InternerSpieler, namen, standard);
    SetzeGeraete(BEFEHL::InternerSpielerRecord, namen, standard);
    // The new items have been created enabled; this applies the command table to them.
    Aktualisiere();
}
