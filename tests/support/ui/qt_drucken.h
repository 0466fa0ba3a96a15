/*
 * These overloads make gtest print failing QString and QStringList values as quoted text, one
 * quoted entry per list element.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable Qt strings in test failures.
inline void PrintTo(const QString& text, std::ostream* aus) {
    *aus << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& liste, std::ostream* aus) {
    *aus << '{';
    for (const QString& text : liste) *aus << " \"" << text.toStdString() << '"';
    *aus << " }";
}
