/*
 * Estimates in TeX points how tall one line of all staff systems of a movement is. When that
 * exceeds the page's text height, the note size is lowered to the largest size that fits, with a
 * warning. Heights are MusiXTeX staff spaces scaled by note size and each instrument's system
 * size, plus room for lyric lines.
 */
#include "typeset/erzeugen_hoehe.h"

#include "platform/meldung.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// About 2.845 TeX points per millimetre.
constexpr double punkteProMillimeter = 72.27 / 25.4;

// MusiXTeX's spacing in staff spaces: the margins above and below a line of staffs, the
// distance of two staffs of an instrument (from bottom line to bottom line), that distance
// where mv_musix makes room for lyrics, and their least gap below an instrument.
constexpr double zeilenRand = 3;
constexpr double systemLinien = 4;
constexpr double systemAbstand = 9;
constexpr double liedtextAbstand = 14;
constexpr double liedtextLuecke = 5;

struct GROESSE {
    uint8_t groesse;
    double zeilenabstand; // one staff space in points
    const char* name;
};
// Ordered from largest to smallest, so the first smaller size that fits is the largest one, and
// the last entry is the fallback.
constexpr GROESSE groessen[] = {
    {28, 7.2, "28.8pt"}, {24, 6, "24pt"}, {20, 5, "20pt"}, {16, 4, "16pt"}};

const GROESSE& Groesse(uint8_t groesse) {
    for (const GROESSE& g : groessen)
        if (g.groesse == groesse) return g;
    // An unknown size is treated as 20pt.
    return groessen[2];
}

struct INSTRUMENT_MASS {
    double zeilenabstand = 0; // staff space of this instrument in points
    double abstand = systemAbstand;
    bool liedtextUnten = false;   // lyrics under its lowest staff
    double weitereLiedZeilen = 0; // points for lyric lines beyond the first under a staff
};

// A further lyric line in points: LaTeX's line of text in the document's font size.
double LiedtextZeile(const LAYOUT& layout) {
    // Codes 2 and 1 mean 12pt and 11pt documents; every other value counts as 10pt.
    return layout.schriftGroesse == 2 ? 14.5 : layout.schriftGroesse == 1 ? 13.6 : 12;
}

INSTRUMENT_MASS Mass(SATZ_ZUSTAND& satz, int k, const GROESSE& groesse) {
    INSTRUMENT_MASS mass;
    int prozent = 100;
    // Unless the job is uniform, the staff space scales with the system size of the first slot's
    // voice (systems count from 1), held to 60..100 percent. At 20pt and 80 percent this gives
    // 4pt.
    if (!satz.erzeugung.einheitlich)
        prozent = std::clamp<int>(satz.systeme.systemGroesse[satz.Slot(k, 0).stimme->system - 1],
                                  60, 100);
    mass.zeilenabstand = groesse.zeilenabstand * prozent / 100;
    for (int s = 0; s < satz.instrumente[k].systemAnzahl; ++s) {
        const int zeilen = LiedZeilen(satz, k, s);
        if (zeilen == 0) continue;
        // Lyrics under an upper staff widen the instrument's staff distance to 14 spaces. Lyrics
        // under staff 0 only mark it for the gap below. Each lyric line after the first adds one
        // text line.
        if (s > 0)
            mass.abstand = liedtextAbstand;
        else
            mass.liedtextUnten = true;
        mass.weitereLiedZeilen += (zeilen - 1) * LiedtextZeile(satz.erzeugung.layout);
    }
    return mass;
}

} // namespace

int LiedZeilen(SATZ_ZUSTAND& satz, int instrument, int system) {
    int zeilen = 0;
    for (int n = 0; n < satz.instrumente[instrument].slotAnzahl; ++n) {
        const SLOT& slot = satz.Slot(instrument, n);
        if (slot.system == system && slot.liedZeile != keinWert) ++zeilen;
    }
    return zeilen;
}

double ZeilenHoehe(SATZ_ZUSTAND& satz, uint8_t groesse) {
    const GROESSE& g = Groesse(groesse);
    const LAYOUT& layout = satz.erzeugung.layout;
    // Negative distances count as 0. Layout distance 4 at 20pt gives 4 × 10 / 20 × 2.845 ≈ 5.7pt;
    // without it, three spaces give 15pt.
    const double oben = layout.zeilenabstandAn ? std::max(0, layout.zeilenabstand) * 10.0 /
                                                     g.groesse * punkteProMillimeter
                                               : zeilenRand * g.zeilenabstand;
    const double instrumentAbstand =
        layout.systemabstandAn ? std::max(0, layout.systemabstand) * punkteProMillimeter : 0;
    // Starts with the top margin, the bottom margin and the four spaces of one staff: 15 + 35 =
    // 50pt at 20pt.
    double hoehe = oben + (zeilenRand + systemLinien) * g.zeilenabstand;
    const int instrumente = static_cast<int>(satz.instrumente.size());
    for (int k = 0; k < instrumente; ++k) {
        const INSTRUMENT_MASS mass = Mass(satz, k, g);
        // Instrument k adds its own inner staff distances and extra lyric lines. Above instrument
        // 0 it also adds the gap to k − 1: the larger staff distance of the two, in k's spaces,
        // plus the layout gap. That gap is raised to 5 spaces when k has lyrics below. Two
        // one-staff instruments at 20pt make 50 + 9 × 5 = 95pt.
        hoehe += (satz.instrumente[k].systemAnzahl - 1) * mass.abstand * mass.zeilenabstand +
                 mass.weitereLiedZeilen;
        if (k == 0) continue;
        // the gap to the instrument below
        const INSTRUMENT_MASS unten = Mass(satz, k - 1, g);
        double luecke = instrumentAbstand;
        if (mass.liedtextUnten) luecke = std::max(luecke, liedtextLuecke * g.zeilenabstand);
        hoehe += std::max(mass.abstand, unten.abstand) * mass.zeilenabstand + luecke;
    }
    return hoehe;
}

double TextHoehe(const LAYOUT& layout) {
    constexpr int texthoeheBit = 7;
    // Bit 7 is the preamble's \textheight switch, so an explicit text height takes precedence.
    if (layout.randAn & (1u << texthoeheBit)) return layout.texthoehe * punkteProMillimeter;
    // LaTeX's standard classes, the smallest of the three font sizes
    static const std::pair<const char*, double> papiere[] = {
        {"a5paper", 345.5},    {"b5paper", 459.8},        {"letterpaper", 541.4},
        {"legalpaper", 759.0}, {"executivepaper", 505.0},
    };
    // The format may fill its whole array without a terminating zero.
    const std::string format(layout.format, strnlen(layout.format, sizeof layout.format));
    for (const auto& [papier, hoehe] : papiere)
        if (format.find(papier) != std::string::npos) return hoehe;
    return 592.0; // A4
}

void HalteZeileAufDerSeite(SATZ_ZUSTAND& satz, const AUSGABE& ausgabe, uint8_t nummer) {
    const double seite = TextHoehe(satz.erzeugung.layout);
    const GROESSE& gewaehlt = Groesse(satz.systeme.groesse);
    if (satz.instrumente.empty() || ZeilenHoehe(satz, gewaehlt.groesse) <= seite) return;
    const std::string satzName = "Satz " + std::to_string(nummer + 1) + ": ";
    for (const GROESSE& g : groessen) {
        if (g.groesse >= gewaehlt.groesse || ZeilenHoehe(satz, g.groesse) > seite) continue;
        satz.systeme.groesse = g.groesse;
        MeldungText(ausgabe.fenster,
                    satzName +
                        "Die Notenzeilen aller Systeme zusammen wären höher als die Seite. "
                        "Die Noten werden deshalb in " +
                        g.name + " statt " + gewaehlt.name + " gesetzt.",
                    MELDUNGSART::Warnung, KNOEPFE::Ok);
        return;
    }
    // Reached when no smaller size fits, and also when 16pt was already chosen.
    satz.systeme.groesse = groessen[std::size(groessen) - 1].groesse;
    MeldungText(ausgabe.fenster,
                satzName + "Die Notenzeilen aller Systeme zusammen sind höher als die Seite, "
                           "selbst in der kleinsten Notengröße (16pt), und laufen über ihren "
                           "Rand.\nBitte die Stimmen auf weniger Systeme und Untersysteme "
                           "verteilen oder eine größere Texthöhe einstellen.",
                MELDUNGSART::Warnung, KNOEPFE::Ok);
}
