/*
 * Builds the fixed table of the options notebook's pages, in the order the tabs stand. Each line's
 * function allocates one page on the shared OPTIONEN and binds it to one of the working records.
 * Some lines also store their page in OPTIONEN's pointer fields so that other code can reach it
 * later. The two printer pages share one printer list, fetched on the first printer page that is
 * made. The "Fortsetzung" line borrows the tab of the line before it. The "Eigene" line adds its
 * own tabs straight to the notebook and returns no page.
 */
#include "shell/ui/optionen_seiten.h"

#include "midi/ui/midiimport_seite.h"
#include "midi/ui/midiseiten.h"
#include "midi/ui/pauseseite.h"
#include "midi/ui/positionen_seite.h"
#include "midi/ui/rtmidiseite.h"
#include "settings/optionen.h"
#include "settings/ui/umgebungsseite.h"
#include "settings/ui/verzeichnisseite.h"
#include "shell/ui/optionen.h"
#include "shell/ui/sichernseite.h"
#include "tools/ui/notenwerte_seite.h"
#include "typeset/ui/layoutseite.h"
#include "typeset/ui/musictexseite.h"
#include "typeset/ui/programmseite.h"
#include "typeset/ui/systemeseite.h"

namespace {

// Makes the program page for `welches` and records it in `o.programme`, using `welches` as the
// slot index. Only the two printer programs get the printer list. `HoleDrucker` runs only when the
// optional is still empty, so the second printer page reuses the first one's list. Both pages
// point into `o.drucker`, so OPTIONEN must stay alive while they are in use.
EINSTELLUNGSSEITE* Programm(OPTIONEN& o, MUSICTEXPROGRAMM welches) {
    const bool drucker = welches == programmDrucker1 || welches == programmDrucker2;
    if (drucker && !o.drucker) o.drucker = HoleDrucker();
    auto* seite =
        new PROGRAMMSEITE(o.records.musicTeX.programme[welches], drucker ? &*o.drucker : nullptr);
    o.programme[welches] = seite;
    return seite;
}

// The string-table numbers are the tab texts. 538, the viewer line, is the number that
// `ersterStartReiter` names for the first start. Moving a line moves its tab.
const OPTIONSSEITE seiten[] = {
    {REITER::Haupt, 531,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* {
         // The assignment keeps the page in `o.verzeichnisse` and also hands it to the notebook.
         return o.verzeichnisse = new VERZEICHNISSEITE(o.records.verzeichnisse);
     }},
    {REITER::Haupt, 533,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* {
         return new MUSICTEXSEITE(o.records.layout, o.records.notenabstand);
     }},
    {REITER::Fortsetzung, 0,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* { return new LAYOUTSEITE(o.records.layout); }},
    {REITER::Unter, 535,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* {
         // The environment page is likewise kept in `o.umgebung` and also returned.
         return o.umgebung = new UMGEBUNGSSEITE(o.records.musicTeX);
     }},
    {REITER::Unter, 536, [](OPTIONEN& o) { return Programm(o, programmLaTeX); }},
    {REITER::Unter, 537, [](OPTIONEN& o) { return Programm(o, programmMusiXflx); }},
    {REITER::Unter, 538, [](OPTIONEN& o) { return Programm(o, programmAnsehen); }},
    {REITER::Unter, 539, [](OPTIONEN& o) { return Programm(o, programmDrucker1); }},
    {REITER::Unter, 540, [](OPTIONEN& o) { return Programm(o, programmDrucker2); }},
    {REITER::Unter, 545, [](OPTIONEN& o) { return Programm(o, programmGraphik); }},
    {REITER::Unter, 546, [](OPTIONEN& o) { return Programm(o, programmEditor); }},
    {REITER::Haupt, 534,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* { return new SYSTEMESEITE(o.records.systeme); }},
    // "~Dynamik" with the dynamics, the sixteen channel tabs on two shared pages and
    // "~Kontrollw."
    {REITER::Eigene, 548,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* {
         // The MIDI pages are inserted into `o.buch` here. Returning nullptr tells the caller that
         // this line has no page of its own to add.
         FuegeMidiSeitenHinzu(o.buch, o.records.dynamik, 0, &o.records.kanaele);
         return nullptr;
     }},
    {REITER::Haupt, 550,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* { return new MIDIIMPORT_SEITE(o.records.midiImport); }},
    {REITER::Unter, 551,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* {
         return new NOTENWERTE_SEITE(o.records.midiImport, NOTENWERTE_SEITE::ART::Noten);
     }},
    {REITER::Unter, 552,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* { return new POSITIONEN_SEITE(o.records.midiImport); }},
    {REITER::Haupt, 553,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* {
         return new NOTENWERTE_SEITE(o.records.pausen, NOTENWERTE_SEITE::ART::Pausen);
     }},
    {REITER::Haupt, 554,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* { return new PAUSESEITE(o.records.pauseAbspielen); }},
    {REITER::Haupt, 555,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* { return new SICHERNSEITE(o.records.sichern); }},
    {REITER::Haupt, 16002,
     [](OPTIONEN& o) -> EINSTELLUNGSSEITE* { return new RTMIDISEITE(o.records.rtMidi); }},
};

} // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const OPTIONSSEITE> OptionsSeiten() {
    return seiten;
}
