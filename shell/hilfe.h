#pragma once

#include <optional>
#include <string>
#include <vector>

// One page of the help: its panel number, title and HTML file.
struct HILFESEITE {
    int panel;
    std::string titel;
    std::string datei; // full path
};

// The help file "melv.hlp" lists the pages, one a line: the panel number and the page's HTML
// file relative to the help file; lines starting with "#" are remarks. A page's title is the
// <title> of its HTML file. Nothing when the help file cannot be read or a page is missing,
// so that a broken help is no help at all rather than a help with holes.
std::optional<std::vector<HILFESEITE>> LiesHilfeDatei(const std::string& pfad);

// Where the help file lies: in the program folder of the directories.
std::string HilfeDateiPfad(const std::string& programmPfad);
