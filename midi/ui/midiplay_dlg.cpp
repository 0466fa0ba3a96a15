/*
 * Runs the player window for one device: the constructor registers the window per device, loads
 * the device's settings and opens an MMPM on the first movement, whose end notices arrive in
 * SatzEnde. The buttons drive the device through Spiele, Halt, Pausenknopf, the seek and movement
 * handlers and the pause timer, and status decides which late notices still count. Ende stops the
 * device, deletes the movement files, saves settings and position and leaves the map. SpieleIntern
 * writes the files and opens a new player.
 */
#include "midi/ui/midiplay_dlg.h"

#include "midi/export.h"
#include "midi/mmpm.h"
#include "model/ausgabe.h"
#include "platform/bearbeit.h"
#include "platform/hilfe.h"
#include "platform/texte.h"
#include "platform/ui/fensterposition.h"
#include "platform/ui/qt_fenster.h"
#include "settings/inirecords.h"

#include <QCloseEvent>
#include <QDial>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "settings/positionsschluessel.h"
#include <cstdio>

namespace {

constexpr int hilfePanel = 73;
// Seek step of the back and forward buttons, in the units of Tell and Seek; the tooltips call it
// five seconds.
constexpr int schritt = 5000;

// Open players by device number; a QPointer turns null when its window is deleted, so Offen then
// returns null.
std::map<uint8_t, QPointer<MIDIPLAY>>& Spieler() {
    static std::map<uint8_t, QPointer<MIDIPLAY>> offen;
    return offen;
}

QString Text(int nummer, int sekunden = 0) {
    char text[64];
    // The numbered text is used as a printf format with one int, the seconds of a wait; the result
    // is cut to 63 characters.
    std::snprintf(text, sizeof text, HoleText(nummer).c_str(), sekunden);
    return QString::fromStdString(text);
}

} // namespace

MIDIPLAY* MIDIPLAY::Offen(uint8_t geraet) {
    auto it = Spieler().find(geraet);
    return it == Spieler().end() ? nullptr : it->second.data();
}

MIDIPLAY::MIDIPLAY(SPIELLISTE neu, QWidget* eltern)
    : QDialog(eltern, Qt::Window), liste(std::move(neu)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("midiplay");
    setWindowTitle("Wiedergabe");
    // This replaces any earlier entry for the device; Ende removes the entry only while it still
    // points to this window.
    Spieler()[liste.geraet] = this;
    einstellungen = StandardPlayINI();
    HoleIniPlayINI(AlsFenster(this), einstellungen, liste.geraet);
    pausen = StandardPauseAbspielen();
    HoleIniPauseAbspielen(AlsFenster(this), pausen);
    Baue();
    // The window's place is kept under a key per device, which Ende writes back.
    HoleIniDlg(AlsFenster(this), SpielerPosition(liste.geraet).c_str());

    // Position starts at 0, so there is no previous movement; a next one exists only with two or
    // more.
    knoepfe[7101]->setEnabled(false);
    knoepfe[7102]->setEnabled(liste.saetze.size() > 1);
    SetzeStatus(Stop);
    Knoepfe(true, false);
    // The end notice is posted to the window's event loop, and the guarded pointer makes it do
    // nothing when the window is gone by the time it runs.
    QPointer<MIDIPLAY> selbst(this);
    geraet =
        std::make_unique<MMPM>(AlsFenster(this), liste.saetze[0].datei, liste.geraet, [selbst] {
            QMetaObject::invokeMethod(
                selbst,
                [selbst] {
                    if (selbst) selbst->SatzEnde();
                },
                Qt::QueuedConnection);
        });
    Lautstaerke();
    knoepfe[7114]->setChecked(einstellungen.tonAn != 0);
    lautstaerke->setEnabled(einstellungen.tonAn != 0);
    ZeigeZeit();
    anzeigeUhr->start(500);
}

MIDIPLAY::~MIDIPLAY() {
    Ende();
}

bool MIDIPLAY::GeraetOffen() const {
    return geraet && geraet->Gueltig();
}

QToolButton* MIDIPLAY::Knopf(int id, const QString& text, const QString& tipp) {
    auto* knopf = new QToolButton(this);
    knopf->setObjectName(QString("k%1").arg(id));
    knopf->setText(text);
    knopf->setToolTip(tipp);
    knopf->setMinimumSize(40, 32);
    // Every other part of the window reaches its buttons through knoepfe by these ids, so each id
    // used there must be created here.
    knoepfe[id] = knopf;
    return knopf;
}

void MIDIPLAY::Baue() {
    auto* spalte = new QVBoxLayout(this);
    auto* felder = new QGridLayout;
    const struct {
        int id;
        const char* name;
        QString wert;
    } zeilen[] = {{341, "Stück:", QString::fromStdString(liste.stueckTitel)},
                  {342, "Komponist:", QString::fromStdString(liste.komponist)},
                  {343, "Satz:", QString()}};
    for (int i = 0; i < 3; ++i) {
        auto* feld = new QLineEdit(zeilen[i].wert, this);
        feld->setObjectName(QString("f%1").arg(zeilen[i].id));
        feld->setReadOnly(true);
        felder->addWidget(new QLabel(zeilen[i].name, this), i, 0);
        felder->addWidget(feld, i, 1);
        if (zeilen[i].id == 343) satzTitel = feld;
    }
    spalte->addLayout(felder);

    auto* reihe = new QHBoxLayout;
    QStyle* stil = style();
    const struct {
        int id;
        QStyle::StandardPixmap bild;
        const char* text;
        const char* tipp;
    } knopfListe[] = {
        {7101, QStyle::SP_MediaSkipBackward, "", "Voriger Satz"},
        {7107, QStyle::SP_CustomBase, "|◀", "Zum Anfang"},
        {7106, QStyle::SP_MediaSeekBackward, "", "5 Sekunden zurück"},
        {7103, QStyle::SP_MediaPlay, "", "Spielen"},
        {7105, QStyle::SP_MediaPause, "", "Pause"},
        {7104, QStyle::SP_MediaStop, "", "Stop"},
        {7108, QStyle::SP_MediaSeekForward, "", "5 Sekunden vor"},
        {7102, QStyle::SP_MediaSkipForward, "", "Nächster Satz"},
    };
    for (const auto& k : knopfListe) {
        QToolButton* knopf = Knopf(k.id, k.text, k.tipp);
        // SP_CustomBase marks the one button without a standard icon, which shows its text
        // instead.
        if (k.bild != QStyle::SP_CustomBase) knopf->setIcon(stil->standardIcon(k.bild));
        reihe->addWidget(knopf);
    }
    // Checkable so that clicked passes the pressed state to Pausenknopf: down pauses, up resumes.
    knoepfe[7105]->setCheckable(true);
    QToolButton* ton = Knopf(7114, "Ton", "Ton an/aus");
    ton->setCheckable(true);
    ton->setIcon(stil->standardIcon(QStyle::SP_MediaVolume));
    reihe->addWidget(ton);
    lautstaerke = new QDial(this);
    lautstaerke->setObjectName("k7110");
    lautstaerke->setToolTip("Lautstärke");
    lautstaerke->setRange(0, 100);
    lautstaerke->setSingleStep(10);
    lautstaerke->setPageStep(10);
    lautstaerke->setNotchTarget(10);
    lautstaerke->setNotchesVisible(true);
    lautstaerke->setValue(einstellungen.lautstaerke);
    lautstaerke->setFixedSize(56, 56);
    reihe->addWidget(lautstaerke);
    spalte->addLayout(reihe);

    statuszeile = new QLabel(this);
    statuszeile->setObjectName("f7112");
    zeitzeile = new QLabel(this);
    zeitzeile->setObjectName("f7113");
    spalte->addWidget(statuszeile);
    spalte->addWidget(zeitzeile);

    auto* unten = new QHBoxLayout;
    auto* ende = new QPushButton("Ende", this);
    ende->setObjectName("k1");
    auto* hilfe = new QPushButton("Hilfe", this);
    hilfe->setObjectName("k32");
    unten->addWidget(ende);
    unten->addWidget(hilfe);
    unten->addStretch();
    spalte->addLayout(unten);

    pausenUhr = new QTimer(this);
    pausenUhr->setSingleShot(true);
    anzeigeUhr = new QTimer(this);
    connect(pausenUhr, &QTimer::timeout, this, &MIDIPLAY::PauseVorbei);
    connect(anzeigeUhr, &QTimer::timeout, this, &MIDIPLAY::ZeigeZeit);
    connect(knoepfe[7101], &QToolButton::clicked, this, [this] {
        if (position > 0) WechsleSatz(position - 1);
    });
    connect(knoepfe[7102], &QToolButton::clicked, this, [this] {
        if (position + 1 < liste.saetze.size()) WechsleSatz(position + 1);
    });
    connect(knoepfe[7103], &QToolButton::clicked, this, &MIDIPLAY::Spiele);
    connect(knoepfe[7104], &QToolButton::clicked, this, &MIDIPLAY::Halt);
    connect(knoepfe[7105], &QToolButton::clicked, this, &MIDIPLAY::Pausenknopf);
    connect(knoepfe[7106], &QToolButton::clicked, this, &MIDIPLAY::Zurueck);
    connect(knoepfe[7107], &QToolButton::clicked, this, &MIDIPLAY::ZumAnfang);
    connect(knoepfe[7108], &QToolButton::clicked, this, &MIDIPLAY::Vor);
    // Muting keeps the volume value; Lautstaerke hands the mute flag to the device separately.
    connect(ton, &QToolButton::toggled, this, [this](bool an) {
        einstellungen.tonAn = an;
        lautstaerke->setEnabled(an);
        Lautstaerke();
    });
    connect(lautstaerke, &QDial::valueChanged, this, [this](int wert) {
        einstellungen.lautstaerke = static_cast<uint16_t>(wert);
        Lautstaerke();
    });
    connect(ende, &QPushButton::clicked, this, &MIDIPLAY::close);
    connect(hilfe, &QPushButton::clicked, this, [] { HilfeMsg(HILFEMSG::Panel, hilfePanel); });
    ZeigeSatz();
}

void MIDIPLAY::SetzeStatus(int neu, int sekunden) {
    status = neu;
    // The status number is also the number of its text; for the two waits the text shows the
    // seconds.
    statuszeile->setText(Text(neu, sekunden));
    // The play button stays down while the device plays, in place of its animation.
    knoepfe[7103]->setDown(neu == Spielen);
}

// Play, and pause with stop; the skip buttons follow the pause.
void MIDIPLAY::Knoepfe(bool spielen, bool pauseUndStop) {
    knoepfe[7103]->setEnabled(spielen);
    knoepfe[7104]->setEnabled(pauseUndStop);
    knoepfe[7105]->setEnabled(pauseUndStop);
    // Seeking is off only while paused; callers set status first, as Pausenknopf does, so this
    // reads the new state.
    for (int id : {7106, 7108}) knoepfe[id]->setEnabled(status != Pause);
}

void MIDIPLAY::Angehalten() {
    SetzeStatus(Stop);
    knoepfe[7105]->setChecked(false);
    Knoepfe(true, false);
}

void MIDIPLAY::ZeigeZeit() {
    // A device that did not open reports that once, not on every tick of the display.
    const bool offen = geraet && geraet->Gueltig();
    zeitzeile->setText(QString::fromStdString(
        Zeitanzeige(offen ? geraet->Tell() : 0, offen ? geraet->MIDILaenge() : 0)));
}

void MIDIPLAY::ZeigeSatz() {
    satzTitel->setText(QString::fromStdString(liste.saetze[position].titel));
}

void MIDIPLAY::Lautstaerke() {
    if (geraet && geraet->Gueltig())
        geraet->SetMidiVolume(einstellungen.lautstaerke, einstellungen.tonAn == 0);
}

void MIDIPLAY::Spiele() {
    Knoepfe(false, true);
    // With a start wait, PauseVorbei plays when the timer fires; stop stays usable and, by setting
    // status to Stop, makes PauseVorbei do nothing.
    if (pausen.pauseVorStart) {
        pausenUhr->start(pausen.sekundenVorStart * 1000);
        SetzeStatus(PauseVorStart, pausen.sekundenVorStart);
        return;
    }
    Lautstaerke();
    // A failed start leaves the window stopped with play enabled again.
    if (geraet->Play())
        SetzeStatus(Spielen);
    else
        Angehalten();
}

void MIDIPLAY::Halt() {
    // Status becomes Stop before the device stops, so any end notice arriving afterwards is
    // ignored by SatzEnde.
    Angehalten();
    geraet->Stop();
}

void MIDIPLAY::ZumAnfang() {
    Halt();
    geraet->Rewind();
    ZeigeZeit();
}

void MIDIPLAY::Pausenknopf(bool unten) {
    if (unten) {
        SetzeStatus(Pause);
        Knoepfe(false, true);
        geraet->Pause();
    } else {
        SetzeStatus(Spielen);
        Knoepfe(false, true);
        geraet->Resume();
    }
}

void MIDIPLAY::Zurueck() {
    const uint32_t jetzt = geraet->Tell();
    // The positions are unsigned, so a position within the first step goes to 0 instead of
    // wrapping. Example: at 3000 back goes to 0; at 12000 to 7000.
    geraet->Seek(jetzt <= schritt ? 0 : jetzt - schritt);
    // Moving back makes play possible again after SatzEnde disabled it at the end of the last
    // movement.
    if (status != Spielen && status != Pause) knoepfe[7103]->setEnabled(true);
    ZeigeZeit();
}

void MIDIPLAY::Vor() {
    const uint32_t jetzt = geraet->Tell();
    // Within the last step, FastF goes to the end instead of seeking past it.
    if (jetzt + schritt < geraet->MIDILaenge())
        geraet->Seek(jetzt + schritt);
    else
        geraet->FastF();
    ZeigeZeit();
}

void MIDIPLAY::WechsleSatz(size_t neu) {
    position = neu;
    knoepfe[7101]->setEnabled(position > 0);
    knoepfe[7102]->setEnabled(position + 1 < liste.saetze.size());
    // As in Halt, the stopped status comes before the device stops and loads the new file.
    Angehalten();
    ZeigeSatz();
    geraet->Stop();
    geraet->Load(liste.saetze[position].datei);
    ZeigeZeit();
}

void MIDIPLAY::SatzEnde() {
    if (status != Spielen || !geraet) return; // a late notice of a play since stopped
    // After the last movement the window stops with play disabled until the user seeks back,
    // rewinds or picks another movement.
    if (position + 1 >= liste.saetze.size()) {
        knoepfe[7102]->setEnabled(false);
        geraet->Stop();
        Angehalten();
        knoepfe[7103]->setEnabled(false);
        ZeigeZeit();
        return;
    }
    ++position;
    knoepfe[7102]->setEnabled(position + 1 < liste.saetze.size());
    knoepfe[7101]->setEnabled(true);
    ZeigeSatz();
    geraet->Stop();
    geraet->Load(liste.saetze[position].datei);
    ZeigeZeit();
    // Without a movement pause the next one starts at once and status stays Spielen.
    if (!pausen.satzpause) {
        Lautstaerke();
        geraet->Play();
        return;
    }
    pausenUhr->start(pausen.sekundenSatzpause * 1000);
    // Pause is disabled during the wait; stop stays usable and, by setting status to Stop, makes
    // PauseVorbei do nothing.
    knoepfe[7105]->setEnabled(false);
    SetzeStatus(Satzpause, pausen.sekundenSatzpause);
}

void MIDIPLAY::PauseVorbei() {
    // Ignores a timer that fires after stop or a movement change has ended the wait.
    if (status != Satzpause && status != PauseVorStart) return;
    Lautstaerke();
    if (!geraet->Play()) {
        Angehalten();
        return;
    }
    knoepfe[7105]->setEnabled(true);
    SetzeStatus(Spielen);
}

void MIDIPLAY::Ende() {
    // Both closeEvent and the destructor call this; the flag lets it run only once.
    if (geschlossen) return;
    geschlossen = true;
    anzeigeUhr->stop();
    pausenUhr->stop();
    if (geraet && geraet->Gueltig()) geraet->Stop();
    geraet.reset();
    // The movement files belong to this player and are removed with it.
    for (const auto& satz : liste.saetze) std::remove(satz.datei.c_str());
    SchreibeIniPlayINI(AlsFenster(this), einstellungen, liste.geraet);
    SchreibeIniDlg(AlsFenster(this), SpielerPosition(liste.geraet).c_str());
    if (Offen(liste.geraet) == this) Spieler().erase(liste.geraet);
}

void MIDIPLAY::closeEvent(QCloseEvent* ereignis) {
    Ende();
    ereignis->accept();
}

// Escape goes through close so that Ende runs as for the Ende button.
void MIDIPLAY::reject() {
    close();
}

void SchliesseAlleSpieler() {
    const auto offen = Spieler(); // closing takes each player out of the list
    for (const auto& [geraet, spieler] : offen)
        if (spieler) spieler->close();
}

void SpieleIntern(QWidget* hauptfenster, MVF& partitur, uint8_t geraet, bool ausDemBaum) {
    const FENSTER fenster = AlsFenster(hauptfenster);
    auto auftrag = SpielAuftrag(fenster, partitur, geraet, ausDemBaum);
    if (!auftrag) return;
    // The old player releases the device and deletes its files before new ones are written.
    if (MIDIPLAY* alt = MIDIPLAY::Offen(geraet)) alt->close();
    Bearbeiten job(bearbeitDialog, iconMidi, MidiExport2Thread, auftrag.get());
    // A cancelled or failed export opens no player; the old one is already closed.
    if (!job.bearbeite(fenster)) return;
    auto* spieler = new MIDIPLAY(HoleSpielliste(*auftrag), hauptfenster);
    // A device that did not open has said why; a window that cannot play would only repeat it.
    if (!spieler->GeraetOffen()) {
        // The window otherwise deletes itself on close; deleted here, its destructor still runs
        // Ende and removes the files.
        delete spieler;
        return;
    }
    spieler->show();
}
