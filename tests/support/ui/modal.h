#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `handlung` on the next modal dialog of type T as soon as it is shown (dialogs run their
// own event loop, so the test acts from inside it).
template <class T> void ImNaechstenDialog(std::function<void(T*)> handlung, int versuche = 200) {
    QTimer::singleShot(5, [handlung, versuche] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            handlung(dialog);
        } else if (versuche > 0) {
            ImNaechstenDialog<T>(handlung, versuche - 1);
        }
    });
}
