/*
 * Asks for the folder of the profile file in a modal dialog that ends only once that folder
 * exists. Pfad() is the field's text trimmed and cleaned. The overridden done() runs for every way
 * of closing, ignores the result it is given, checks that path, and then either accepts or keeps
 * the dialog open. FragePfad therefore always returns a value, never nullopt.
 */
#include "settings/ui/inipfad_dlg.h"

#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "platform/pfade.h"
#include "platform/ui/qt_fenster.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int hilfePanel = 18;
}

INIPFADDIALOG::INIPFADDIALOG(QWidget* eltern, const QString& vorschlag)
    : QDialog(eltern), feld(new QLineEdit(vorschlag, this)) {
    setWindowTitle("INI-Datei");
    feld->setMaxLength(259);
    feld->setMinimumWidth(320);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    auto* hilfe = knoepfe->addButton("Hilfe", QDialogButtonBox::HelpRole);
    hilfe->setEnabled(HilfeVorhanden());
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(hilfe, &QPushButton::clicked, this, [] { HilfeMsg(HILFEMSG::Panel, hilfePanel); });
    auto* layout = new QFormLayout(this);
    layout->addRow("Pfad der INI-Datei:", feld);
    layout->addRow(knoepfe);
}

QString INIPFADDIALOG::Pfad() const {
    // Example: "  /home/u/melv/ " gives "/home/u/melv", and "a//b" gives "a/b"; an empty field
    // stays empty.
    return QDir::cleanPath(feld->text().trimmed());
}

// The folder must exist before the profile can be made in it; the dialog stays until it does.
// Only the program's own proposal is made when missing, as an installation would have done.
void INIPFADDIALOG::done(int) {
    if (Pfad() == QString::fromStdString(HeimPfad() + "/melv"))
        ErstelleOrdner(HeimPfad() + "/melv");
    // The empty check is needed because QDir of an empty path is the current folder, which exists.
    if (Pfad().isEmpty() || !QDir(Pfad()).exists()) {
        Meldung(::AlsFenster(this), 4401, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return;
    }
    QDialog::done(QDialog::Accepted);
}

std::optional<std::string> QT_INIPFADFRAGE::FragePfad(FENSTER besitzer,
                                                      const std::string& vorschlag) {
    INIPFADDIALOG dialog(AlsWidget(besitzer), QString::fromStdString(vorschlag));
    dialog.exec();
    return dialog.Pfad().toStdString();
}
