/*
 * Builds one help window from the pages of the help file and shows it on request: the page titles
 * sorted for the locale on the left, the page in a text browser on the right. InitHilfe creates
 * the window, passes it to SetzeHilfeAnzeige and then starts FangeHilfetaste. CloseHilfe undoes
 * these steps in reverse order and deletes the window. Requests arrive through ZeigePanel and
 * ZeigeIndex, which load a page and then call Zeige. Zeige attaches the window to the active modal
 * dialog, and the event filter detaches it again when that dialog hides. Links followed inside a
 * page move the list selection through FolgeSeite.
 */
#include "shell/ui/hilfe.h"

#include "platform/meldung.h"
#include "platform/texte.h"
#include "platform/ui/hilfetaste.h"
#include "settings/inirecords.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Text number looked up through HoleText for the window title.
constexpr int hilfeTitel = 607;
// Guarded: while a modal dialog is open the window belongs to it (see Zeige).
QPointer<HILFEFENSTER> hilfeFenster;

} // namespace

HILFEFENSTER::HILFEFENSTER(std::vector<HILFESEITE> alleSeiten)
    : seiten(std::move(alleSeiten)), index(new QListWidget(this)), seite(new QTextBrowser(this)) {
    setWindowTitle(QString::fromStdString(HoleText(hilfeTitel)));
    // Sorting pointers leaves seiten in file order, which ZeigePanel and PanelVon search. The
    // pointers stay valid because seiten is not resized while they are in use.
    std::vector<const HILFESEITE*> alphabetisch;
    for (const HILFESEITE& s : seiten) alphabetisch.push_back(&s);
    // Titles are ordered as the current locale collates them, not by code value. std::sort is not
    // stable, so equal titles keep no fixed order.
    std::sort(alphabetisch.begin(), alphabetisch.end(), [](auto* a, auto* b) {
        return QString::fromStdString(a->titel).localeAwareCompare(
                   QString::fromStdString(b->titel)) < 0;
    });
    for (const HILFESEITE* s : alphabetisch) {
        auto* eintrag = new QListWidgetItem(QString::fromStdString(s->titel), index);
        // The panel number is an item's only link back to its page; ZeigeIndex and FolgeSeite read
        // it back the same way.
        eintrag->setData(Qt::UserRole, s->panel);
    }
    connect(index, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* eintrag) { ZeigePanel(eintrag->data(Qt::UserRole).toInt()); });
    // sourceChanged fires both for setSource in ZeigePanel and for links clicked inside a page, so
    // the list follows either.
    connect(seite, &QTextBrowser::sourceChanged, this, &HILFEFENSTER::FolgeSeite);

    auto* zurueck = new QPushButton("&Zurück", this);
    auto* vor = new QPushButton("&Vor", this);
    auto* inhalt = new QPushButton("&Index", this);
    connect(zurueck, &QPushButton::clicked, seite, &QTextBrowser::backward);
    connect(vor, &QPushButton::clicked, seite, &QTextBrowser::forward);
    // The browser's history decides which buttons are enabled. These signals fire only on change,
    // and the history starts empty, hence the explicit disabling below.
    connect(seite, &QTextBrowser::backwardAvailable, zurueck, &QPushButton::setEnabled);
    connect(seite, &QTextBrowser::forwardAvailable, vor, &QPushButton::setEnabled);
    connect(inhalt, &QPushButton::clicked, this, &HILFEFENSTER::ZeigeIndex);
    zurueck->setEnabled(false);
    vor->setEnabled(false);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(inhalt);
    knoepfe->addWidget(zurueck);
    knoepfe->addWidget(vor);
    knoepfe->addStretch();
    auto* teiler = new QSplitter(this);
    teiler->addWidget(index);
    teiler->addWidget(seite);
    teiler->setStretchFactor(1, 1);
    // Starting widths of list and page; stretch factor 1 gives the page any extra width on resize.
    teiler->setSizes({200, 500});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(knoepfe);
    layout->addWidget(teiler, 1);
    resize(760, 520);
}

HILFEFENSTER::~HILFEFENSTER() {
    // Runs whether deletion comes from CloseHilfe or from a dialog the window was attached to. The
    // QPointer hilfeFenster turns null on its own.
    SetzeHilfeAnzeige(nullptr);
}

// A modal dialog blocks every window but its own: asked from there, the help becomes a window
// of the dialog, above it and usable, and goes back to being a window of its own when the
// dialog closes.
void HILFEFENSTER::Zeige() {
    QWidget* modal = QApplication::activeModalWidget();
    // The help itself must never become its own parent.
    if (modal == this) modal = nullptr;
    // Reparents only on change. Example: asked from a dialog, the parent becomes that dialog;
    // asked again after the dialog hid, the parent is already null.
    if (parentWidget() != modal) Haenge(modal);
    show();
    // raise and activateWindow bring a window that is already open to the front.
    raise();
    activateWindow();
}

void HILFEFENSTER::Haenge(QWidget* eltern) {
    // setParent hides the widget and resets its position; the saved geometry puts it back, and the
    // caller shows it again.
    const QRect ort = geometry();
    // Once the old parent's filter is removed, a later Hide of that dialog no longer moves the
    // help.
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    // Qt::Window keeps it a separate top-level window rather than a child widget inside the
    // dialog.
    setParent(eltern, Qt::Window);
    setGeometry(ort);
    if (eltern) eltern->installEventFilter(this);
}

bool HILFEFENSTER::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == parentWidget() && ereignis->type() == QEvent::Hide) {
        // Read before Haenge, because setParent hides the window.
        const bool sichtbar = isVisible();
        Haenge(nullptr);
        if (sichtbar) show();
    }
    // The event is passed on, never consumed, so the dialog hides as usual.
    return QWidget::eventFilter(objekt, ereignis);
}

void HILFEFENSTER::ZeigePanel(int panel) {
    // Linear search by panel number. An unknown number shows the index instead of an empty page.
    auto gefunden = std::find_if(seiten.begin(), seiten.end(),
                                 [panel](const HILFESEITE& s) { return s.panel == panel; });
    if (gefunden == seiten.end()) {
        ZeigeIndex();
        return;
    }
    seite->setSource(QUrl::fromLocalFile(QString::fromStdString(gefunden->datei)));
    Zeige();
}

void HILFEFENSTER::ZeigeIndex() {
    // Only when nothing has been loaded yet does this open the first alphabetical entry, so
    // reopening keeps the current page.
    if (seite->source().isEmpty() && index->count() > 0)
        ZeigePanel(index->item(0)->data(Qt::UserRole).toInt());
    Zeige();
    // Focus on the list lets the arrow keys walk through the titles.
    index->setFocus();
}

// Escape puts the help away, as it does a dialog.
void HILFEFENSTER::keyPressEvent(QKeyEvent* ereignis) {
    // Escape with any modifier goes on to QWidget.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

int HILFEFENSTER::PanelVon(const QUrl& quelle) const {
    // The URL's local path is compared exactly with each page's file name; the first match wins. A
    // link that is not a local file gives -1.
    QString datei = quelle.toLocalFile();
    for (const HILFESEITE& s : seiten)
        if (QString::fromStdString(s.datei) == datei) return s.panel;
    return -1;
}

int HILFEFENSTER::AktuellesPanel() const {
    return PanelVon(seite->source());
}

// Links inside the pages turn pages too: the index follows. The browser reports the new page
// before it answers source() with it.
void HILFEFENSTER::FolgeSeite(const QUrl& quelle) {
    // For -1 no row matches, so the previous selection stays.
    int panel = PanelVon(quelle);
    // When several items carry the same panel number, the last one ends up selected.
    for (int i = 0; i < index->count(); ++i)
        if (index->item(i)->data(Qt::UserRole).toInt() == panel) index->setCurrentRow(i);
}

bool InitHilfe(FENSTER fenster) {
    // The defaults are passed to HoleIniVerzeichnisse; the resulting program path locates the help
    // file.
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    HoleIniVerzeichnisse(fenster, verzeichnisse);
    auto seiten = LiesHilfeDatei(HilfeDateiPfad(verzeichnisse.programmPfad));
    // On failure there is a message and no window; later help requests find no display.
    if (!seiten) {
        Meldung(fenster, 608, MELDUNGSART::Information, KNOEPFE::Ok);
        return false;
    }
    // Created without a parent: a top-level window until Zeige attaches it to a dialog.
    hilfeFenster = new HILFEFENSTER(std::move(*seiten));
    SetzeHilfeAnzeige(hilfeFenster);
    // The help key is caught only once a display is set, and CloseHilfe stops catching it first.
    FangeHilfetaste(qApp);
    return true;
}

void CloseHilfe() {
    FangeHilfetaste(nullptr);
    SetzeHilfeAnzeige(nullptr);
    // Deleting a null QPointer does nothing. The destructor clears the display again, which is
    // harmless.
    delete hilfeFenster;
}

HILFEFENSTER* HoleHilfeFenster() {
    // Null before InitHilfe, after CloseHilfe, or once the window has been deleted together with a
    // dialog.
    return hilfeFenster;
}
