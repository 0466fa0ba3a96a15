/*
 * Puts the program's clipboard data on the Qt clipboard under one private MIME type. Lege, Hole
 * and HatDaten each wrap their work in ImFensterThread. That helper runs the work directly on the
 * application's thread, or when no application exists. From any other thread it queues the work
 * there and blocks until it has run. When the application is not a GUI one, Ablage yields no
 * clipboard, and every method then reports false or nothing.
 */
#include "platform/ui/qt_zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>

namespace {

// The clipboard belongs to the window thread; a worker's request runs there and waits.
template <class FUNKTION> auto ImFensterThread(FUNKTION funktion) {
    using ERGEBNIS = decltype(funktion());
    auto* app = QGuiApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) return funktion();
    // ERGEBNIS must be default-constructible; the value written on the window thread is read here
    // only after the blocking call has returned.
    ERGEBNIS ergebnis{};
    // Waiting is required because the lambda captures ergebnis and funktion by reference; the
    // same-thread case is handled above because a blocking queued call into the caller's own
    // thread would deadlock.
    QMetaObject::invokeMethod(
        app, [&] { ergebnis = funktion(); }, Qt::BlockingQueuedConnection);
    return ergebnis;
}

QClipboard* Ablage() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

} // namespace

const char* const QT_ZWISCHENABLAGE::mimeTyp = "application/x-melvora-clipboard";

bool QT_ZWISCHENABLAGE::Lege(const std::string& daten) {
    return ImFensterThread([&] {
        QClipboard* ablage = Ablage();
        if (!ablage) return false;
        // setMimeData takes ownership of this object, and the clipboard then holds only this one
        // format.
        auto* mime = new QMimeData;
        mime->setData(mimeTyp, QByteArray(daten.data(), static_cast<qsizetype>(daten.size())));
        ablage->setMimeData(mime);
        return true;
    });
}

std::optional<std::string> QT_ZWISCHENABLAGE::Hole() {
    return ImFensterThread([&]() -> std::optional<std::string> {
        QClipboard* ablage = Ablage();
        const QMimeData* mime = ablage ? ablage->mimeData() : nullptr;
        // Contents in any other format, such as plain text copied elsewhere, count as no data.
        if (!mime || !mime->hasFormat(mimeTyp)) return std::nullopt;
        return mime->data(mimeTyp).toStdString();
    });
}

bool QT_ZWISCHENABLAGE::HatDaten() {
    return ImFensterThread([&] {
        QClipboard* ablage = Ablage();
        const QMimeData* mime = ablage ? ablage->mimeData() : nullptr;
        return mime && mime->hasFormat(mimeTyp);
    });
}
