/*
 * Checks that QT_ZWISCHENABLAGE stores raw bytes under its own MIME type, ignores text placed by
 * others, and can be filled from a worker thread.
 */
#include "platform/ui/qt_zwischenablage.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

TEST(QtZwischenablage, BytesUnterDemEigenenFormat) {
    QT_ZWISCHENABLAGE ablage;
    QGuiApplication::clipboard()->setText("fremder Text");
    EXPECT_FALSE(ablage.HatDaten());
    EXPECT_FALSE(ablage.Hole());

    // The length argument keeps the embedded zero bytes that a C string would cut off.
    const std::string daten("\x02\0\0\0\0\0\0\0\xff\x00\x7f", 11);
    ASSERT_TRUE(ablage.Lege(daten));
    EXPECT_TRUE(ablage.HatDaten());
    EXPECT_EQ(ablage.Hole(), daten);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    // The bytes must sit unchanged under that exact MIME type.
    EXPECT_EQ(mime->data("application/x-melvora-clipboard"),
              QByteArray(daten.data(), static_cast<qsizetype>(daten.size())));

    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(ablage.HatDaten());
}

TEST(QtZwischenablage, AusEinemArbeitsThread) {
    QT_ZWISCHENABLAGE ablage;
    // Cleared first, so the later Hole can only see what the worker put there.
    QGuiApplication::clipboard()->clear();
    std::atomic<bool> fertig = false;
    bool gelegt = false;
    std::thread arbeiter([&] {
        gelegt = ablage.Lege("vom Arbeiter");
        fertig = true;
    });
    // the window thread keeps handling events while the worker waits for it
    EXPECT_TRUE(QTest::qWaitFor([&] { return fertig.load(); }, 10000));
    arbeiter.join();
    EXPECT_TRUE(gelegt);
    EXPECT_EQ(ablage.Hole(), "vom Arbeiter");
}

} // namespace
