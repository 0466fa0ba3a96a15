/*
 * Lays out labels in a margin-free row with stretches only between them, so the first and last
 * labels sit at the edges under the slider's ends.
 */
#include "midi/ui/skala.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

QWidget* Skala(QWidget* eltern, std::initializer_list<const char*> texte) {
    auto* skala = new QWidget(eltern);
    auto* zeile = new QHBoxLayout(skala);
    zeile->setContentsMargins(0, 0, 0, 0);
    int i = 0;
    for (const char* text : texte) {
        if (i++) zeile->addStretch();
        zeile->addWidget(new QLabel(text, skala));
    }
    return skala;
}
