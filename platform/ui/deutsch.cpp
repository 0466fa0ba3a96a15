/*
 * Makes German the default locale and installs Qt's own German translation only when its file can
 * be loaded.
 */
#include "platform/ui/deutsch.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void SetzeDeutsch(QApplication& anwendung) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* uebersetzung = new QTranslator(&anwendung);
    if (uebersetzung->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        anwendung.installTranslator(uebersetzung);
}
