/*
 * Test fixture that writes default MusicTeX and RTMidi records to the profile before any window
 * exists, so the main window finds the profile set up and shows no first-start message. The window
 * itself is built and shown on the first call to Fenster. Partitur and Baum go through Fenster, so
 * calling either one also creates the window. Baue fills score and tree together, and BaumText
 * reads the tree back as a flat list for comparison.
 */
#pragma once

#include "model/mvf.h"
#include "settings/inirecords.h"
#include "shell/ui/baum.h"
#include "shell/ui/hauptfenster.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/ui/qt_drucken.h"

#include <QTest>

#include <cstring>
#include <memory>

// A main window on a profile that has been set up (no first-start message), shown offscreen.
class FENSTER_TEST : public PROFIL_TEST {
protected:
    // These records are written in the constructor, before any test body can call Fenster.
    // ErsterStartTest, which lacks them, gets message 605 and the options notebook instead.
    FENSTER_TEST() {
        SchreibeIniMusicTeX(nullptr, StandardMusicTeX());
        SchreibeIniRTMidi(nullptr, StandardRTMidi());
    }

    HAUPTFENSTER& Fenster() {
        // The window is built once per test, and later calls return the same object. Resetting
        // `fenster` makes the next call build a new window.
        if (!fenster) {
            fenster = std::make_unique<HAUPTFENSTER>();
            fenster->show();
            // EXPECT rather than ASSERT, because this function returns a reference: a window that
            // is never exposed fails the test but still returns a usable window.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
            fenster->activateWindow();
        }
        return *fenster;
    }
    MVF& Partitur() { return Fenster().Partitur(); }
    PARTITURBAUM* Baum() { return Fenster().Baum(); }

    // Movements with the given numbers of voices, named "Satz 1", "Stimme 1.1", ...
    void Baue(std::vector<int> stimmen) {
        // HoleSatz(s) and HoleStimme(s, v) assume that the score had no movements before. For
        // example, Baue({2}) makes BaumText give "Satz 1", "  Stimme 1.1", "  Stimme 1.2".
        for (size_t s = 0; s < stimmen.size(); ++s) {
            Partitur().NeuerSatz(nullptr, 255);
            std::strcpy(Partitur().HoleSatz(s)->titel, ("Satz " + std::to_string(s + 1)).c_str());
            // Each name is written both into the score record and into the tree entry. A
            // BAUMRECORD with one index addresses a movement; one with two indices addresses a
            // voice.
            Baum()->SetzeName(BAUMRECORD{uint8_t(s)}, QString("Satz %1").arg(s + 1));
            for (int v = 0; v < stimmen[s]; ++v) {
                Partitur().NeueStimme(nullptr, s, 255);
                QString name = QString("Stimme %1.%2").arg(s + 1).arg(v + 1);
                std::strcpy(Partitur().HoleStimme(s, v)->name, name.toUtf8().constData());
                Baum()->SetzeName(BAUMRECORD{uint8_t(s), uint8_t(v)}, name);
            }
        }
        // The built score counts as unchanged, so a later command does not first ask about unsaved
        // changes.
        Partitur().LoescheVeraendert();
    }

    // The tree's texts in order, voices indented by two blanks.
    QStringList BaumText() {
        QStringList text;
        QTreeWidget* ansicht = Baum()->Ansicht();
        // Only two levels are read: top-level movements and their direct voice children.
        for (int s = 0; s < ansicht->topLevelItemCount(); ++s) {
            text << ansicht->topLevelItem(s)->text(0);
            for (int v = 0; v < ansicht->topLevelItem(s)->childCount(); ++v)
                text << "  " + ansicht->topLevelItem(s)->child(v)->text(0);
        }
        return text;
    }

    std::unique_ptr<HAUPTFENSTER> fenster;
};
