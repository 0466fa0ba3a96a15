/*
 * Drives the Qt file dialog behind QT_DATEIWAHL by catching it as the next dialog shown and acting
 * inside it. The tests cover the filter's case handling, the title and button text, cancelling,
 * and the proposed name and added ending when saving. The fixture fills a temporary folder with
 * four empty files, three of them ending in .mvf in different case. Gezeigt reads back what the
 * dialog's list view shows.
 */
#include "platform/ui/qt_dateiwahl.h"
#include "tests/support/ui/modal.h"
#include "tests/support/ui/qt_drucken.h"
#include "tests/support/ui/tippen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DateiWahlTest : public ::testing::Test {
protected:
    DateiWahlTest() {
        for (const char* name : {"lied.mvf", "SONATE.MVF", "Walzer.Mvf", "notiz.txt"}) {
            QFile datei(ordner.filePath(name));
            // Opening for writing creates the file empty; it is closed when datei leaves scope.
            datei.open(QIODevice::WriteOnly);
        }
    }
    // The names the dialog lists in its folder, once it has read it.
    static QStringList Gezeigt(QFileDialog* dialog) {
        auto* liste = dialog->findChild<QAbstractItemView*>("listView");
        QStringList namen;
        // The dialog reads the folder in the background, so the list is polled every 20 ms for up
        // to 100 tries, about two seconds, until it holds rows.
        for (int versuch = 0; versuch < 100 && namen.isEmpty(); ++versuch) {
            QTest::qWait(20);
            QModelIndex wurzel = liste->rootIndex();
            for (int i = 0; i < liste->model()->rowCount(wurzel); ++i)
                namen << liste->model()->index(i, 0, wurzel).data().toString();
        }
        // Sorted so the comparison does not depend on the dialog's order.
        namen.sort();
        return namen;
    }
    QTemporaryDir ordner;
};

TEST_F(DateiWahlTest, FilterFindetJedeSchreibweiseUndOkHeisstOk) {
    QStringList gezeigt;
    QString titel, ok;
    ImNaechstenDialog<QFileDialog>([&](QFileDialog* dialog) {
        gezeigt = Gezeigt(dialog);
        titel = dialog->windowTitle();
        ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->text();
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("Walzer.Mvf");
        static_cast<QDialog*>(dialog)->accept();
    });
    QT_DATEIWAHL wahl;
    auto datei = wahl.Waehle(nullptr, DATEIWAHL::ART::Oeffnen, "Laden", "*.MVF",
                             ordner.filePath("*.MVF").toStdString());
    // The filter *.MVF matches all three case spellings and leaves notiz.txt out.
    EXPECT_EQ(gezeigt, (QStringList{"SONATE.MVF", "Walzer.Mvf", "lied.mvf"}));
    EXPECT_EQ(titel, "Laden");
    EXPECT_EQ(ok, "OK");
    ASSERT_TRUE(datei);
    EXPECT_EQ(*datei, ordner.filePath("Walzer.Mvf").toStdString());
}

TEST_F(DateiWahlTest, AbbruchGibtNichts) {
    ImNaechstenDialog<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    QT_DATEIWAHL wahl;
    EXPECT_FALSE(wahl.Waehle(nullptr, DATEIWAHL::ART::Oeffnen, "Laden", "*.MVF",
                             ordner.path().toStdString()));
}

TEST_F(DateiWahlTest, SichernSchlaegtDenNamenVorUndHaengtDieEndungAn) {
    QString vorschlag;
    ImNaechstenDialog<QFileDialog>([&](QFileDialog* dialog) {
        vorschlag = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        auto* feld = dialog->findChild<QLineEdit*>("fileNameEdit");
        QApplication::setActiveWindow(dialog);
        feld->setFocus(); // typing happens in the focused field
        EXPECT_TRUE(feld->hasFocus());
        Ueberschreibe(feld, "neu");
        static_cast<QDialog*>(dialog)->accept();
    });
    QT_DATEIWAHL wahl;
    auto datei = wahl.Waehle(nullptr, DATEIWAHL::ART::SichernAls, "Sichern Als", "*.MVF",
                             ordner.filePath("lied.mvf").toStdString());
    EXPECT_EQ(vorschlag, "lied.mvf");
    ASSERT_TRUE(datei);
    // The typed name neu gets the filter's ending .MVF appended and keeps the folder of the
    // proposed path.
    EXPECT_EQ(*datei, ordner.filePath("neu.MVF").toStdString());
}

} // namespace
