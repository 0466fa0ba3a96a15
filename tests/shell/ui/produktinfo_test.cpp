/*
 * Checks that the product info dialog's version line gains the build date and time only on the D
 * key, while other keys such as X leave it unchanged.
 */
#include "shell/ui/produktinfo.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(Produktinfo, TasteDZeigtErstellungsdatumUndZeit) {
    PRODUKTINFO info(nullptr);
    EXPECT_EQ(info.VersionsZeile(), QString("Version ") + MELV_VERSION);
    QTest::keyClick(&info, Qt::Key_X);
    EXPECT_EQ(info.VersionsZeile(), QString("Version ") + MELV_VERSION);
    QTest::keyClick(&info, Qt::Key_D);
    EXPECT_TRUE(info.VersionsZeile().contains(QRegularExpression(
        QString("^Version %1, erstellt am \\d\\d\\.\\d\\d\\.\\d{4} um \\d\\d:\\d\\d:\\d\\d Uhr$")
            .arg(QRegularExpression::escape(MELV_VERSION)))))
        << info.VersionsZeile().toStdString();
}

} // namespace
