#include "platform/ui/einstellungsseite.h"

#include "platform/hilfe.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

EINSTELLUNGSSEITE::EINSTELLUNGSSEITE(QWidget* eltern, int hilfePanel)
    : QWidget(eltern), inhalt(new QWidget(this)), widerrufen(new QPushButton("&Widerrufen", this)),
      standard(new QPushButton("&Standard", this)), hilfe(new QPushButton("&Hilfe", this)) {
    for (QPushButton* knopf : {widerrufen, standard, hilfe}) knopf->setAutoDefault(false);
    hilfe->setEnabled(HilfeVorhanden());
    connect(widerrufen, &QPushButton::clicked, this, [this] { Fuelle(); });
    connect(standard, &QPushButton::clicked, this, [this] { FuelleStandard(); });
    connect(hilfe, &QPushButton::clicked, this,
            [hilfePanel] { HilfeMsg(HILFEMSG::Panel, hilfePanel); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(widerrufen);
    knoepfe->addWidget(standard);
    knoepfe->addStretch();
    knoepfe->addWidget(hilfe);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inhalt, 1);
    layout->addLayout(knoepfe);
}

void EINSTELLUNGSSEITE::SetzeAktiv(bool an) {
    aktiv = an;
    inhalt->setEnabled(an);
    widerrufen->setEnabled(an);
    standard->setEnabled(an);
}
