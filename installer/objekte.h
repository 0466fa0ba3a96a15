#pragma once

#include "platform/fenster.h"

#include <string>

// Where the desktop files go: the user's data folder (XDG_DATA_HOME, else ~/.local/share), or
// the system's (/usr/local/share) when root installs the program outside his home.
std::string ObjektDatenOrdner(const std::string& programm);

// The folder for the menu layout that belongs to that data folder (XDG_CONFIG_HOME/menus or
// /etc/xdg/menus).
std::string ObjektMenueOrdner(const std::string& programm);

// A desktop file's Exec value for one argument: quoted and escaped as desktop entries want it.
std::string ExecArgument(const std::string& argument);

// Creates or updates the menu folder "Melvora" with the program, the installer, the scores
// folder, the manual and the home page, the icons, and the MIME type of score files opened
// by melv. Shows a message and gives false when a file cannot be written.
bool LegeObjekteAn(FENSTER fenster, const std::string& programm, const std::string& notenOrdner);
