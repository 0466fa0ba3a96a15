#pragma once

#include <QApplication>

// The wait pointer over every window of the program for as long as the object lives.
class WARTEZEIGER {
public:
    WARTEZEIGER() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WARTEZEIGER() { QApplication::restoreOverrideCursor(); }
    WARTEZEIGER(const WARTEZEIGER&) = delete;
    WARTEZEIGER& operator=(const WARTEZEIGER&) = delete;
};
