#pragma once

#include "platform/dateiwahl.h"

#include <QFileDialog>

// The window system's file dialog, with the title, the pattern (regardless of case: "*.MVF"
// finds "lied.mvf") and the start given, and the confirming button "OK".
class QT_DATEIWAHL : public DATEIWAHL {
public:
    std::optional<std::string> Waehle(FENSTER besitzer, ART art, const std::string& titel,
                                      const std::string& filter,
                                      const std::string& anfang) override;
};

// The dialog as QT_DATEIWAHL sets it up, for whoever needs one of its own.
void RichteDateiDialogEin(QFileDialog& dialog, DATEIWAHL::ART art, const QString& titel,
                          const QString& filter, const QString& anfang);
