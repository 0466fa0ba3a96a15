/*
 * Builds the frame of a settings page: an area for the subclass's controls sits above a button row
 * whose clicks call the page's virtual methods or emit its help request.
 */
#include "platform/ui/einstellungsseite.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

EINSTELLUNGSSEITE::EINSTELLUNGSSEITE(int hilfePanel, QWidget* eltern)
    : QWidget(eltern), hilfePanel(hilfePanel), inhalt(new QWidget(this)) {
    widerrufen = NeuerKnopf("&Widerrufen", "widerrufen");
    standard = NeuerKnopf("&Standard", "standard");
    QPushButton* hilfe = NeuerKnopf("&Hilfe", "hilfe");
    connect(widerrufen, &QPushButton::clicked, this, [this] { Widerrufen(); });
    connect(standard, &QPushButton::clicked, this, [this] { Standard(); });
    // Emits the panel given to the constructor, so the owner decides how the help is shown.
    connect(hilfe, &QPushButton::clicked, this,
            [this] { emit HilfeAngefordert(this->hilfePanel); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(widerrufen);
    knoepfe->addWidget(standard);
    knoepfe->addWidget(hilfe);
    // The stretch keeps the three buttons at the left edge.
    knoepfe->addStretch();
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(inhalt);
    // This stretch pushes the button row to the bottom of the page.
    spalte->addStretch();
    spalte->addLayout(knoepfe);
}

// The help button is never touched here, so help stays reachable on a read-only page.
void EINSTELLUNGSSEITE::SetzeBedienbar(bool an) {
    inhalt->setEnabled(an);
    widerrufen->setEnabled(an);
    standard->setEnabled(an);
}

QPushButton* EINSTELLUNGSSEITE::NeuerKnopf(const QString& text, const char* name) {
    auto* knopf = new QPushButton(text, this);
    knopf->setObjectName(name);
    // Enter in a field of the page belongs to the notebook, not to these buttons.
    knopf->setAutoDefault(false);
    return knopf;
}
