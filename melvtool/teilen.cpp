/*
 * The teilen command splits the notes of one voice at a pitch. TeileStimme returns the notes that
 * stay and a block that is taken out. The block becomes a new voice inserted right after the split
 * one, which copies all its settings. FreiesSystem looks for a staff that no voice of the movement
 * uses, so the new voice can be seen there; if there is none, the new voice keeps the old voice's
 * staff and a note goes to stderr. Teilen parses the movement and voice (from 1) and the pitch
 * name, then runs Teile on the loaded score inside BearbeiteDatei, which saves it.
 */
#include "tools/teilen.h"
#include "melvtool/befehle.h"
#include "melvtool/werkzeugaufruf.h"
#include "model/mvf.h"
#include "platform/textfeld.h"
#include "shell/seitenwerte.h"
#include "tools/werkzeug.h"

#include <cstdio>
#include <optional>
#include <tuple>

namespace {

// This holds the movement and voice indices from 0, the pitch from TeilungsTon, and whether the
// notes above (true) or below that pitch are taken out.
struct ZIEL {
    uint8_t satz, stimme;
    int ton;
    bool hoehere;
};

// The first staff of the movement's systems that no voice is printed on; nothing when all are
// taken. The typesetting prints one voice per staff, so the new voice needs one of its own to
// be seen.
std::optional<std::pair<uint8_t, uint8_t>> FreiesSystem(const MVF& partitur, uint8_t satz) {
    const SYSTEME systeme = GeltendeSysteme(nullptr, partitur, satz);
    // System and substaff numbers count from 1, the same way as STIMME::system and untersystem,
    // which they are compared with below.
    for (int system = 1; system <= SystemAnzahl(systeme); ++system)
        for (int unter = 1; unter <= UntersystemAnzahl(systeme, system); ++unter) {
            bool belegt = false;
            // The loop stops at the first voice found on this staff.
            for (uint8_t v = 0; v < partitur.HoleStimmenAnzahl(satz) && !belegt; ++v) {
                const STIMME* s = partitur.HoleStimme(satz, v);
                belegt = s->system == system && s->untersystem == unter;
            }
            if (!belegt)
                return std::pair{static_cast<uint8_t>(system), static_cast<uint8_t>(unter)};
        }
    return std::nullopt;
}

// The taken notes become a voice of their own right after the split one, with its settings and
// its name followed by " (geteilt)".
bool Teile(MVF& partitur, const ZIEL& ziel) {
    // This is checked here rather than in Teilen, because the counts come from the loaded file;
    // the message shows both numbers counted from 1 again.
    if (ziel.satz >= partitur.HoleStueck().satzAnzahl ||
        ziel.stimme >= partitur.HoleStimmenAnzahl(ziel.satz)) {
        std::fprintf(stderr, "melvtool: Satz %u, Stimme %u gibt es nicht\n", ziel.satz + 1u,
                     ziel.stimme + 1u);
        return false;
    }
    TEILUNG teilung = TeileStimme({partitur.HoleNoten(ziel.satz, ziel.stimme),
                                   partitur.HoleNotenAnzahl(ziel.satz, ziel.stimme)},
                                  ziel.ton, ziel.hoehere);
    // If the split cannot be made, the voice is left as it is and reported; returning true lets
    // BearbeiteDatei go on to save.
    if (!teilung.fehler.empty()) {
        MeldeUnveraendert(nullptr, ziel.satz, ziel.stimme, teilung.fehler);
        return true;
    }
    // The free staff is found before NeueStimme adds a voice, so only the staffs of the existing
    // voices are checked.
    const auto platz = FreiesSystem(partitur, ziel.satz);
    const auto neu = static_cast<uint8_t>(ziel.stimme + 1);
    // The new voice goes at index ziel.stimme + 1, right behind the split one.
    if (!partitur.NeueStimme(nullptr, ziel.satz, neu)) return false;
    STIMME& stimme = *partitur.HoleStimme(ziel.satz, neu);
    // This copies every setting of the split voice, its staff included, before the name and the
    // staff are changed.
    stimme = *partitur.HoleStimme(ziel.satz, ziel.stimme);
    SetzeTextfeld(stimme.name, HoleTextfeld(stimme.name) + " (geteilt)");
    if (platz)
        std::tie(stimme.system, stimme.untersystem) = *platz;
    else
        std::fprintf(stderr, "melvtool: Hinweis: kein Notensystem ist frei, die neue Stimme "
                             "steht im System der geteilten\n");
    // The notes are set last: the split voice keeps teilung.stimme, and the new voice gets
    // teilung.block.
    partitur.SetzeNoten(ziel.satz, ziel.stimme, std::move(teilung.stimme));
    partitur.SetzeNoten(ziel.satz, neu, std::move(teilung.block));
    return true;
}

int Teilen(const std::vector<std::string>& argumente) {
    auto aufruf = LiesWerkzeugAufruf(argumente, 3, {"--unten"});
    auto satz = aufruf ? GanzeZahl(aufruf->werte[0], 1, 255) : std::nullopt;
    auto stimme = aufruf ? GanzeZahl(aufruf->werte[1], 1, 255) : std::nullopt;
    auto ton = aufruf ? TeilungsTon(aufruf->werte[2]) : std::nullopt;
    if (!satz || !stimme || !ton) {
        std::fprintf(stderr, "Aufruf: melvtool teilen DATEI SATZ STIMME TON [--unten] "
                             "[-o AUSGABE]   (Satz und Stimme ab 1; TON ein Name von \"C5\" "
                             "bis \"h9\", etwa \"CIS1\", \"GIS\", \"c\", \"fis1\")\n");
        return 2;
    }
    // hoehere is true unless --unten is given; "teilen a.mvf 2 1 c" gives satz 1 and stimme 0.
    const ZIEL ziel{static_cast<uint8_t>(*satz - 1), static_cast<uint8_t>(*stimme - 1), *ton,
                    aufruf->schalter.count("--unten") == 0};
    return BearbeiteDatei(*aufruf, [&](MVF& partitur) { return Teile(partitur, ziel); });
}

BEFEHLS_EINTRAG eintrag({"teilen", "teilen DATEI SATZ STIMME TON [--unten] [-o AUSGABE]",
                         "nimmt die Noten über TON (--unten: darunter) aus der Stimme und fügt "
                         "sie als neue Stimme dahinter ein; sichert die Partitur, ohne -o in "
                         "DATEI",
                         &Teilen});

} // namespace
