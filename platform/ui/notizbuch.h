#pragma once

#include "settings/positionsschluessel.h"

#include <QDialog>

#include <functional>
#include <map>
#include <vector>

class EINSTELLUNGSSEITE;
class QLabel;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QToolButton;

// How a notebook can be left without what was changed in it.
enum class NOTIZBUCHABBRUCH {
    Keiner,   // only OK: however it closes, it stores
    Abbruch,  // "~Abbruch", Escape and the close button close it as cancelled, the pages stored
    Abbrechen // "Abbrechen" throws every change away, the place included; Escape stores as OK
};

// A notebook of settings pages. Major tabs run along the top; a major tab may hold minor
// tabs, and a tab may hold several pages, turned with the arrows beside "Seite %d von %d".
// However the notebook closes, every page stores its values first and the place is stored —
// except through "Abbrechen"; the caller decides what a cancel means.
class NOTIZBUCH : public QDialog {
    Q_OBJECT
public:
    // `positionSchluessel` names the profile entry of its place.
    NOTIZBUCH(QWidget* eltern, const QString& titel,
              const char* positionSchluessel = notizbuchPosition,
              NOTIZBUCHABBRUCH abbruch = NOTIZBUCHABBRUCH::Keiner);

    // Starts a major tab; the pages and minor tabs added next belong to it.
    void NeuerReiter(const QString& text);
    // Starts a minor tab in the current major tab. `beimAufschlagen` runs whenever it is turned
    // to; with `seitenDesVorigen` it shows the pages of the minor tab before it (pages shared
    // by several tabs that are told by `beimAufschlagen` what to show).
    void NeuerUnterreiter(const QString& text, std::function<void()> beimAufschlagen = {},
                          bool seitenDesVorigen = false);
    // Adds a page to the current tab; `gruppe` (0: none) lets SetzeGruppeAktiv reach it. The
    // page's help requests go to the help window.
    void FuegeSeiteHinzu(EINSTELLUNGSSEITE* seite, int gruppe = 0);
    // Makes the pages of a group usable or read-only.
    void SetzeGruppeAktiv(int gruppe, bool aktiv);

    // Shows the notebook modally at its stored place; when it closes the pages have stored their
    // values and the place is stored (not after "Abbrechen"). False when it was cancelled.
    bool Zeige();

    // Turning pages, as the tabs and arrows do.
    void SchlageAuf(int reiter, int unterreiter = 0, int seite = 0);
    QString StatusText() const;
    QTabWidget* Reiter() const { return reiter; }
    const std::vector<EINSTELLUNGSSEITE*>& Seiten() const { return seiten; }

    void done(int ergebnis) override;

private:
    struct UNTERREITER {
        std::vector<int> seiten; // indices in the major tab's stack
        std::function<void()> beimAufschlagen;
    };
    struct HAUPTREITER {
        QTabBar* unterreiter = nullptr;
        QStackedWidget* stapel = nullptr;
        QLabel* status = nullptr;
        QToolButton* zurueck = nullptr;
        QToolButton* vor = nullptr;
        std::vector<UNTERREITER> unter;
        int aktuellerUnter = 0;
        int aktuelleSeite = 0;
    };

    HAUPTREITER& Aktuell() { return hauptreiter.back(); }
    void Zeige(HAUPTREITER& haupt, int unter, int seite);

    QTabWidget* reiter;
    std::vector<HAUPTREITER> hauptreiter;
    std::vector<EINSTELLUNGSSEITE*> seiten;
    std::vector<std::pair<int, EINSTELLUNGSSEITE*>> gruppen;
    std::map<int, bool> gruppeAktiv;
    const char* const positionSchluessel;
    const NOTIZBUCHABBRUCH abbruch;
    bool gespeichert = false;
};
