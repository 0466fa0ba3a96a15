/*
 * Shows the options notebook and carries out the three option commands. ZeigeOptionen reads the
 * current settings into OPTIONSRECORDS and builds the pages from the OptionsSeiten table. It
 * connects the pages that depend on directories, moves each page's buttons last in tab order and
 * sets the size. On a first start it opens one particular tab. Only when the notebook is accepted
 * are the records written back and SetzeDllVerzeichnis called. ClientWndProcOptionen dispatches
 * the commands and closes a running player before the options open.
 */
#include "shell/ui/optionen.h"

#include "midi/sequencer.h"
#include "midi/ui/midiplay_dlg.h"
#include "platform/meldung.h"
#include "platform/texte.h"
#include "platform/ui/einstellungsseite.h"
#include "platform/ui/notizbuch.h"
#include "platform/ui/qt_fenster.h"
#include "platform/ui/wartezeiger.h"
#include "settings/inifile.h"
#include "settings/optionen.h"
#include "settings/ui/umgebungsseite.h"
#include "settings/ui/verzeichnisseite.h"
#include "shell/befehle.h"
#include "shell/musik.h"
#include "shell/ui/optionen_seiten.h"
#include "typeset/ui/programmseite.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

QString Text(int nummer) {
    return QString::fromStdString(HoleText(nummer));
}

bool ErsterStart(FENSTER fenster) {
    INIPROFIL* profil = OeffneIni(fenster);
    // Without an ini profile this is no first start. Otherwise it is one when either of the two
    // keys is missing; the profile is closed before returning.
    if (!profil) return false;
    const bool erster = !IniSchluesselVorhanden(fenster, "MUSICTEX 2.5", profil) ||
                        !IniSchluesselVorhanden(fenster, "RTMIDI 2.5", profil);
    SchliesseIni(profil);
    return erster;
}

// Builds the pages of the table; gives where each tab stands (major and minor index).
std::map<int, std::pair<int, int>> BaueSeiten(OPTIONEN& o) {
    // Maps a tab title's text number to (major index, minor index).
    std::map<int, std::pair<int, int>> orte;
    int unter = 0;
    for (const OPTIONSSEITE& zeile : OptionsSeiten()) {
        switch (zeile.reiter) {
        case REITER::Haupt:
            o.buch.NeuerReiter(Text(zeile.text));
            // Example: Haupt A, Unter B, Unter C give A (0,0), B (0,1), C (0,2); the minor count
            // starts again at each major tab.
            unter = 0;
            break;
        case REITER::Unter:
            o.buch.NeuerUnterreiter(Text(zeile.text));
            ++unter;
            break;
        case REITER::Fortsetzung:
        case REITER::Eigene:
            break;
        }
        if (zeile.reiter == REITER::Haupt || zeile.reiter == REITER::Unter)
            orte[zeile.text] = {o.buch.Reiter()->count() - 1, unter};
        // A row whose neu gives null adds no page.
        if (EINSTELLUNGSSEITE* seite = zeile.neu(o)) o.buch.FuegeSeiteHinzu(seite);
    }
    return orte;
}

// The pages that derive their contents from the directories learn of them, and of every change
// of the two TeX folders.
void VerbindeSeiten(OPTIONEN& o) {
    // A pointer to the records, which live in ZeigeOptionen for as long as the notebook does, so
    // the pages see later edits.
    const VERZEICHNISSE* verzeichnisse = &o.records.verzeichnisse;
    for (PROGRAMMSEITE* seite : o.programme)
        if (seite) seite->SetzeVerzeichnisse(verzeichnisse);
    if (o.umgebung) o.umgebung->SetzeVerzeichnisse(verzeichnisse);
    // Without a directories page there are no change signals; the pages keep what they were given.
    if (!o.verzeichnisse) return;
    for (PROGRAMMSEITE* seite : o.programme)
        if (seite)
            QObject::connect(o.verzeichnisse, &VERZEICHNISSEITE::TeXVerzeichnisGeaendert, seite,
                             &PROGRAMMSEITE::TeXVerzeichnisGeaendert);
    if (!o.umgebung) return;
    for (auto signal : {&VERZEICHNISSEITE::TeXVerzeichnisGeaendert,
                        &VERZEICHNISSEITE::TeXAusgabeVerzeichnisGeaendert})
        QObject::connect(o.verzeichnisse, signal, o.umgebung, &UMGEBUNGSSEITE::Aktualisiere);
    // the generated file depends on the TeX installation the LaTeX program belongs to
    if (PROGRAMMSEITE* latex = o.programme[programmLaTeX])
        QObject::connect(latex->Liste(), &QListWidget::currentRowChanged, o.umgebung,
                         &UMGEBUNGSSEITE::Aktualisiere);
}

// A page's own buttons are made before its controls; the Tab key reaches them last.
void KnoepfeZuletzt(EINSTELLUNGSSEITE* seite) {
    // Only the buttons found by these names are moved, in this order.
    std::vector<QWidget*> knoepfe;
    for (const char* name : {"widerrufen", "standard", "hilfe"})
        if (auto* knopf = seite->findChild<QPushButton*>(name)) knoepfe.push_back(knopf);
    QWidget* letztes = nullptr;
    // One walk around the focus chain finds the last tab-focusable widget inside the page that is
    // not one of the buttons.
    for (QWidget* w = seite->nextInFocusChain(); w != seite; w = w->nextInFocusChain())
        if (seite->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
            std::find(knoepfe.begin(), knoepfe.end(), w) == knoepfe.end())
            letztes = w;
    // A page with nothing else focusable keeps its order.
    if (!letztes) return;
    for (QWidget* knopf : knoepfe) {
        QWidget::setTabOrder(letztes, knopf);
        letztes = knopf;
    }
}

// Wide enough for the widest page; the long row of channel tabs scrolls.
void SetzeGroesse(NOTIZBUCH& buch) {
    constexpr int breite = 920;
    // At least 920 wide, more if the minimum size hint asks for it; the height comes from the size
    // hint.
    buch.resize(std::max(buch.minimumSizeHint().width(), breite), buch.sizeHint().height());
}

uint8_t StandardSequencer() {
    // 1 stays when HoleSequencer leaves the value unchanged.
    size_t standard = 1;
    HoleSequencer(&standard);
    return static_cast<uint8_t>(standard);
}

} // namespace

void ZeigeOptionen(FENSTER besitzer) {
    OPTIONSRECORDS records = StandardOptionen();
    NOTIZBUCH buch(AlsWidget(besitzer), "Einstellungen", notizbuchPosition,
                   NOTIZBUCHABBRUCH::Abbrechen);
    buch.setObjectName("8100");
    OPTIONEN optionen{buch, records};
    {
        // The wait cursor covers only reading and building; its scope ends before the notebook
        // shows.
        WARTEZEIGER warten;
        const bool erster = ErsterStart(besitzer);
        LiesOptionen(besitzer, records);
        const auto orte = BaueSeiten(optionen);
        VerbindeSeiten(optionen);
        for (EINSTELLUNGSSEITE* seite : buch.Seiten()) KnoepfeZuletzt(seite);
        SetzeGroesse(buch);
        // The tab opens only on a first start and only when the table built it.
        if (auto ort = orte.find(ersterStartReiter); erster && ort != orte.end())
            buch.SchlageAuf(ort->second.first, ort->second.second);
    }
    // On cancel the records are dropped and nothing is written.
    if (!buch.Zeige()) return;
    WARTEZEIGER warten;
    SchreibeOptionen(besitzer, records);
    // Runs only after the new settings are written.
    SetzeDllVerzeichnis(besitzer);
}

void ClientWndProcOptionen(FENSTER fenster, int befehl, MVF*) {
    switch (befehl) {
    case BEFEHL::Optionen:
        // The notebook may change the player's pauses and device; a running player would keep
        // playing with the old ones.
        if (MIDIPLAY* spieler = MIDIPLAY::Offen(StandardSequencer())) spieler->close();
        ZeigeOptionen(fenster);
        break;
    case BEFEHL::PositionenLoeschen:
        // The positions are deleted only on a Ja answer.
        if (Meldung(fenster, 611, MELDUNGSART::Frage, KNOEPFE::JaNein) == ANTWORT::Ja)
            LoescheIniPositionen(fenster);
        break;
    case BEFEHL::IniPfad:
        IniPfadDlg(fenster, nullptr);
        break;
    }
}
