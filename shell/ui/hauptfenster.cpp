/*
 * Main window of the score program. The constructor fills the command table, builds the menus from
 * it and wires the score tree's signals to handlers here. It creates the score last and reads the
 * file only after the event loop starts. Every command goes through Befehl to the table together
 * with the current score. The PARTITURSICHT overrides let the score change the title, the
 * auto-save timer and the tree, while the tree's in-place edits come back as NameBearbeitet and
 * TitelBearbeitet.
 */
#include "shell/ui/hauptfenster.h"

#include "editors/ui/verlauf_befehle.h"
#include "midi/sequencer.h"
#include "midi/ui/midiplay_dlg.h"
#include "model/mvf_datei.h"
#include "platform/meldung.h"
#include "platform/ui/cp850_eingabe.h"
#include "platform/ui/fensterposition.h"
#include "platform/ui/fokus.h"
#include "platform/ui/hilfetaste.h"
#include "platform/ui/qt_fenster.h"
#include "settings/inifile.h"
#include "settings/inirecords.h"
#include "shell/contain.h"
#include "shell/musik.h"
#include "shell/recall.h"
#include "shell/ui/anschluesse.h"
#include "shell/ui/baum.h"
#include "shell/ui/hilfe.h"
#include "shell/ui/menues.h"
#include "shell/ui/notizbuecher.h"
#include "shell/ui/optionen.h"
#include "shell/ui/produktinfo.h"

#include "settings/positionsschluessel.h"
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace {
constexpr const char* positionSchluessel = hauptfensterPosition;
constexpr size_t maxNamenLaenge = 127;
constexpr int allgemeineHilfe = 4;
} // namespace

// The tree exists before anything else, so later registrations and the score's calls into the view
// find it.
HAUPTFENSTER::HAUPTFENSTER(const std::string& dateiName)
    : baum(new PARTITURBAUM(this)), autoSichern(new QTimer(this)) {
    setWindowIcon(ProgrammSymbol());
    SetzeHilfePanel(this, allgemeineHilfe);
    // Questions asked while the window is still hidden (the profile folder) stand over the
    // place where it will open, as every later message does.
    resize(640, 480);
    if (QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());
    if (InitHilfe(AlsFenster())) RegistriereHilfe();
    RegistriereBaumBefehle(befehle, editoren);
    RegistriereEigeneBefehle();
    RegistriereNotizbuecher(*this);
    datei.Registriere(befehle);
    SchliesseFunktionenAn(*this);
    // The menus are built after all commands are registered, and every menu item routes back
    // through Befehl.
    menues = new MENUES(this, befehle, [this](int befehl) { Befehl(befehl); });
    // This needs the menu bar that MENUES has just filled, because it inserts itself after the
    // first menu.
    BaueBearbeitenMenue();
    befehle.BeiAenderung([this] { menues->Aktualisiere(); });
    size_t standardGeraet = 1;
    // The default device comes back counted from 1 and is passed to the menus counted from 0, so
    // device 1 becomes index 0.
    const auto geraete = HoleSequencer(&standardGeraet);
    menues->SetzeSpielerGeraete(geraete, standardGeraet - 1);
    RECALL recall = StandardRecall();
    HoleIniRecall(AlsFenster(), recall);
    ZeigeRecall(recall);
    // Closing either pop-up menu removes the frame the tree drew around the records the menu would
    // act on.
    for (int menue : {stueckPopupMenue, recordPopupMenue})
        connect(menues->Popup(menue), &QMenu::aboutToHide, baum,
                &PARTITURBAUM::LoescheQuellHervorhebung);

    uint32_t klein = 0;
    HoleIniContainer(AlsFenster(), klein);
    // Only a stored 1 selects small icons; any other value gives large ones.
    SetzeKleineIcons(klein == 1);
    setCentralWidget(baum);
    connect(baum, &PARTITURBAUM::PopupAngefordert, this, &HAUPTFENSTER::ZeigePopup);
    connect(baum, &PARTITURBAUM::Aktiviert, this, [this] { Befehl(BEFEHL::GraphikEditor); });
    connect(baum, &PARTITURBAUM::NameBearbeitet, this, &HAUPTFENSTER::NameBearbeitet);
    connect(baum, &PARTITURBAUM::TitelBearbeitet, this, &HAUPTFENSTER::TitelBearbeitet);
    baum->Ansicht()->SetzeAblagePruefung(
        [this](const QString& pfad) { return datei.KannAblegen(pfad.toStdString()); });
    connect(baum, &PARTITURBAUM::DateiAbgelegt, this, [this](const QString& pfad) {
        datei.DateiAbgelegt(AlsFenster(), partitur, pfad.toStdString());
    });
    // The timer is single-shot, so each StarteTimer restarts the one wait and a timeout saves only
    // if a score exists.
    autoSichern->setSingleShot(true);
    connect(autoSichern, &QTimer::timeout, this, [this] {
        if (partitur) AutoSichern(AlsFenster(), *partitur, datei);
    });

    // The score is created after the signals are wired, with this window as its view.
    partitur = std::make_unique<MVF>(this, AlsFenster());

    // Read and asked once the window is up, so that a message stands in front of it.
    QMetaObject::invokeMethod(
        this,
        [this, name = AbsoluterDateiName(dateiName)] {
            if (!name.empty()) LiesPartitur(*partitur, AlsFenster(), name);
            // The options notebook is opened only when the first-start check reports the first
            // run.
            if (PruefeErstenStart(AlsFenster()) == ERSTSTART::ErsterAufruf)
                Befehl(BEFEHL::Optionen);
        },
        Qt::QueuedConnection);
}

HAUPTFENSTER::~HAUPTFENSTER() {
    CloseHilfe();
    // The score is released explicitly, after the help has closed.
    partitur.reset();
}

FENSTER HAUPTFENSTER::AlsFenster() {
    return ::AlsFenster(this);
}

void HAUPTFENSTER::Befehl(int befehl) {
    // While one score gives way to the next there is none to work on.
    if (partitur) befehle.FuehreAus(AlsFenster(), befehl, partitur);
    GibFokusZurueck(this);
}

// Undo and redo reach the voice tools run from the tree; the menu stands after "Datei", where
// desktop programs keep it.
void HAUPTFENSTER::BaueBearbeitenMenue() {
    auto* bearbeiten = new QMenu(QStringLiteral("&Bearbeiten"), this);
    const QList<QAction*> menuezeile = menuBar()->actions();
    // The new menu goes before the second menu, that is after "Datei". With one menu or none,
    // nullptr appends it at the end.
    menuBar()->insertMenu(menuezeile.size() > 1 ? menuezeile[1] : nullptr, bearbeiten);
    // The lambda fetches the score each time, so undo follows a replaced score and may receive
    // null.
    FuegeVerlaufBefehleHinzu(this, bearbeiten, [this] { return partitur.get(); });
}

void HAUPTFENSTER::ZeigeRecall(const RECALL& recall) {
    std::vector<std::string> namen = RecallNamen(recall);
    for (size_t i = 0; i < namen.size(); ++i)
        menues->SetzeRecallEintrag(static_cast<int>(i), namen[i]);
}

void HAUPTFENSTER::RegistriereEigeneBefehle() {
    befehle.Registriere(BEFEHL::Beenden, [this](FENSTER, int, PARTITUR&) { close(); });
    befehle.Registriere(BEFEHL::GrosseIcons,
                        [this](FENSTER, int, PARTITUR&) { SetzeKleineIcons(false); });
    befehle.Registriere(BEFEHL::KleineIcons,
                        [this](FENSTER, int, PARTITUR&) { SetzeKleineIcons(true); });
    // The three option commands share one handler, which tells them apart by the command number
    // `b`.
    for (int befehl : {BEFEHL::Optionen, BEFEHL::PositionenLoeschen, BEFEHL::IniPfad})
        befehle.Registriere(befehl, [](FENSTER fenster, int b, PARTITUR& p) {
            ClientWndProcOptionen(fenster, b, p.get());
        });
    befehle.Registriere(BEFEHL::Produktinformation,
                        [this](FENSTER, int, PARTITUR&) { ZeigeProduktinfo(this); });
}

// The view items show which size the tree uses.
void HAUPTFENSTER::SetzeKleineIcons(bool klein) {
    baum->SetzeKleineIcons(klein);
    // Both view items are made checkable on every call, and exactly one of them ends up checked.
    for (auto [befehl, an] : {std::pair{BEFEHL::GrosseIcons, !klein}, {BEFEHL::KleineIcons, klein}})
        for (QAction* eintrag : menues->Eintraege(befehl)) {
            eintrag->setCheckable(true);
            eintrag->setChecked(an);
        }
}

void HAUPTFENSTER::RegistriereHilfe() {
    befehle.Registriere(BEFEHL::HilfeIndex,
                        [](FENSTER, int, PARTITUR&) { HilfeMsg(HILFEMSG::Index); });
    struct PANEL {
        int befehl;
        int panel;
    };
    // The general help command opens the same panel that the window itself is bound to.
    for (PANEL p : {PANEL{BEFEHL::HilfeAllgemein, allgemeineHilfe},
                    PANEL{BEFEHL::HilfeFuerHilfe, 0}, PANEL{BEFEHL::HilfeTasten, 90}})
        befehle.Registriere(p.befehl,
                            [p](FENSTER, int, PARTITUR&) { HilfeMsg(HILFEMSG::Panel, p.panel); });
}

void HAUPTFENSTER::closeEvent(QCloseEvent* ereignis) {
    // A declined unsaved-changes question cancels the close, and then no settings are written.
    if (partitur && !datei.FrageUngesichert(AlsFenster(), *partitur)) {
        ereignis->ignore();
        return;
    }
    SchreibeIniFenster(AlsFenster(), positionSchluessel);
    SchreibeIniContainer(AlsFenster(), baum->KleineIcons() ? 1 : 0);
    // The help is a window of its own; left open it would keep the program running.
    if (HILFEFENSTER* hilfe = HoleHilfeFenster()) hilfe->close();
    ereignis->accept();
}

void HAUPTFENSTER::ZeigePopup(const QPoint& ort, bool aufRecord) {
    menues->Popup(aufRecord ? recordPopupMenue : stueckPopupMenue)->popup(ort);
}

// A record name or title is stored in code page 850 with at most 127 characters.
bool HAUPTFENSTER::NeuerNameZulaessig(const QString& text, std::string& cp850) {
    cp850 = AlsCp850(text);
    // The limit counts bytes after conversion, so a 130-character name is refused with a warning
    // and neither the score nor the tree changes.
    if (cp850.size() <= maxNamenLaenge) return true;
    Meldung(AlsFenster(), 597, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
    return false;
}

void HAUPTFENSTER::NameBearbeitet(const BAUMRECORD& record, const QString& text) {
    std::string name;
    if (!NeuerNameZulaessig(text, name)) return;
    // A movement record edits the movement title, and any other record edits the voice name with
    // that number.
    if (record.IstSatz())
        SetzeTextfeld(partitur->HoleSatz(record.satz)->titel, name);
    else
        SetzeTextfeld(partitur->HoleStimme(record.satz, record.stimme)->name, name);
    // The tree shows the stored text converted back, not the typed text, then the score is marked
    // changed.
    baum->SetzeName(record, AlsText(name));
    partitur->SetzeVeraendert();
}

void HAUPTFENSTER::TitelBearbeitet(const QString& text) {
    std::string titel;
    if (!NeuerNameZulaessig(text, titel)) return;
    SetzeTextfeld(partitur->HoleStueck().titel, titel);
    baum->SetzeTitel(AlsText(titel));
    partitur->SetzeVeraendert();
}

void HAUPTFENSTER::SetzeFensterTitel(const std::string& titel) {
    fensterTitel = QString::fromStdString(titel);
    setWindowTitle(veraendert ? fensterTitel + " *" : fensterTitel);
}

// A desktop's mark for unsaved changes: a star after the name.
void HAUPTFENSTER::ZeigeVeraendert(bool jetzt) {
    veraendert = jetzt;
    setWindowTitle(veraendert ? fensterTitel + " *" : fensterTitel);
}

void HAUPTFENSTER::StarteTimer(int, uint32_t millisekunden) {
    // QTimer takes an int, so longer waits are clamped: 0xFFFFFFFF ms becomes INT32_MAX. The timer
    // number is ignored because there is only one timer.
    autoSichern->start(static_cast<int>(std::min<uint32_t>(millisekunden, INT32_MAX)));
}

void HAUPTFENSTER::StoppeTimer(int) {
    autoSichern->stop();
}

// These view calls from the score only convert text and pass it to the tree.
void HAUPTFENSTER::BaumSatzEinfuegen(uint8_t satz, const std::string& titel) {
    baum->SatzEinfuegen(satz, AlsText(titel));
}

void HAUPTFENSTER::BaumStimmeEinfuegen(uint8_t satz, uint8_t stimme, const std::string& name) {
    baum->StimmeEinfuegen(satz, stimme, AlsText(name));
}

void HAUPTFENSTER::BaumSatzEntfernen(uint8_t satz) {
    baum->SatzEntfernen(satz);
}

void HAUPTFENSTER::BaumStimmeEntfernen(uint8_t satz, uint8_t stimme) {
    baum->StimmeEntfernen(satz, stimme);
}

void HAUPTFENSTER::BaumSetzeTitel(const std::string& titel) {
    baum->SetzeTitel(AlsText(titel));
}

void HAUPTFENSTER::BaumSetzeSatzOffen(uint8_t satz, bool offen) {
    baum->SetzeSatzOffen(satz, offen);
}

std::optional<BAUMRECORD> HAUPTFENSTER::HoleKontextRecord() {
    return baum->Kontext();
}

std::vector<BAUMRECORD> HAUPTFENSTER::HoleMarkierteRecords() {
    return baum->Markiert();
}

void HAUPTFENSTER::SetzeKontextRecord(const BAUMRECORD& record) {
    baum->SetzeKontext(record);
}

// The closing file is remembered in the recall list and the menu is refreshed from it. Then every
// editor and player of the old score is closed.
void HAUPTFENSTER::PartiturEndet(const std::string& dateiName) {
    ZeigeRecall(MerkeRecallName(AlsFenster(), dateiName));
    editoren.SchliesseAlle();
    SchliesseAlleSpieler();
}
