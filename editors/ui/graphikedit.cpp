/*
 * Builds the graphic editor window for one movement of a score: a drawing area GRAPHIKFLAECHE with
 * a vertical and a horizontal scroll bar, a menu built from a table, and a status line, with
 * GRAPHIKBEDIENUNG attached last to handle input. The window holds the view settings
 * einstellungen, read from and written to the ini file, and the display state anzeige; the area
 * refers to both and to the word list. Each view command goes through the free view functions,
 * after which the scroll bars, menu and title are brought back in line. The score records the open
 * editor in graphikEditor, OeffneGraphikEditor closes one already recorded there before opening a
 * new one, and the window deletes itself when closed.
 */
#include "editors/ui/graphikedit.h"
#include "editors/ui/graphik_bedienung.h"

#include "editors/ui/textedit_bilder.h"
#include "model/mvf.h"
#include "model/wortliste.h"
#include "platform/cp850.h"
#include "platform/meldung.h"
#include "platform/ui/fensterposition.h"
#include "platform/ui/hilfetaste.h"
#include "platform/ui/qt_fenster.h"
#include "platform/ui/wartezeiger.h"
#include "settings/inirecords.h"
#include "settings/positionsschluessel.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>

#include <cstring>

using namespace GEDIT_BEFEHL;

namespace {

constexpr const char* positionsSchluessel = graphikeditPosition;
constexpr int hilfePanel = 41;

// "~" marks the mnemonic; "~&" shows an ampersand.
QString Menuetext(const char* text) {
    QString t = QString::fromUtf8(text);
    t.replace("~&", "&&");
    t.replace('~', '&');
    return t;
}

struct PUNKT {
    int befehl; // 0: separator
    const char* text;
};

struct MENUE {
    const char* titel; // null: the items sit in the menu bar itself
    std::vector<PUNKT> punkte;
};

// Menus in the order BaueMenue adds them; a null title puts the items straight into the menu bar,
// and a 0 command is a separator.
const std::vector<MENUE>& Menues() {
    static const std::vector<MENUE> menues = {
        {"Horizontal ~& Vertikal",
         {{BeideOptimal, "~Optimal"},
          {BeideGroesser, "Ver~größern"},
          {BeideKleiner, "Ver~kleinern"}}},
        {"~Vertikal",
         {{VertikalOptimal, "~Optimal"},
          {VertikalGroesser, "Ver~größern"},
          {VertikalKleiner, "Ver~kleinern"}}},
        {"~Horizontal",
         {{HorizontalOptimal, "~Optimal"},
          {HorizontalVielGroesser, "viel Ver~größern"},
          {HorizontalWenigGroesser, "~+ wenig Vergrößern"},
          {HorizontalWenigKleiner, "~- wenig Verkleinern"},
          {HorizontalVielKleiner, "viel Ver~kleinern"}}},
        {"~Filter",
         {{3221, "~Noten"},
          {3222, "~Schlüssel"},
          {3223, "~Vorzeichen"},
          {3224, "~Taktart"},
          {3225, "Takt~strich"},
          {3226, "Te~mpo"},
          {3227, "~Liedtext"}}},
        {nullptr, {{Mauszeiger, "~Mauszeiger ändern"}}},
        {"~Raster",
         {{3302, "1/~2"},
          {3304, "1/~4"},
          {3308, "1/~8"},
          {3316, "1/1~6"},
          {3332, "1/~32"},
          {3364, "1/~64"},
          {3428, "1/12~8"},
          {0, nullptr},
          {Triolen, "~Triolen"}}},
        {nullptr, {{Hilfslinien, "~Hilfslinien"}}},
        {"~Einstellungen",
         {{AutoAbstaende, "~Automatische Abstände"},
          {AutoTaktstriche, "Automatische ~Taktstriche"}}},
        {"Automatischer ~Liedtext",
         {{3376, "Auf jeden Ton"},
          {3377, "Auf jeden Schlag"},
          {3378, "Auf jeden 2. Schlag"},
          {3379, "Auf jeden 3. Schlag"},
          {3380, "Auf jeden 4. Schlag"}}},
        {nullptr, {{Hilfe, "~Hilfe"}}},
    };
    return menues;
}

// Every command except help and those from BeideOptimal to HorizontalVielKleiner gets a check
// mark.
bool IstSchalter(int befehl) {
    return befehl != Hilfe && (befehl < BeideOptimal || befehl > HorizontalVielKleiner);
}

} // namespace

GRAPHIKFLAECHE::GRAPHIKFLAECHE(const GRAPHIKEDIT& einstellungen, const ANZEIGEN& anzeige,
                               const std::vector<std::string>& wortliste, const SYMBOLE& symbole,
                               QWidget* eltern)
    : QWidget(eltern), einstellungen(einstellungen), anzeige(anzeige), wortliste(wortliste),
      bilder(symbole) {
    // Opaque painting is possible because Male fills its whole band white first; mouse tracking
    // lets moves without a pressed button reach MausBewegt, which the ghost needs.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setMinimumSize(120, 60);
}

// Geometry and columns are computed anew from the current size on each call, so they follow
// resizing without stored state.
GEOMETRIE GRAPHIKFLAECHE::Geometrie() const {
    return GEOMETRIE(einstellungen, anzeige, width(), height());
}

SPALTEN GRAPHIKFLAECHE::Spalten() const {
    return SpaltenDesSatzes(Geometrie(), einstellungen, anzeige);
}

void GRAPHIKFLAECHE::Male(QPainter& maler, int y1, int y2) {
    const GEOMETRIE g = Geometrie();
    const SPALTEN spalten = SpaltenDesSatzes(g, einstellungen, anzeige);
    // y1 and y2 count from the bottom; the band between them is filled white before the strips are
    // drawn.
    maler.fillRect(0, height() - y2, width(), y2 - y1, Qt::white);
    QT_ZEICHNER zeichner(maler, height(), bilder);
    ZeichneStreifen(zeichner, GEDIT_BILD{einstellungen, anzeige, g, spalten, wortliste}, y1, y2);
}

void GRAPHIKFLAECHE::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(this);
    const QRect r = ereignis->rect();
    // The dirty rectangle is turned into bottom-up rows: for height 500 and a rect from top 100 to
    // bottom 199, y1 = 500 − 1 − 199 = 300 and y2 = 500 − 100 = 400.
    Male(maler, height() - 1 - r.bottom(), height() - r.top());
    if (darueber) darueber(maler);
}

void GRAPHIKFLAECHE::mousePressEvent(QMouseEvent* ereignis) {
    const QPoint p = ereignis->position().toPoint();
    // Mouse y is flipped so that the bottom pixel row is 0, as in the drawing code.
    emit MausGedrueckt(p.x(), height() - 1 - p.y(), ereignis->button(), ereignis->modifiers());
}

void GRAPHIKFLAECHE::mouseReleaseEvent(QMouseEvent* ereignis) {
    const QPoint p = ereignis->position().toPoint();
    emit MausLosgelassen(p.x(), height() - 1 - p.y(), ereignis->button(), ereignis->modifiers());
}

void GRAPHIKFLAECHE::mouseMoveEvent(QMouseEvent* ereignis) {
    const QPoint p = ereignis->position().toPoint();
    emit MausBewegt(p.x(), height() - 1 - p.y(), ereignis->buttons());
}

GRAPHIKEDITOR::GRAPHIKEDITOR(MVF& partitur, uint8_t satz, uint8_t stimme, const SYMBOLE& symbole,
                             QWidget* besitzer)
    : QMainWindow(besitzer), partitur(partitur), einstellungen(StandardGraphikEdit()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("GraphikKlasse");
    SetzeHilfePanel(this, hilfePanel);
    setWindowIcon(QIcon(MaleSchluessel(0)));
    HoleIniGraphikEdit(AlsFenster(this), einstellungen);
    PruefeGraphikEdit(einstellungen);
    partitur.graphikEditor = AlsFenster(this);
    anzeige.partitur = &partitur;
    anzeige.satzNummer = satz;
    const auto* text = partitur.HoleNotentext(satz);
    // Without a text, or with an empty one, the word list is built from null.
    wortliste = BaueWortliste(text && *text ? (*text)->c_str() : nullptr);

    auto* mitte = new QWidget(this);
    auto* raster = new QGridLayout(mitte);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setSpacing(0);
    flaeche = new GRAPHIKFLAECHE(einstellungen, anzeige, wortliste, symbole, mitte);
    vertikal = new QScrollBar(Qt::Vertical, mitte);
    horizontal = new QScrollBar(Qt::Horizontal, mitte);
    raster->addWidget(flaeche, 0, 0);
    raster->addWidget(vertikal, 0, 1);
    raster->addWidget(horizontal, 1, 0);
    setCentralWidget(mitte);
    connect(vertikal, &QScrollBar::actionTriggered, this, &GRAPHIKEDITOR::Vertikal);
    connect(horizontal, &QScrollBar::actionTriggered, this, &GRAPHIKEDITOR::Horizontal);
    connect(horizontal, &QScrollBar::sliderReleased, this, [this] { RichteHorizontalEin(); });

    // The menu reads einstellungen, the first voice is set before the vertical bar is fitted, and
    // the saved window position is applied after the default size so it takes precedence.
    // GRAPHIKBEDIENUNG comes last because it needs the area, the menu bar and the status bar.
    BaueMenue();
    statusBar();
    SetzeFensterTitel();
    SetzeErsteStimme(einstellungen, anzeige, partitur.HoleStimmenAnzahl(satz), stimme);
    RichteVertikalEin();
    RichteHorizontalEin();
    resize(800, 500);
    HoleIniFenster(AlsFenster(this), positionsSchluessel);
    bedienung = new GRAPHIKBEDIENUNG(*this, partitur, symbole);
}

GRAPHIKEDITOR::~GRAPHIKEDITOR() = default;

void GRAPHIKEDITOR::BaueMenue() {
    // vorige is the last titled menu; a menu whose first command is LiedtextTon is put inside it
    // rather than in the menu bar.
    QMenu* vorige = nullptr;
    for (const MENUE& m : Menues()) {
        QMenu* menue = nullptr;
        if (m.titel) {
            // The automatic lyrics are a submenu of the settings before them.
            const bool untermenue = m.punkte.front().befehl == LiedtextTon;
            menue = untermenue ? vorige->addMenu(Menuetext(m.titel))
                               : menuBar()->addMenu(Menuetext(m.titel));
            vorige = menue;
        }
        for (const PUNKT& p : m.punkte) {
            if (!p.befehl) {
                menue->addSeparator();
                continue;
            }
            QAction* eintrag = menue ? menue->addAction(Menuetext(p.text))
                                     : menuBar()->addAction(Menuetext(p.text));
            eintrag->setCheckable(IstSchalter(p.befehl));
            const int befehl = p.befehl;
            connect(eintrag, &QAction::triggered, this,
                    [this, befehl] { FuehreBefehlAus(befehl); });
            // Each command keeps its action here, which AktualisiereMenue and Eintrag use.
            eintraege[befehl] = eintrag;
        }
    }
    // + and − themselves raise and lower the current note
    eintraege.at(HorizontalWenigGroesser)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    eintraege.at(HorizontalWenigKleiner)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    // Adding both actions to the window itself keeps their shortcuts working in the whole window.
    for (int befehl : {HorizontalWenigGroesser, HorizontalWenigKleiner})
        addAction(eintraege.at(befehl));
    AktualisiereMenue();
}

// Null for a command without a menu item.
QAction* GRAPHIKEDITOR::Eintrag(int befehl) const {
    auto e = eintraege.find(befehl);
    return e == eintraege.end() ? nullptr : e->second;
}

// Called after each command so enabled and checked states follow the settings.
void GRAPHIKEDITOR::AktualisiereMenue() {
    for (auto& [befehl, eintrag] : eintraege) {
        eintrag->setEnabled(IstAnsichtBefehlAktiv(einstellungen, befehl));
        if (eintrag->isCheckable())
            eintrag->setChecked(IstAnsichtBefehlMarkiert(einstellungen, befehl));
    }
}

void GRAPHIKEDITOR::SetzeFensterTitel() {
    const SATZ* satz = partitur.HoleSatz(anzeige.satzNummer);
    // The title field has a fixed size and may be full without a closing zero, so strnlen bounds
    // it by the array's size.
    const std::string titel =
        satz ? AusCp850(std::string(satz->titel, strnlen(satz->titel, sizeof satz->titel))) : "";
    setWindowTitle(QString::fromStdString(GraphikTitel(einstellungen, titel)));
}

void GRAPHIKEDITOR::FuehreBefehlAus(int befehl) {
    // Commands 1 and 2 close the window and help only emits the panel number. All others go to
    // FuehreAnsichtBefehlAus, whose result says which of scroll bars, title and picture need
    // refreshing; without a result only the menu is updated.
    if (befehl == 1 || befehl == 2) {
        close();
        return;
    }
    if (befehl == Hilfe) {
        emit HilfeAngefordert(hilfePanel);
        return;
    }
    const auto wirkung = FuehreAnsichtBefehlAus(einstellungen, anzeige, befehl);
    AktualisiereMenue();
    if (!wirkung) return;
    if (wirkung->vertikal) RichteVertikalEin();
    if (wirkung->horizontal) RichteHorizontalEin();
    if (wirkung->titel) SetzeFensterTitel();
    // Switching the note pointer off gives the area back its default cursor.
    if (befehl == Mauszeiger && !einstellungen.mauszeiger) flaeche->unsetCursor();
    if (wirkung->neuZeichnen) flaeche->update();
}

void GRAPHIKEDITOR::RichteVertikalEin() {
    const VERTIKAL_BALKEN b =
        ::VertikalerBalken(einstellungen, partitur.HoleStimmenAnzahl(anzeige.satzNummer));
    // The first voice is clamped to the new range before the bar shows it; blocking signals keeps
    // these setters from calling Vertikal again.
    SetzeErsteStimme(einstellungen, anzeige, b.gesamt, anzeige.ersteStimme);
    const QSignalBlocker sperre(vertikal);
    vertikal->setRange(0, b.maximum);
    vertikal->setPageStep(b.seite);
    vertikal->setSingleStep(1);
    vertikal->setValue(anzeige.ersteStimme);
}

void GRAPHIKEDITOR::RichteHorizontalEin() {
    const QSignalBlocker sperre(horizontal);
    horizontal->setRange(0, horizontalMaximum);
    // The page step, which sets the thumb size, is at least 1.
    horizontal->setPageStep(std::max(HorizontalerDaumen(einstellungen, anzeige), 1));
    horizontal->setSingleStep(1);
    horizontal->setSliderPosition(HorizontalerSchieber(anzeige));
}

void GRAPHIKEDITOR::Vertikal(int aktion) {
    int ziel = anzeige.ersteStimme;
    // Single steps move one voice, page steps by the number of shown strips; drags and other
    // actions take the slider's position. The slider is then set to the clamped first voice.
    switch (aktion) {
    case QAbstractSlider::SliderSingleStepAdd:
        ++ziel;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        --ziel;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        ziel += einstellungen.vertikal;
        break;
    case QAbstractSlider::SliderPageStepSub:
        ziel -= einstellungen.vertikal;
        break;
    default:
        ziel = vertikal->sliderPosition();
    }
    const bool geaendert = SetzeErsteStimme(einstellungen, anzeige,
                                            partitur.HoleStimmenAnzahl(anzeige.satzNummer), ziel);
    vertikal->setSliderPosition(anzeige.ersteStimme);
    if (geaendert) flaeche->update();
}

void GRAPHIKEDITOR::Horizontal(int aktion) {
    switch (aktion) {
    case QAbstractSlider::SliderSingleStepAdd:
        ScrolleHorizontal(einstellungen, anzeige, HORIZONTAL_SCHRITT::ZeileRechts);
        break;
    case QAbstractSlider::SliderSingleStepSub:
        ScrolleHorizontal(einstellungen, anzeige, HORIZONTAL_SCHRITT::ZeileLinks);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        ScrolleHorizontal(einstellungen, anzeige, HORIZONTAL_SCHRITT::SeiteRechts);
        break;
    case QAbstractSlider::SliderPageStepSub:
        ScrolleHorizontal(einstellungen, anzeige, HORIZONTAL_SCHRITT::SeiteLinks);
        break;
    // After a step the thumb size and position are recomputed from the view; during a drag they
    // are not, so the thumb stays under the mouse. Other actions change nothing.
    case QAbstractSlider::SliderMove:
        // While the user drags, the slider stays where the mouse puts it.
        ScrolleHorizontalNach(einstellungen, anzeige, horizontal->sliderPosition());
        flaeche->update();
        return;
    default:
        return;
    }
    horizontal->setPageStep(std::max(HorizontalerDaumen(einstellungen, anzeige), 1));
    horizontal->setSliderPosition(HorizontalerSchieber(anzeige));
    flaeche->update();
}

void GRAPHIKEDITOR::ZeigeStimme(uint8_t stimme) {
    // Besides showing the voice, this rebuilds the word list from the movement's text and refits
    // the title and the vertical bar.
    SetzeErsteStimme(einstellungen, anzeige, partitur.HoleStimmenAnzahl(anzeige.satzNummer),
                     stimme);
    const auto* text = partitur.HoleNotentext(anzeige.satzNummer);
    wortliste = BaueWortliste(text && *text ? (*text)->c_str() : nullptr);
    SetzeFensterTitel();
    RichteVertikalEin();
    flaeche->update();
}

void GRAPHIKEDITOR::Aktualisiere() {
    flaeche->update();
}

void GRAPHIKEDITOR::ZeigeZeit(int64_t zeit) {
    // The bar is refitted and the area repainted only when ::ZeigeZeit reports that the view
    // moved.
    if (!::ZeigeZeit(einstellungen, anzeige, flaeche->width(), flaeche->height(), zeit)) return;
    RichteHorizontalEin();
    flaeche->update();
}

void GRAPHIKEDITOR::ZeigeStreifen(uint8_t stimme) {
    // A voice above the view becomes the top strip, one below it the bottom strip: with 4 strips
    // shown from voice 2, voice 9 makes 9 − 4 + 1 = 6 the first voice. sichtbar is at least 1.
    const int oben = anzeige.ersteStimme, sichtbar = std::max<int>(einstellungen.vertikal, 1);
    if (stimme >= oben && stimme < oben + sichtbar) return;
    SetzeErsteStimme(einstellungen, anzeige, partitur.HoleStimmenAnzahl(anzeige.satzNummer),
                     stimme < oben ? stimme : stimme - sichtbar + 1);
    RichteVertikalEin();
    flaeche->update();
}

void GRAPHIKEDITOR::closeEvent(QCloseEvent* ereignis) {
    // The toolbar closes first, then the window position and settings are saved, and the score
    // forgets the editor and marks the movement as closed.
    bedienung->Schliesse();
    SchreibeIniFenster(AlsFenster(this), positionsSchluessel);
    SchreibeIniGraphikEdit(AlsFenster(this), einstellungen);
    partitur.graphikEditor = nullptr;
    partitur.SetzeSatzOffen(partitur.HoleFenster(), anzeige.satzNummer, false);
    ereignis->accept();
}

GRAPHIKEDITOR* OffenerGraphikEditor(const MVF& partitur) {
    return qobject_cast<GRAPHIKEDITOR*>(AlsWidget(partitur.graphikEditor));
}

GRAPHIKEDITOR* OeffneGraphikEditor(MVF& partitur, uint8_t satz, uint8_t stimme, QWidget* besitzer) {
    const uint8_t stimmen = partitur.HoleStimmenAnzahl(satz);
    // Movements with no voices, or reported as keinSatz, open nothing.
    if (stimmen == 0 || stimmen == keinSatz) return nullptr;
    if (GRAPHIKEDITOR* offen = OffenerGraphikEditor(partitur)) offen->close();
    // Symbols are loaded under a wait cursor from the program path read from the ini file; if
    // loading fails, a warning is shown and null returned.
    const auto symbole = [besitzer] {
        WARTEZEIGER warten;
        VERZEICHNISSE verzeichnisse{};
        HoleIniVerzeichnisse(AlsFenster(besitzer), verzeichnisse);
        return LadeSymbole(verzeichnisse.programmPfad);
    }();
    if (!symbole) {
        MeldungText(AlsFenster(besitzer),
                    "Fehler beim Laden der Graphikdateien! Bitte Installation überprüfen!",
                    MELDUNGSART::Warnung, KNOEPFE::Ok);
        return nullptr;
    }
    auto* editor = new GRAPHIKEDITOR(partitur, satz, stimme, *symbole, besitzer);
    editor->setWindowFlag(Qt::Window);
    editor->show();
    return editor;
}
