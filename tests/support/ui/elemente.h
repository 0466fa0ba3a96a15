#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>

// Finds a window's control by its object name; a missing control fails the test.
template <class T> T* Element(const QWidget& fenster, const QString& name) {
    T* element = fenster.findChild<T*>(name);
    EXPECT_NE(element, nullptr) << name.toStdString();
    return element;
}

// Finds a button by the text it shows.
template <class T> T* KnopfMitText(const QWidget& fenster, const QString& text) {
    for (T* knopf : fenster.findChildren<T*>())
        if (knopf->text() == text) return knopf;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}
