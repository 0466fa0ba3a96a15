#pragma once

#include <string>
#include <vector>

// One entry of a menu: a command, a submenu or a separator. Texts mark their mnemonic with
// "~"; keys are written as "Ctrl+N", "Shift+F7".
struct MENUEPUNKT {
    enum class ART { Befehl, Untermenue, Trenner };
    ART art = ART::Befehl;
    int befehl = 0; // the command, or the identifier of a submenu (0: none)
    std::string text;
    std::string taste;      // key that sends the command
    std::string tastenText; // key shown beside the text when another command owns it
    int standard = 0;       // submenus: the default entry of a conditional cascade
    std::vector<MENUEPUNKT> punkte;
};

// A key that sends a command of its own without a menu item.
struct TASTENBEFEHL {
    int befehl;
    std::string taste;
};

constexpr int stueckPopupMenue = 1000;
constexpr int recordPopupMenue = 1001;

// The menu bar: its top-level entries are submenus.
const std::vector<MENUEPUNKT>& Hauptmenue();
// Pop-up menu on the score tree's empty area (1000) and on a record (1001).
const std::vector<MENUEPUNKT>& StueckPopup();
const std::vector<MENUEPUNKT>& RecordPopup();
const std::vector<TASTENBEFEHL>& NurTasten();

// The "Datei" submenu's identifier, where recent files are appended.
constexpr int dateiMenue = 1;
