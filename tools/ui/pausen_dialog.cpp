/*
 * Shows the allowed-values page in its rests mode between Ok and Abbruch, at a fixed size, and
 * passes the page's help requests on.
 */
#include "tools/ui/pausen_dialog.h"

#include "tools/ui/notenwerte_seite.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

PAUSEN_DIALOG::PAUSEN_DIALOG(MIDIIMPORT& werte, QWidget* besitzer)
    : QDialog(besitzer), seite(new NOTENWERTE_SEITE(werte, NOTENWERTE_SEITE::ART::Pausen, this)) {
    setWindowTitle("Pausen ausrechnen");
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton("&Ok", QDialogButtonBox::AcceptRole)->setDefault(true);
    knoepfe->addButton("&Abbruch", QDialogButtonBox::RejectRole);
    // Only Ok writes the boxes into the record; Abbruch leaves it as it was, since the page writes
    // nothing before Speichern.
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        seite->Speichern();
        accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(seite, &NOTENWERTE_SEITE::HilfeAngefordert, this, &PAUSEN_DIALOG::HilfeAngefordert);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(seite);
    spalte->addWidget(knoepfe);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
}
