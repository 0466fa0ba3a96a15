#include "editors/ui/graphik_bedienung.h"

#include "editors/graphik_klick.h"
#include "editors/ui/graphik_zeiger.h"
#include "editors/ui/graphikedit.h"
#include "editors/ui/toolbar.h"
#include "editors/ui/verlauf_befehle.h"
#include "model/mvf.h"
#include "platform/ui/qt_fenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>

#include <span>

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
    connect(flaeche, &GRAPHIKFLAECHE::MausBewegt, this, &GRAPHIKBEDIENUNG::ZeigeZeiger);
    flaeche->setFocusPolicy(Qt::StrongFocus);
    editor.installEventFilter(this);
    flaeche->installEventFilter(this);

    QMenu* bearbeiten = editor.menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    FuegeVerlaufBefehleHinzu(&editor, bearbeiten, [&partitur] { return &partitur; });
    toolbar->show();
    ZeigeZeiger();
}

GRAPHIKBEDIENUNG::~GRAPHIKBEDIENUNG() = default;

void GRAPHIKBEDIENUNG::Schliesse() {
    if (toolbar) toolbar->Schliessen();
}

void GRAPHIKBEDIENUNG::ZeigeZeiger() {
    if (editor.Einstellungen().mauszeiger)
        editor.Flaeche()->setCursor(GraphikZeiger(symbole, wahl.zeiger));
}

void GRAPHIKBEDIENUNG::Klick(int x, int y, Qt::MouseButton taste) {
    if (taste != Qt::LeftButton && taste != Qt::RightButton) return;
    const uint8_t satz = editor.HoleSatz();
    const GEOMETRIE geometrie = editor.Flaeche()->Geometrie();
    const auto stelle =
        KlickStelle(geometrie, editor.Einstellungen(), editor.Anzeige(),
                    partitur.HoleStimmenAnzahl(satz), x, y, taste == Qt::RightButton);
    if (!stelle) return;
    const std::span<const NOTE> noten(partitur.HoleNoten(satz, stelle->stimme),
                                      partitur.HoleNotenAnzahl(satz, stelle->stimme));
    KLICKERGEBNIS ergebnis =
        GraphikKlick(noten, wahl, stelle->klick, editor.Einstellungen(), editor.Wortliste());
    if (ergebnis.art == KLICKART::Nichts) {
        QApplication::beep();
        return;
    }
    partitur.MerkeStimme(satz, stelle->stimme);
    partitur.SetzeNoten(satz, stelle->stimme, std::move(ergebnis.noten));
    partitur.SetzeVeraendert();
    if (ergebnis.art == KLICKART::Eingefuegt && FolgtEinfuegung(geometrie, x))
        editor.ScrolleRechts(ergebnis.eingefuegterAbstand);
    editor.Aktualisiere();
    if (ergebnis.art == KLICKART::Eingefuegt && wahl.symbolArt == ART_NOTE && wahl.einfuegen)
        toolbar->Befehl(befehlNachNote);
}

bool GRAPHIKBEDIENUNG::Taste(const QKeyEvent& taste) {
    if (taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    QScrollBar* waagerecht = editor.HorizontalerBalken();
    QScrollBar* senkrecht = editor.VertikalerBalken();
    switch (taste.key()) {
    case Qt::Key_Left:
        waagerecht->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Right:
        waagerecht->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_PageUp:
        waagerecht->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_PageDown:
        waagerecht->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_Up:
        senkrecht->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Down:
        senkrecht->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    }
    int befehl = 0;
    if (taste.key() >= Qt::Key_F1 && taste.key() <= Qt::Key_F12)
        befehl = FunktionstastenBefehl(taste.key() - Qt::Key_F1 + 1);
    else if (taste.text().size() == 1)
        befehl = ZeichenBefehl(taste.text().at(0).toLatin1(), true);
    if (!befehl) return false;
    toolbar->Befehl(befehl);
    return true;
}

bool GRAPHIKBEDIENUNG::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress && Taste(static_cast<QKeyEvent&>(*ereignis)))
        return true;
    return QObject::eventFilter(objekt, ereignis);
}
