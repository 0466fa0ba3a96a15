#pragma once

#include "platform/fenster.h"

// Position and size of the top-level window that contains `fenster` (HoleIniFenster) or of
// `fenster` itself (HoleIniDlg) under a "POSITION ..." key. Reading applies a stored position
// and changes nothing when there is none; false only when the profile cannot be opened.
bool HoleIniFenster(FENSTER fenster, const char* schluessel);
bool SchreibeIniFenster(FENSTER fenster, const char* schluessel);
bool HoleIniDlg(FENSTER fenster, const char* schluessel);
bool SchreibeIniDlg(FENSTER fenster, const char* schluessel);
