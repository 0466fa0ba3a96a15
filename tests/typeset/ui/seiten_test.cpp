// What the three pages share: read-only while their settings come from elsewhere, and help.

#include "tests/support/ui/elemente.h"
#include "typeset/ui/layoutseite.h"
#include "typeset/ui/musictexseite.h"
#include "typeset/ui/systemeseite.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

// The records the pages edit; with two systems planned, only the controls of systems 0 and 1 may
// be usable on the systems page.
struct AKTEN {
    LAYOUT layout = StandardLayout();
    NOTENABSTAND abstand = StandardNotenAbstand();
    SYSTEME systeme = [] {
        SYSTEME s = StandardSysteme();
        s.anzahlSysteme = 2;
        return s;
    }();
};

// name labels the trace, hilfePanel is the panel the help button must request, erzeuge builds the
// page, and enable calls the page's own enable function on the concrete type.
struct SEITENART {
    const char* name;
    int hilfePanel;
    std::function<std::unique_ptr<EINSTELLUNGSSEITE>(AKTEN&)> erzeuge;
    std::function<void(EINSTELLUNGSSEITE*, bool)> enable;
};

// The systems page appears twice, once per number-entry variant; both ask for panel 13.
const SEITENART SEITEN[] = {
    {"MusiXTeX", 11, [](AKTEN& a) { return std::make_unique<MUSICTEXSEITE>(a.layout, a.abstand); },
     [](EINSTELLUNGSSEITE* s, bool an) { EnableMusicTeXDlg(static_cast<MUSICTEXSEITE*>(s), an); }},
    {"Seitenlayout", 12, [](AKTEN& a) { return std::make_unique<LAYOUTSEITE>(a.layout); },
     [](EINSTELLUNGSSEITE* s, bool an) { EnableLayoutDlg(static_cast<LAYOUTSEITE*>(s), an); }},
    {"Notensysteme", 13, [](AKTEN& a) { return std::make_unique<SYSTEMESEITE>(a.systeme); },
     [](EINSTELLUNGSSEITE* s, bool an) { EnableSystemeDlg(static_cast<SYSTEMESEITE*>(s), an); }},
    {"Notensysteme (Zahlenfeld)", 13,
     [](AKTEN& a) { return std::make_unique<SYSTEMESEITE>(a.systeme, ANZAHLEINGABE::Zahlenfeld); },
     [](EINSTELLUNGSSEITE* s, bool an) { EnableSystemeDlg(static_cast<SYSTEMESEITE*>(s), an); }},
};

// Every control the user could change something with (the entry fields inside spin buttons and
// lists follow their owner).
QList<QWidget*> Bedienelemente(const QWidget& seite) {
    QList<QWidget*> elemente;
    for (auto* w : seite.findChildren<QAbstractButton*>()) elemente << w;
    // Only the direct parent is checked; the line edits inside spin boxes and combo boxes are
    // their children.
    for (auto* w : seite.findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(w->parent()) && !qobject_cast<QComboBox*>(w->parent()))
            elemente << w;
    for (auto* w : seite.findChildren<QComboBox*>()) elemente << w;
    for (auto* w : seite.findChildren<QAbstractSpinBox*>()) elemente << w;
    return elemente;
}

// The help button is found by object name, the same way the tests below find it.
bool IstHilfe(const QWidget* element) {
    return element->objectName() == "hilfe";
}

TEST(Seiten, DisabledPageLeavesOnlyHelpUsable) {
    for (const SEITENART& art : SEITEN) {
        SCOPED_TRACE(art.name);
        AKTEN akten;
        auto seite = art.erzeuge(akten);
        art.enable(seite.get(), false);
        const QList<QWidget*> elemente = Bedienelemente(*seite);
        // Guards against an empty find: with no controls the loop below would pass without
        // checking anything.
        EXPECT_GT(elemente.size(), 10);
        for (QWidget* element : elemente)
            EXPECT_EQ(element->isEnabled(), IstHilfe(element))
                << element->metaObject()->className() << " " << element->objectName().toStdString();
        // Also covered by the loop; checked by name so a failure points at these buttons.
        EXPECT_FALSE(Element<QPushButton>(*seite, "widerrufen")->isEnabled());
        EXPECT_FALSE(Element<QPushButton>(*seite, "standard")->isEnabled());
    }
}

TEST(Seiten, EnabledAgainEverythingIsUsableExceptUnplannedSystems) {
    for (const SEITENART& art : SEITEN) {
        SCOPED_TRACE(art.name);
        AKTEN akten;
        auto seite = art.erzeuge(akten);
        art.enable(seite.get(), false);
        // Enabling again must restore the state the record calls for, not enable everything:
        // systems 2 to 5 stay locked.
        art.enable(seite.get(), true);
        for (QWidget* element : Bedienelemente(*seite)) {
            const QString name = element->objectName();
            const bool unbenutztesSystem =
                (name.startsWith("untersysteme") || name.startsWith("systemGroesse")) &&
                name.back().digitValue() >= 2;
            EXPECT_EQ(element->isEnabled(), !unbenutztesSystem) << name.toStdString();
        }
    }
}

TEST(Seiten, HilfeAsksForThePagesHelpPanel) {
    for (const SEITENART& art : SEITEN) {
        SCOPED_TRACE(art.name);
        AKTEN akten;
        auto seite = art.erzeuge(akten);
        QSignalSpy anfragen(seite.get(), &EINSTELLUNGSSEITE::HilfeAngefordert);
        // Help must still work on a disabled page.
        art.enable(seite.get(), false);
        Element<QPushButton>(*seite, "hilfe")->click();
        ASSERT_EQ(anfragen.size(), 1);
        EXPECT_EQ(anfragen.at(0).at(0).toInt(), art.hilfePanel);
    }
}

TEST(Seiten, ButtonsCarryTheirMnemonics) {
    // Shared by all pages here, since this test only reads button texts.
    AKTEN akten;
    for (const SEITENART& art : SEITEN) {
        SCOPED_TRACE(art.name);
        auto seite = art.erzeuge(akten);
        // The & marks the mnemonic letter; the expected text includes it.
        EXPECT_EQ(Element<QPushButton>(*seite, "widerrufen")->text(), "&Widerrufen");
        EXPECT_EQ(Element<QPushButton>(*seite, "standard")->text(), "&Standard");
        EXPECT_EQ(Element<QPushButton>(*seite, "hilfe")->text(), "&Hilfe");
    }
}

} // namespace
