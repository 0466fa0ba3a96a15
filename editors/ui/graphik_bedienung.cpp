/*
 * Turns mouse and key input on the graphic editor's drawing area into changes of the score. A
 * click is mapped by KlickStelle to a voice and place, turned into a KLICKERGEBNIS by GraphikKlick
 * and stored through Uebernimm; a key press builds a TASTENKONTEXT for the voice at the cursor and
 * takes the same path through Tippe. The object uses the editor's settings, display state and word
 * list, keeps its own choice record wahl, which the toolbar also works on, and a text cursor.
 * After each repaint of the area it paints the cursor bar and the ghost of the next symbol over
 * it, and key presses reach it through an event filter on both the editor and its area.
 */
#include "editors/ui/graphik_bedienung.h"

#include "editors/graphik_geist.h"
#include "editors/graphik_klick.h"
#include "editors/ui/graphik_zeiger.h"
#include "editors/ui/graphikedit.h"
#include "editors/ui/toolbar.h"
#include "editors/ui/verlauf_befehle.h"
#include "model/mvf.h"
#include "platform/ui/qt_fenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>

#include <span>

// wahl is filled before the toolbar is built on it, and the toolbar gets the member copy
// this->symbole, which lives as long as this object.
GRAPHIKBEDIENUNG::GRAPHIKBEDIENUNG(GRAPHIKEDITOR& editor, MVF& partitur, const SYMBOLE& symbole)
    : QObject(&editor), editor(editor), partitur(partitur), symbole(symbole) {
    wahl.editor = AlsFenster(&editor);
    wahl.satz = editor.HoleSatz();
    wahl.partitur = &partitur;
    toolbar = new TOOLBAR(wahl, this->symbole, &editor);
    connect(toolbar, &TOOLBAR::ZeigerGeaendert, this, &GRAPHIKBEDIENUNG::ZeigeZeiger);
    GRAPHIKFLAECHE* flaeche = editor.Flaeche();
    connect(flaeche, &GRAPHIKFLAECHE::MausGedrueckt, this,
            [this](int x, int y, Qt::MouseButton taste) { Klick(x, y, taste); });
    connect(flaeche, &GRAPHIKFLAECHE::MausBewegt, this, [this](int x, int y) { Bewegt(x, y); });
    // The overlay runs after the area has drawn its strips, so cursor and ghost lie on top.
    flaeche->SetzeDarueber([this](QPainter& maler) { MaleDarueber(maler); });
    flaeche->setFocusPolicy(Qt::StrongFocus);
    // Filtering both the window and the area catches key presses wherever the focus sits inside
    // the editor.
    editor.installEventFilter(this);
    flaeche->installEventFilter(this);

    QMenu* bearbeiten = editor.menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    FuegeVerlaufBefehleHinzu(&editor, bearbeiten, [&partitur] { return &partitur; });
    toolbar->show();
    ZeigeZeiger();
    // The cursor starts at time 0 of the first shown voice.
    cursor = CursorBei(Noten(editor.Anzeige().ersteStimme), editor.Anzeige().ersteStimme, 0);
    // beside the hints of the last click, which the mouse's next move must not wipe out
    ort = new QLabel(&editor);
    editor.statusBar()->addPermanentWidget(ort);
}

GRAPHIKBEDIENUNG::~GRAPHIKBEDIENUNG() = default;

void GRAPHIKBEDIENUNG::Schliesse() {
    if (toolbar) toolbar->Schliessen();
}

void GRAPHIKBEDIENUNG::ZeigeZeiger() {
    if (editor.Einstellungen().mauszeiger)
        editor.Flaeche()->setCursor(GraphikZeiger(symbole, wahl.zeiger));
}

// An empty span for a voice number beyond the movement's count lets callers pass any strip's
// voice.
std::span<const NOTE> GRAPHIKBEDIENUNG::Noten(uint8_t stimme) const {
    const uint8_t satz = editor.HoleSatz();
    if (stimme >= partitur.HoleStimmenAnzahl(satz)) return {};
    return {partitur.HoleNoten(satz, stimme), partitur.HoleNotenAnzahl(satz, stimme)};
}

void GRAPHIKBEDIENUNG::Klick(int x, int y, Qt::MouseButton taste) {
    // Only the left and right buttons act; the right one is passed to KlickStelle as a flag, and a
    // click outside every strip yields no stelle.
    if (taste != Qt::LeftButton && taste != Qt::RightButton) return;
    const uint8_t satz = editor.HoleSatz();
    GRAPHIKFLAECHE* flaeche = editor.Flaeche();
    const auto stelle =
        KlickStelle(flaeche->Geometrie(), flaeche->Spalten(), editor.Anzeige(),
                    partitur.HoleStimmenAnzahl(satz), x, y, taste == Qt::RightButton);
    if (!stelle) return;
    KLICKERGEBNIS ergebnis = GraphikKlick(Noten(stelle->stimme), wahl, stelle->klick,
                                          editor.Einstellungen(), editor.Wortliste());
    // These are read before ergebnis is moved into Uebernimm, after which its fields are no longer
    // used.
    const bool eingefuegt = ergebnis.art == KLICKART::Eingefuegt;
    const int64_t bei = ergebnis.eingefuegtBei;
    const GEDIT_CURSOR hinter =
        CursorHinter(ergebnis.eingefuegt, ergebnis.eingefuegtBei, stelle->stimme);
    Uebernimm(stelle->stimme, std::move(ergebnis));
    // the next note goes behind the one just placed
    cursor =
        eingefuegt ? hinter : CursorBei(Noten(stelle->stimme), stelle->stimme, stelle->klick.zeit);
    if (eingefuegt) editor.ZeigeZeit(bei);
    // Only a note inserted while the toolbar is in insert mode sends befehlNachNote to the
    // toolbar.
    if (eingefuegt && wahl.symbolArt == ART_NOTE && wahl.einfuegen) toolbar->Befehl(befehlNachNote);
    flaeche->update();
}

void GRAPHIKBEDIENUNG::Uebernimm(uint8_t stimme, KLICKERGEBNIS ergebnis) {
    editor.statusBar()->showMessage(QString::fromStdString(ergebnis.hinweis));
    // A Nichts result only shows its hint and beeps; otherwise MerkeStimme is called on the voice
    // before SetzeNoten replaces its notes, and the score is marked changed.
    if (ergebnis.art == KLICKART::Nichts) {
        QApplication::beep();
        return;
    }
    const uint8_t satz = editor.HoleSatz();
    partitur.MerkeStimme(satz, stimme);
    partitur.SetzeNoten(satz, stimme, std::move(ergebnis.noten));
    partitur.SetzeVeraendert();
    editor.Aktualisiere();
}

void GRAPHIKBEDIENUNG::Bewegt(int x, int y) {
    // The pointer shape is set again on each move, so it follows toolbar changes even without a
    // ZeigerGeaendert signal.
    ZeigeZeiger();
    GRAPHIKFLAECHE* flaeche = editor.Flaeche();
    const GEOMETRIE g = flaeche->Geometrie();
    const auto stelle = KlickStelle(g, flaeche->Spalten(), editor.Anzeige(),
                                    partitur.HoleStimmenAnzahl(editor.HoleSatz()), x, y, false);
    const auto neu =
        stelle ? std::optional(std::pair(g.StreifenBei(y), stelle->klick)) : std::nullopt;
    // Repaints only when there is a ghost to draw or one to remove; moving over empty space with
    // no ghost does nothing. Outside the strips the location label keeps its last text.
    if (!neu && !geist) return;
    geist = neu;
    if (stelle) {
        const std::string text = GeistText(Noten(stelle->stimme), stelle->klick, wahl);
        ort->setText(QString::fromStdString(text));
    }
    flaeche->update();
}

void GRAPHIKBEDIENUNG::MaleDarueber(QPainter& maler) {
    GRAPHIKFLAECHE* flaeche = editor.Flaeche();
    const GEOMETRIE g = flaeche->Geometrie();
    const SPALTEN spalten = flaeche->Spalten();
    const int hoehe = flaeche->height();
    // The cursor bar is drawn only when its voice is among the shown strips and its time is not
    // before the first shown time g.S. It is a translucent band one cell C wide, at least 2
    // pixels, with a solid 2-pixel line at its left edge; heights come from the strip bounds,
    // flipped because the strips count y from the bottom.
    const int streifen = cursor.stimme - editor.Anzeige().ersteStimme;
    if (streifen >= 0 && streifen < g.vertikal && cursor.zeit >= g.S) {
        const int x = static_cast<int>(spalten.Noten(cursor.zeit));
        const int oben = hoehe - g.StreifenOben(streifen);
        maler.fillRect(x, oben, std::max(static_cast<int>(g.C), 2),
                       g.StreifenOben(streifen) - g.StreifenUnten(streifen),
                       QColor(60, 120, 255, 45));
        maler.fillRect(x, oben, 2, g.StreifenOben(streifen) - g.StreifenUnten(streifen),
                       QColor(30, 80, 230));
    }
    // A negative strip index draws no ghost; otherwise the ghost is drawn at 35 % opacity and the
    // opacity is set back to full.
    if (!geist || geist->first < 0) return;
    const uint8_t stimme = static_cast<uint8_t>(editor.Anzeige().ersteStimme + geist->first);
    const GEDIT_BILD bild{editor.Einstellungen(), editor.Anzeige(), g, spalten, editor.Wortliste()};
    const auto bildchen = Geist(bild, geist->first, Noten(stimme), geist->second, wahl);
    if (!bildchen) return;
    QT_ZEICHNER zeichner(maler, hoehe, flaeche->Bilder());
    maler.setOpacity(0.35);
    zeichner.Symbol(bildchen->datei, bildchen->zelle, bildchen->box);
    maler.setOpacity(1);
}

// Scrolls the cursor's voice and time into view before repainting.
void GRAPHIKBEDIENUNG::SetzeCursor(const GEDIT_CURSOR& neu) {
    cursor = neu;
    editor.ZeigeStreifen(cursor.stimme);
    editor.ZeigeZeit(cursor.zeit);
    editor.Flaeche()->update();
}

void GRAPHIKBEDIENUNG::Tippe(const TASTENERGEBNIS& ergebnis) {
    Uebernimm(cursor.stimme, ergebnis.klick);
    // The cursor moves only when the key changed something; an inserted note sends befehlNachNote
    // without the insert-mode check that Klick makes.
    if (ergebnis.klick.art == KLICKART::Nichts) return;
    if (ergebnis.klick.art == KLICKART::Eingefuegt) toolbar->Befehl(befehlNachNote);
    SetzeCursor(ergebnis.cursor);
}

// Keys of the entry at the cursor; false for the others.
bool GRAPHIKBEDIENUNG::Eingabetaste(const QKeyEvent& taste) {
    const TASTENKONTEXT k{Noten(cursor.stimme), wahl, editor.Einstellungen(), editor.Wortliste()};
    const bool strg = taste.modifiers() & Qt::ControlModifier;
    const bool alt = taste.modifiers() & Qt::AltModifier;
    // schritt is one raster unit U. Left goes to the previous multiple: with U = 24 and zeit 30,
    // (30 + 23) / 24 × 24 = 48, minus 24 gives 24, and from 24 it gives 0. Right goes to the next
    // one: 30 / 24 × 24 + 24 = 48.
    const int64_t schritt = static_cast<int64_t>(editor.Flaeche()->Geometrie().U);
    const uint8_t stimmen = partitur.HoleStimmenAnzahl(editor.HoleSatz());
    switch (taste.key()) {
    case Qt::Key_Left:
        SetzeCursor(CursorBei(k.noten, cursor.stimme,
                              (cursor.zeit + schritt - 1) / schritt * schritt - schritt));
        return true;
    case Qt::Key_Right:
        SetzeCursor(CursorBei(k.noten, cursor.stimme, cursor.zeit / schritt * schritt + schritt));
        return true;
    case Qt::Key_Home:
        SetzeCursor(CursorBei(k.noten, cursor.stimme, 0));
        return true;
    case Qt::Key_End:
        SetzeCursor(CursorBei(k.noten, cursor.stimme, StimmenEnde(k.noten)));
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Without Alt, Up and Down transpose the note at the cursor by one step, or seven with
        // Ctrl. With Alt they move the cursor to a neighbouring voice, Up to the lower voice
        // number, and stay put at the first and last voice.
        const int richtung = taste.key() == Qt::Key_Up ? 1 : -1;
        if (!alt) {
            Tippe(VersetzeNote(k, cursor, strg ? 7 * richtung : richtung));
            return true;
        }
        const int ziel = cursor.stimme - richtung;
        if (ziel >= 0 && ziel < stimmen)
            SetzeCursor(CursorBei(Noten(static_cast<uint8_t>(ziel)), static_cast<uint8_t>(ziel),
                                  cursor.zeit));
        return true;
    }
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        // Ctrl with + or − is left to the zoom shortcuts of the editor's menu.
        if (strg) return false; // zoom
        Tippe(AendereVersetzung(k, cursor, taste.key() == Qt::Key_Plus ? 1 : -1));
        return true;
    case Qt::Key_Space:
        Tippe(TippePause(k, cursor));
        return true;
    case Qt::Key_Escape:
        // Command 1 closes the editor window.
        editor.FuehreBefehlAus(1);
        return true;
    }
    // Only single characters without modifiers that BuchstabeVonTaste accepts enter notes;
    // everything else is left to Taste.
    if (strg || alt || (taste.modifiers() & Qt::ShiftModifier) || taste.text().size() != 1)
        return false;
    const char zeichen = taste.text().at(0).toLatin1();
    if (BuchstabeVonTaste(zeichen) < 0) return false;
    Tippe(TippeNote(k, cursor, zeichen));
    return true;
}

// Keys not used for entry: Page Up and Down scroll the horizontal bar by a page, while F1 … F12
// and single characters are mapped to toolbar commands; Ctrl or Alt combinations are passed on.
bool GRAPHIKBEDIENUNG::Taste(const QKeyEvent& taste) {
    if (Eingabetaste(taste)) return true;
    if (taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    QScrollBar* waagerecht = editor.HorizontalerBalken();
    switch (taste.key()) {
    case Qt::Key_PageUp:
        waagerecht->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_PageDown:
        waagerecht->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    }
    int befehl = 0;
    if (taste.key() >= Qt::Key_F1 && taste.key() <= Qt::Key_F12)
        befehl = FunktionstastenBefehl(taste.key() - Qt::Key_F1 + 1);
    else if (taste.text().size() == 1)
        // the letters that enter notes reach the toolbar with Shift
        befehl = ZeichenBefehl(taste.text().at(0).toLower().toLatin1(), true);
    if (!befehl) return false;
    toolbar->Befehl(befehl);
    return true;
}

bool GRAPHIKBEDIENUNG::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A handled key press is consumed; every other event goes on to the normal handling.
    if (ereignis->type() == QEvent::KeyPress && Taste(static_cast<QKeyEvent&>(*ereignis)))
        return true;
    return QObject::eventFilter(objekt, ereignis);
}
