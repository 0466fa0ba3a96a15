/*
 * Shows one TEXTEDIT_SEITE in a dialog with a tab per voice of the movement. Each tab holds an
 * empty frame, and the single page is moved into whichever frame becomes current and then told to
 * show that tab's voice. The constructor records the dialog in `partitur.textEditor`, and
 * closeEvent clears it after closing the page and saving the window position. OeffneTextEditor
 * closes any recorded text editor before it creates a new one.
 */
#include "editors/ui/textedit.h"

#include "editors/ui/textedit_bilder.h"
#include "editors/ui/textedit_seite.h"
#include "editors/ui/verlauf_befehle.h"
#include "platform/ui/fensterposition.h"
#include "platform/ui/qt_fenster.h"
#include "settings/positionsschluessel.h"

#include <QCloseEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr const char* positionsSchluessel = texteditPosition;
} // namespace

TEXTEDIT::TEXTEDIT(MVF& partitur, uint8_t satz, uint8_t stimme, QWidget* besitzer)
    : QDialog(besitzer), partitur(partitur), satz(satz), tabs(new QTabWidget(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Textnoteneditor");
    setWindowIcon(QIcon(MaleSchluessel(0)));
    partitur.textEditor = AlsFenster(this);

    seite = new TEXTEDIT_SEITE(partitur, satz, stimme);
    connect(seite, &TEXTEDIT_SEITE::HilfeAngefordert, this, &TEXTEDIT::HilfeAngefordert);
    // Every tab holds an empty frame; the one page moves into the frame of the current tab.
    for (int i = 0; i < partitur.HoleStimmenAnzahl(satz); ++i) {
        auto* rahmen = new QWidget;
        new QVBoxLayout(rahmen);
        tabs->addTab(rahmen, QString("Stimme %1").arg(i + 1));
    }
    tabs->setUsesScrollButtons(true);
    tabs->setCurrentIndex(stimme);
    // The page is placed by a direct call because the signal is connected only afterwards. For
    // stimme 2 this puts the page into frame 2 and shows voice 2.
    TabGewechselt(tabs->currentIndex());
    connect(tabs, &QTabWidget::currentChanged, this, &TEXTEDIT::TabGewechselt);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    FuegeVerlaufBefehleHinzu(this, nullptr, [&partitur] { return &partitur; });
    HoleIniFenster(AlsFenster(this), positionsSchluessel);
}

void TEXTEDIT::TabGewechselt(int tab) {
    QWidget* rahmen = tabs->widget(tab);
    if (!rahmen) return;
    if (seite->parentWidget() != rahmen) {
        // Adding the page to the new frame's layout takes it out of the frame it was in before.
        rahmen->layout()->addWidget(seite);
        seite->show();
    }
    // The page reloads only when the tab's voice differs from the one it already shows.
    if (tab != seite->Zustand().stimme) seite->ZeigeStimme(static_cast<uint8_t>(tab));
}

void TEXTEDIT::ZeigeStimme(uint8_t stimme) {
    // Choosing the tab that is already current emits no currentChanged, so the page is told
    // directly.
    if (stimme == tabs->currentIndex())
        seite->ZeigeStimme(stimme);
    else
        tabs->setCurrentIndex(stimme);
}

void TEXTEDIT::reject() {
    // Escape is routed through close() so that closeEvent always does the cleanup.
    close();
}

// Closing always ends the editor; the dialog's own handling would only route it back
// through reject().
void TEXTEDIT::closeEvent(QCloseEvent* ereignis) {
    seite->Schliesse();
    SchreibeIniFenster(AlsFenster(this), positionsSchluessel);
    partitur.textEditor = nullptr;
    ereignis->accept();
}

TEXTEDIT* OffenerTextEditor(const MVF& partitur) {
    return qobject_cast<TEXTEDIT*>(AlsWidget(partitur.textEditor));
}

TEXTEDIT* OeffneTextEditor(MVF& partitur, uint8_t satz, uint8_t stimme, QWidget* besitzer) {
    uint8_t stimmen = partitur.HoleStimmenAnzahl(satz);
    // A voice count of zero or keinSatz returns null before any open editor is touched.
    if (stimmen == 0 || stimmen == keinSatz) return nullptr;
    // Closing runs the old editor's closeEvent, which clears `textEditor` before the new
    // constructor sets it.
    if (TEXTEDIT* offen = OffenerTextEditor(partitur)) offen->close();
    auto* editor = new TEXTEDIT(partitur, satz, stimme, besitzer);
    editor->show();
    return editor;
}
