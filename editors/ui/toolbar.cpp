/*
 * Runs the graphic editor's symbol tool window: a kind row above a stacked widget with one page
 * per symbol kind, where each row has a picture button for the current value and an arrow that
 * opens a TOOLBARZWEIG pop-up of all values. Every click, pop-up choice, spin box or text edit
 * writes straight into the shared SYMBOLWAHL record through helper functions, and then Zeige
 * repaints every control from that record. Zeige sets `zeigt` while it pushes values into widgets
 * so that their change signals do not write those values back. At most one pop-up is open at a
 * time, tracked by `zweig`. The user cannot close the window; only Schliessen sets the flag that
 * closeEvent needs.
 */
#include "editors/ui/toolbar.h"

#include "editors/ui/toolbar_bilder.h"
#include "editors/ui/toolbar_zweig.h"
#include "model/mvf.h"
#include "model/wortliste.h"
#include "platform/cp850.h"
#include "platform/meldung.h"
#include "platform/ui/fensterposition.h"
#include "platform/ui/qt_fenster.h"
#include "platform/ui/werte_drehfeld.h"
#include "settings/positionsschluessel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window position is read under this key when the toolbar opens and written back in
// Schliessen.
constexpr const char* positionSchluessel = toolbarPosition;
// The denominator spin box steps through this list by index; its value is the index and its text
// the number, so index 5 shows and yields 8.
const QStringList nennerWerte = {"1",  "2",  "3",  "4",  "6",  "8",  "12",
                                 "16", "24", "32", "48", "64", "96", "128"};

// The controls each kind shows below the kind button, in the order they stand.
const std::vector<TOOLFELD> notenFelder = {TOOLFELD::Wert,    TOOLFELD::Vorzeichen,
                                           TOOLFELD::Punkt,   TOOLFELD::Bindung,
                                           TOOLFELD::Dynamik, TOOLFELD::Ornament};
// These rows stand on the lyrics page above the two word lists.
const std::vector<TOOLFELD> textFelder = {TOOLFELD::TextTyp, TOOLFELD::TextPosition,
                                          TOOLFELD::TextAusrichtung};

// Buttons never take keyboard focus, so clicking one does not move focus away from other controls.
QToolButton* NeuerKnopf(QWidget* eltern) {
    auto* knopf = new QToolButton(eltern);
    knopf->setAutoRaise(false);
    knopf->setFocusPolicy(Qt::NoFocus);
    return knopf;
}

} // namespace

TOOLBAR::TOOLBAR(SYMBOLWAHL& wahl, const SYMBOLE& symbole, QWidget* editor)
    : QDialog(editor, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint),
      wahl(wahl), symbole(symbole) {
    setWindowTitle(QStringLiteral("Toolbar"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/melvora_32.png")));
    auto* spalte = new QVBoxLayout(this);
    // A fixed-size layout makes the window shrink or grow to fit whichever kind page is shown.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    spalte->addWidget(BaueZeile(TOOLFELD::Art));
    arten = new QStackedWidget(this);
    // Zeige picks the page with wahl.symbolArt directly, so pages are added in kind order from
    // ART_NOTE to ART_LIEDTEXT.
    for (uint16_t art = ART_NOTE; art <= ART_LIEDTEXT; ++art) arten->addWidget(BaueArtSeite(art));
    spalte->addWidget(arten);
    // so narrow a window shows its title cut short: room for the title, icon and button
    const QFontMetrics schrift(font());
    // Strut width is the title's width plus six line heights, enough for the title, the icon and
    // the minimise button.
    spalte->addStrut(schrift.horizontalAdvance(windowTitle()) + 6 * schrift.height());
    // The word lists are filled and the start selection set before the first Zeige, which reads
    // the record; the stored position is applied last.
    FuelleWortlisten();
    SetzeAnfangsWahl(wahl);
    Zeige();
    HoleIniDlg(AlsFenster(this), positionSchluessel);
}

TOOLBAR::~TOOLBAR() = default;

// With mitKnopf false the row gets a "Modus" label instead of a button and its knoepfe slot stays
// null, so Zeige skips it and only the arrow changes the value.
QWidget* TOOLBAR::BaueZeile(TOOLFELD feld, bool mitKnopf) {
    auto* zeile = new QWidget(this);
    auto* reihe = new QHBoxLayout(zeile);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(1);
    auto* pfeil = NeuerKnopf(zeile);
    pfeil->setArrowType(Qt::LeftArrow);
    pfeil->setToolTip(QStringLiteral("Auswahl"));
    connect(pfeil, &QToolButton::clicked, this, [this, feld] { PfeilGedrueckt(feld); });
    // Buttons and arrows are kept in arrays indexed by the TOOLFELD value, which Knopf and Pfeil
    // read.
    pfeile[Index(feld)] = pfeil;
    if (mitKnopf) {
        auto* knopf = NeuerKnopf(zeile);
        // Only fields with a switch in the record get a checkable button.
        knopf->setCheckable(Schalter(wahl, feld) != nullptr);
        // a button that is no switch keeps its look when clicked
        connect(knopf, &QToolButton::clicked, this, [this, feld](bool gedrueckt) {
            // The click's checked state goes to KlickeSchalter; Zeige then sets the pressed look
            // again from the record.
            KlickeSchalter(wahl, feld, gedrueckt);
            Zeige();
        });
        knoepfe[Index(feld)] = knopf;
        reihe->addWidget(knopf);
    } else {
        reihe->addWidget(new QLabel(QStringLiteral("Modus"), zeile));
    }
    reihe->addWidget(pfeil);
    return zeile;
}

QWidget* TOOLBAR::BaueArtSeite(uint16_t art) {
    auto* seite = new QWidget(arten);
    auto* spalte = new QVBoxLayout(seite);
    spalte->setContentsMargins(0, 0, 0, 0);
    switch (art) {
    case ART_NOTE:
        for (TOOLFELD feld : notenFelder) spalte->addWidget(BaueZeile(feld));
        break;
    case ART_SCHLUESSEL:
        spalte->addWidget(BaueZeile(TOOLFELD::Schluessel));
        break;
    case ART_VORZEICHEN:
        spalte->addWidget(BaueZeile(TOOLFELD::Tonart));
        spalte->addWidget(BaueZeile(TOOLFELD::Modus, false));
        break;
    case ART_TAKT:
        BaueTaktSeite(seite);
        break;
    case ART_TAKTSTRICH:
        spalte->addWidget(BaueZeile(TOOLFELD::Taktstrich));
        break;
    case ART_TEMPO:
        spalte->addWidget(BaueZeile(TOOLFELD::TempoWert));
        // The tempo value is written to the record as the user changes it; the handler does
        // nothing while Zeige is setting it.
        tempo = new QSpinBox(seite);
        tempo->setRange(1, 65535);
        connect(tempo, &QSpinBox::valueChanged, this, [this](int wert) {
            if (!zeigt) wahl.tempoWahl = static_cast<uint16_t>(wert);
        });
        spalte->addWidget(tempo);
        break;
    case ART_LIEDTEXT:
        BaueTextSeite(seite);
        break;
    }
    spalte->addStretch();
    return seite;
}

void TOOLBAR::BaueTaktSeite(QWidget* seite) {
    // The page's layout was created in BaueArtSeite before this call, so the cast finds the
    // vertical layout.
    auto* spalte = static_cast<QVBoxLayout*>(seite->layout());
    allaBreve = NeuerKnopf(seite);
    cTakt = NeuerKnopf(seite);
    for (QToolButton* knopf : {allaBreve, cTakt}) {
        knopf->setCheckable(true);
        spalte->addWidget(knopf);
    }
    allaBreve->setText(QStringLiteral("alla breve"));
    cTakt->setText(QStringLiteral("C"));
    connect(allaBreve, &QToolButton::clicked, this, [this](bool an) {
        KlickeAllaBreve(wahl, an);
        Zeige();
    });
    connect(cTakt, &QToolButton::clicked, this, [this](bool an) {
        KlickeCTakt(wahl, an);
        Zeige();
    });
    // The numerator starts at "4" and accepts at most three characters.
    zaehler = new QLineEdit(QStringLiteral("4"), seite);
    zaehler->setMaxLength(3);
    // textEdited fires only for user typing, not for setText, and runs on every keystroke.
    connect(zaehler, &QLineEdit::textEdited, this, &TOOLBAR::ZaehlerGeaendert);
    nenner = new WERTE_DREHFELD(nennerWerte, seite);
    // The denominator starts on the index of "4" in nennerWerte, which is 2.
    nenner->setValue(static_cast<int>(nennerWerte.indexOf("4")));
    connect(nenner, &QSpinBox::valueChanged, this, [this] {
        if (zeigt) return;
        // The displayed text, not the spin box value, is the denominator: index 3 gives 6.
        SetzeTaktNenner(wahl, static_cast<uint16_t>(nenner->Text().toUInt()));
        Zeige();
    });
    spalte->addWidget(zaehler);
    spalte->addWidget(nenner);
}

void TOOLBAR::BaueTextSeite(QWidget* seite) {
    auto* spalte = static_cast<QVBoxLayout*>(seite->layout());
    for (TOOLFELD feld : textFelder) spalte->addWidget(BaueZeile(feld));
    erstesWort = new QComboBox(seite);
    letztesWort = new QComboBox(seite);
    for (QComboBox* liste : {erstesWort, letztesWort}) {
        liste->setMaxVisibleItems(12);
        spalte->addWidget(liste);
    }
    connect(erstesWort, &QComboBox::activated, this, [this] { WortGewaehlt(true); });
    connect(letztesWort, &QComboBox::activated, this, [this] { WortGewaehlt(false); });
}

void TOOLBAR::FuelleWortlisten() {
    // With no score, or an empty optional text for the current movement, BaueWortliste gets a null
    // pointer.
    const std::optional<std::string>* text =
        wahl.partitur ? wahl.partitur->HoleNotentext(static_cast<uint8_t>(wahl.satz)) : nullptr;
    const auto woerter = BaueWortliste(text && *text ? (*text)->c_str() : nullptr);
    QStringList liste;
    // Words are converted from CP850 before they become list entries; both lists get the same
    // entries.
    for (const std::string& wort : woerter) liste << QString::fromStdString(AusCp850(wort));
    erstesWort->addItems(liste);
    letztesWort->addItems(liste);
}

// Pressing the arrow of the open pop-up only closes it; pressing another arrow closes the open one
// and opens the new one.
void TOOLBAR::PfeilGedrueckt(TOOLFELD feld) {
    if (zweig) {
        const TOOLFELD offen = zweig->Feld();
        SchliesseZweig();
        if (offen == feld) return;
    }
    // Cleared so that a pop-up closed without a choice reports "not chosen" to UebernimmPopup.
    gewaehlt = false;
    zweig = new TOOLBARZWEIG(symbole, feld, HoleWert(wahl, feld), this);
    connect(zweig, &TOOLBARZWEIG::Gewaehlt, this, &TOOLBAR::WertGewaehlt);
    zweig->adjustSize();
    const QPoint pfeil = Pfeil(feld)->mapToGlobal(QPoint(0, 0));
    // The pop-up stands just left of the toolbar's frame, its top level with the pressed arrow.
    zweig->move(frameGeometry().left() - zweig->frameGeometry().width(), pfeil.y());
    zweig->show();
}

// Called from the pop-up's Gewaehlt signal; storing the value and then calling PfeilGedrueckt with
// the same field closes the pop-up, so each choice ends it.
void TOOLBAR::WertGewaehlt(int wert) {
    SetzeWert(wahl, zweig->Feld(), static_cast<uint16_t>(wert));
    gewaehlt = true;
    PfeilGedrueckt(zweig->Feld());
}

void TOOLBAR::SchliesseZweig() {
    const TOOLFELD feld = zweig->Feld();
    zweig->Schliessen();
    // deleteLater, because this can run inside the pop-up's own signal emission.
    zweig->deleteLater();
    zweig = nullptr;
    // The record learns whether a value was chosen only after the pointer is cleared, and Zeige
    // then repaints from it.
    UebernimmPopup(wahl, feld, gewaehlt);
    Zeige();
}

void TOOLBAR::ZaehlerGeaendert() {
    // A true result from SetzeTaktZaehlerText shows error message 522; the display is refreshed
    // either way.
    if (SetzeTaktZaehlerText(wahl, zaehler->text().toStdString(),
                             static_cast<uint16_t>(nenner->Text().toUInt())))
        Meldung(AlsFenster(this), 522, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
    Zeige();
}

void TOOLBAR::WortGewaehlt(bool erstes) {
    // The last-word choice also takes the first word's index; both combos are set from the
    // returned indices, so either choice can move the other list.
    const WORTLISTEN listen =
        erstes ? WaehleErstesWort(wahl, erstesWort->currentIndex())
               : WaehleLetztesWort(wahl, erstesWort->currentIndex(), letztesWort->currentIndex());
    erstesWort->setCurrentIndex(listen.erstes);
    letztesWort->setCurrentIndex(listen.letztes);
}

void TOOLBAR::Befehl(int befehl) {
    // Commands 1 and 2 close the toolbar; every other command goes to ToolbarBefehl, and the
    // window is repainted only when that reports a change.
    if (befehl == 1 || befehl == 2) {
        Schliessen();
        return;
    }
    if (ToolbarBefehl(wahl, befehl)) Zeige();
}

void TOOLBAR::Schliessen() {
    if (zweig) SchliesseZweig();
    SchreibeIniDlg(AlsFenster(this), positionSchluessel);
    // Set just before close() so closeEvent lets this close through; every other close request is
    // ignored.
    schliessen = true;
    close();
}

void TOOLBAR::closeEvent(QCloseEvent* ereignis) {
    if (!schliessen) ereignis->ignore();
}

void TOOLBAR::keyPressEvent(QKeyEvent* ereignis) {
    int befehl = 0;
    // F1 to F12 become 1 to 12, so F3 gives 3; a single-character key goes to ZeichenBefehl as
    // Latin-1, and a key with no command falls back to QDialog.
    if (ereignis->key() >= Qt::Key_F1 && ereignis->key() <= Qt::Key_F12)
        befehl = FunktionstastenBefehl(ereignis->key() - Qt::Key_F1 + 1);
    else if (ereignis->text().size() == 1)
        befehl = ZeichenBefehl(ereignis->text().at(0).toLatin1(), false);
    if (befehl)
        Befehl(befehl);
    else
        QDialog::keyPressEvent(ereignis);
}

void TOOLBAR::Zeige() {
    // While this is true, value-change handlers of the spin boxes ignore the values set here.
    zeigt = true;
    for (int f = 0; f < toolfeldAnzahl; ++f) {
        const auto feld = static_cast<TOOLFELD>(f);
        QToolButton* knopf = Knopf(feld);
        // Rows built without a button, such as the mode row, have no entry and are skipped.
        if (!knopf) continue;
        const QPixmap bild = ToolbarBild(symbole, feld, HoleWert(wahl, feld));
        knopf->setIcon(bild);
        knopf->setIconSize(bild.size());
        knopf->setToolTip(ToolbarName(feld, HoleWert(wahl, feld)));
        if (const int32_t* schalter = Schalter(wahl, feld)) knopf->setChecked(*schalter);
    }
    // A kind number above ART_LIEDTEXT shows the lyrics page.
    arten->setCurrentIndex(std::min<int>(wahl.symbolArt, ART_LIEDTEXT));
    allaBreve->setChecked(wahl.allaBreve);
    cTakt->setChecked(wahl.cTakt);
    tempo->setValue(wahl.tempoWahl);
    // Text type 2 disables position, alignment and both word lists.
    const bool mitWorten = wahl.textTypWahl != 2;
    for (TOOLFELD feld : {TOOLFELD::TextPosition, TOOLFELD::TextAusrichtung}) {
        Knopf(feld)->setEnabled(mitWorten);
        Pfeil(feld)->setEnabled(mitWorten);
    }
    erstesWort->setEnabled(mitWorten);
    letztesWort->setEnabled(mitWorten);
    // Alignment is shown only when the text position is 0.
    const bool unten = wahl.textPositionWahl == 0;
    Knopf(TOOLFELD::TextAusrichtung)->setVisible(unten);
    Pfeil(TOOLFELD::TextAusrichtung)->setVisible(unten);
    zeigt = false;
    // Emitted after every repaint, including ones that changed nothing.
    emit ZeigerGeaendert();
}
