/*
 * Builds a modal notebook of settings pages. Each major tab owns a stack of pages, a counter with
 * arrows, and a bottom bar of minor tabs that stays hidden until a second minor tab is added.
 * Every turn goes through the private Zeige, which clamps the page, updates counter and arrows and
 * runs the minor tab's callback when it changes. Every close goes through done, which lets every
 * page store its values once and saves the place, then reports the result the cancel mode chooses.
 */
#include "platform/ui/notizbuch.h"

#include "platform/hilfe.h"
#include "platform/texte.h"
#include "platform/ui/einstellungsseite.h"
#include "platform/ui/fensterposition.h"
#include "platform/ui/qt_fenster.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Number of the text that Zeige fills with the current page and the page count.
constexpr int seiteVonText = 556;

// Literal ampersands are doubled before tildes become mnemonics: "~Allgemein & Mehr" becomes
// "&Allgemein && Mehr".
QString ReiterText(QString text) {
    return text.replace("&", "&&").replace("~", "&");
}

} // namespace

NOTIZBUCH::NOTIZBUCH(QWidget* eltern, const QString& titel, const char* positionSchluessel,
                     NOTIZBUCHABBRUCH abbruch)
    : QDialog(eltern), reiter(new QTabWidget(this)), positionSchluessel(positionSchluessel),
      abbruch(abbruch) {
    setWindowTitle(titel);
    auto* knoepfe = new QDialogButtonBox(this);
    auto* ok = knoepfe->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setAutoDefault(false);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    if (abbruch == NOTIZBUCHABBRUCH::Abbruch) {
        // Only in this mode does a rejection reach reject and, through it, done with the cancelled
        // code.
        knoepfe->addButton("&Abbruch", QDialogButtonBox::RejectRole)->setAutoDefault(false);
        connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    if (abbruch == NOTIZBUCHABBRUCH::Abbrechen) {
        auto* abbrechen = knoepfe->addButton("Abbrechen", QDialogButtonBox::RejectRole);
        abbrechen->setAutoDefault(false);
        connect(abbrechen, &QPushButton::clicked, this, [this] {
            // Set before done so the override skips storing pages and place, and the base done
            // reports Rejected.
            gespeichert = true;
            QDialog::done(QDialog::Rejected);
        });
    }
    // Switching major tabs re-shows that tab's remembered minor tab and page; its callback does
    // not run, since the minor tab is unchanged.
    connect(reiter, &QTabWidget::currentChanged, this, [this](int index) {
        // An index of -1 arrives when no tab is current.
        if (index < 0 || index >= static_cast<int>(hauptreiter.size())) return;
        HAUPTREITER& haupt = hauptreiter[index];
        Zeige(haupt, haupt.aktuellerUnter, haupt.aktuelleSeite);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reiter, 1);
    layout->addWidget(knoepfe);
}

void NOTIZBUCH::NeuerReiter(const QString& text) {
    auto* seite = new QWidget(reiter);
    HAUPTREITER haupt;
    haupt.unterreiter = new QTabBar(seite);
    haupt.unterreiter->setShape(QTabBar::RoundedSouth);
    haupt.unterreiter->setDrawBase(false);
    haupt.unterreiter->hide();
    haupt.stapel = new QStackedWidget(seite);
    haupt.status = new QLabel(seite);
    haupt.zurueck = new QToolButton(seite);
    haupt.zurueck->setArrowType(Qt::LeftArrow);
    haupt.zurueck->setToolTip("Vorige Seite");
    haupt.vor = new QToolButton(seite);
    haupt.vor->setArrowType(Qt::RightArrow);
    haupt.vor->setToolTip("Nächste Seite");
    // Each major tab starts with one minor tab, labelled with the major tab's text without
    // mnemonic.
    haupt.unter.push_back({});
    haupt.unterreiter->addTab(ReiterText(text).remove('&'));

    auto* blaettern = new QHBoxLayout;
    blaettern->addWidget(haupt.status);
    blaettern->addStretch();
    blaettern->addWidget(haupt.zurueck);
    blaettern->addWidget(haupt.vor);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(haupt.stapel, 1);
    layout->addLayout(blaettern);
    layout->addWidget(haupt.unterreiter);

    // The handlers capture the index, not a reference, because later push_backs may move the
    // vector's elements.
    size_t index = hauptreiter.size();
    connect(haupt.unterreiter, &QTabBar::currentChanged, this, [this, index](int unter) {
        if (unter >= 0) Zeige(hauptreiter[index], unter, 0);
    });
    connect(haupt.zurueck, &QToolButton::clicked, this, [this, index] {
        HAUPTREITER& h = hauptreiter[index];
        Zeige(h, h.aktuellerUnter, h.aktuelleSeite - 1);
    });
    connect(haupt.vor, &QToolButton::clicked, this, [this, index] {
        HAUPTREITER& h = hauptreiter[index];
        Zeige(h, h.aktuellerUnter, h.aktuelleSeite + 1);
    });
    // Pushed before addTab, so a currentChanged raised by adding the tab finds its entry.
    hauptreiter.push_back(haupt);
    reiter->addTab(seite, ReiterText(text));
}

void NOTIZBUCH::NeuerUnterreiter(const QString& text, std::function<void()> beimAufschlagen,
                                 bool seitenDesVorigen) {
    HAUPTREITER& haupt = Aktuell();
    // With seitenDesVorigen the new minor tab copies the previous one's stack indices, so both
    // show the same pages.
    UNTERREITER neu{seitenDesVorigen ? haupt.unter.back().seiten : std::vector<int>{},
                    std::move(beimAufschlagen)};
    haupt.unter.push_back(std::move(neu));
    // Blocked so that adding the tab turns no page.
    QSignalBlocker still(haupt.unterreiter);
    haupt.unterreiter->addTab(ReiterText(text));
    haupt.unterreiter->show();
}

void NOTIZBUCH::FuegeSeiteHinzu(EINSTELLUNGSSEITE* seite, int gruppe) {
    HAUPTREITER& haupt = Aktuell();
    // The new page's stack index joins the last minor tab of the last major tab.
    haupt.unter.back().seiten.push_back(haupt.stapel->addWidget(seite));
    seiten.push_back(seite);
    connect(seite, &EINSTELLUNGSSEITE::HilfeAngefordert, this,
            [](int panel) { HilfeMsg(HILFEMSG::Panel, panel); });
    if (gruppe) {
        gruppen.emplace_back(gruppe, seite);
        // A group switched before this page was added still applies to it.
        if (auto it = gruppeAktiv.find(gruppe); it != gruppeAktiv.end())
            seite->SetzeBedienbar(it->second);
    }
    // Re-showing updates counter and arrows for the new number of pages.
    Zeige(haupt, haupt.aktuellerUnter, haupt.aktuelleSeite);
}

void NOTIZBUCH::SetzeGruppeAktiv(int gruppe, bool aktiv) {
    gruppeAktiv[gruppe] = aktiv;
    for (auto& [g, seite] : gruppen)
        if (g == gruppe) seite->SetzeBedienbar(aktiv);
}

// Example: with three pages and seite 5, the clamp gives 2, the counter reads page 3 of 3 and only
// the back arrow is enabled; with no pages it gives 0 and the stack stays as it is.
void NOTIZBUCH::Zeige(HAUPTREITER& haupt, int unter, int seite) {
    const UNTERREITER& u = haupt.unter[unter];
    int anzahl = static_cast<int>(u.seiten.size());
    seite = std::clamp(seite, 0, std::max(0, anzahl - 1));
    // Compared before the assignment below overwrites the old minor tab.
    bool gewechselt = unter != haupt.aktuellerUnter;
    haupt.aktuellerUnter = unter;
    haupt.aktuelleSeite = seite;
    if (anzahl > 0) haupt.stapel->setCurrentIndex(u.seiten[seite]);
    haupt.status->setText(QString::fromStdString(
        FuelleText(HoleText(seiteVonText), {std::to_string(seite + 1), std::to_string(anzahl)})));
    // Counter and arrows appear only when the minor tab has two or more pages.
    for (QWidget* w : {static_cast<QWidget*>(haupt.status), static_cast<QWidget*>(haupt.zurueck),
                       static_cast<QWidget*>(haupt.vor)})
        w->setVisible(anzahl > 1);
    haupt.zurueck->setEnabled(seite > 0);
    haupt.vor->setEnabled(seite + 1 < anzahl);
    {
        // Blocked so that moving the bar does not re-enter Zeige through its currentChanged
        // handler at page 0.
        QSignalBlocker still(haupt.unterreiter);
        haupt.unterreiter->setCurrentIndex(unter);
    }
    // Runs only when the minor tab changes, not when a page is turned within it.
    if (gewechselt && u.beimAufschlagen) u.beimAufschlagen();
}

void NOTIZBUCH::SchlageAuf(int index, int unter, int seite) {
    // Changing the major tab may already show its remembered page; the call below then turns to
    // the page asked for.
    reiter->setCurrentIndex(index);
    Zeige(hauptreiter[index], unter, seite);
}

QString NOTIZBUCH::StatusText() const {
    const HAUPTREITER& haupt = hauptreiter[reiter->currentIndex()];
    // isVisibleTo answers even before the dialog is on screen, so the text is empty just when the
    // counter is hidden.
    return haupt.status->isVisibleTo(haupt.status->parentWidget()) ? haupt.status->text()
                                                                   : QString();
}

bool NOTIZBUCH::Zeige() {
    HoleIniDlg(AlsFenster(this), positionSchluessel);
    return exec() == QDialog::Accepted;
}

void NOTIZBUCH::done(int ergebnis) {
    // The flag lets pages and place be stored at most once, and lets "Abbrechen" skip them.
    if (!gespeichert) {
        gespeichert = true;
        for (EINSTELLUNGSSEITE* seite : seiten) seite->Speichern();
        SchreibeIniDlg(AlsFenster(this), positionSchluessel);
    }
    // Only the Abbruch mode passes a cancel on; otherwise Escape or the close button also report
    // Accepted.
    QDialog::done(abbruch == NOTIZBUCHABBRUCH::Abbruch ? ergebnis : QDialog::Accepted);
}
