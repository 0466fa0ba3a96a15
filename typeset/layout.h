#pragma once

// What the layout, page-layout and staff-systems pages need besides their controls: how the
// record's values are shown, how typed text is read back and which limits apply.

#include "settings/layout_records.h"

#include <cstdint>
#include <string>

// Text fields of the pages, in characters.
constexpr int FORMAT_LAENGE = sizeof(LAYOUT::format) - 1;
constexpr int ZAHLFELD_LAENGE = 5;

// "Seitennummern": button 0 "Keine" = "empty", 1 "Fußzeile" = "plain", 2 "Kopfzeile" =
// "headings". Every other stored style shows as "Kopfzeile".
int SeitenStilKnopf(const std::string& seitenStil);
const char* SeitenStilText(int knopf);

// Entry of the size list ("10pt", "11pt", "12pt"); a damaged value shows the default 12pt.
int SchriftGroesseIndex(uint8_t schriftGroesse);

// A decimal integer at the start of `text` (blanks and a sign allowed); 0 when there is none,
// the nearest int32 when it does not fit.
int32_t LeseGanzzahl(const std::string& text);

// Note spacing typed in millimetres, as hundredths: the number at the start of the text times
// 100, truncated toward zero ("2.55" gives 254). A decimal comma counts as a point.
int32_t LeseNotenabstand(const std::string& text);
// Hundredths shown in millimetres with one decimal ("2.5" for 254).
std::string ZeigeNotenabstand(int32_t hundertstel);

// The nine margins of the page-layout page, in the order of their `randAn` bits.
constexpr int RAND_ANZAHL = 9;
int32_t HoleRand(const LAYOUT& layout, int rand);
void SetzeRand(LAYOUT& layout, int rand, int32_t millimeter);
bool HoleRandAn(const LAYOUT& layout, int rand);
void SetzeRandAn(LAYOUT& layout, int rand, bool an);

constexpr int MAX_SYSTEME = 6;
constexpr int MAX_UNTERSYSTEME = 4;
constexpr int MAX_EINRUECKUNG = 299;
constexpr int MAX_SYSTEMGROESSE = 100;

// "Größe:" buttons 0..3 = 16, 20, 24 and 28 points; a damaged size shows the default 20pt.
int GroesseKnopf(uint8_t groesse);
uint8_t KnopfGroesse(int knopf);
// Smallest percentage a system may be scaled to at this music size.
int MindestSystemGroesse(uint8_t groesse);

// "Anzahl der Notensysteme" kept within 1..6.
int BegrenzeSystemAnzahl(int anzahl);
// The typed number of systems as the field should show it: the text of the limited value, or
// nothing while the field is empty (the user is about to type a digit).
std::string KorrigiereSystemAnzahl(const std::string& text);
// Whether the controls of system `system` (from 0) apply when `anzahl` systems are planned.
bool SystemEinstellbar(int system, int anzahl);
