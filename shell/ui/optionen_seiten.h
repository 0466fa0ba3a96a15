#pragma once

class EINSTELLUNGSSEITE;
struct OPTIONEN;

#include <span>

// How a line of the page table enters the notebook.
enum class REITER {
    Haupt,       // opens a section with a major tab
    Unter,       // a minor tab in the current section
    Fortsetzung, // no tab: the next page of the tab before it
    Eigene,      // the line adds its tabs and pages itself and gives no page
};

// One line of the options notebook: its tab, the string-table number of the tab's text (0
// without one) and how its page is made on the notebook's records.
struct OPTIONSSEITE {
    REITER reiter;
    int text;
    EINSTELLUNGSSEITE* (*neu)(OPTIONEN& optionen);
};

// The pages of the options notebook in the order in which they stand.
std::span<const OPTIONSSEITE> OptionsSeiten();

// The string-table number of the tab the first start turns to ("~Ansehen").
constexpr int ersterStartReiter = 538;
