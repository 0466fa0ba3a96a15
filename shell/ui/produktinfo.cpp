/*
 * Shows the program's about box and supplies its icon. The constructor stacks the icon, the name,
 * a one-line description and a version label, then fixes the dialog at its laid-out size. Pressing
 * D replaces the version label's text with the build stamp and resizes the dialog around its old
 * centre. `ProgrammSymbol` gathers the three icon sizes from resources.
 */
#include "shell/ui/produktinfo.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace {

QString Erstellungszeit() {
    // `__DATE__` pads a one-digit day with an extra space. `simplified()` collapses it so the text
    // matches "MMM d yyyy". The C locale parses the English month abbreviations whatever the
    // user's locale is.
    QDate datum = QLocale::c().toDate(QString(__DATE__).simplified(), "MMM d yyyy");
    return QString("Version %1, erstellt am %2 um %3 Uhr")
        .arg(MELV_VERSION, datum.toString("dd.MM.yyyy"), QString(__TIME__));
}

} // namespace

PRODUKTINFO::PRODUKTINFO(QWidget* eltern)
    : QDialog(eltern), version(new QLabel(QString("Version %1").arg(MELV_VERSION), this)) {
    setWindowTitle("Produktinformation");
    auto* symbol = new QLabel(this);
    symbol->setPixmap(QPixmap(":/icons/melvora_64.png"));
    symbol->setAlignment(Qt::AlignCenter);
    auto* name = new QLabel("Melvora", this);
    QFont gross = name->font();
    gross.setPointSizeF(gross.pointSizeF() * 2);
    gross.setBold(true);
    name->setFont(gross);
    name->setAlignment(Qt::AlignCenter);
    auto* art = new QLabel("Notensatz und MIDI für Linux", this);
    art->setAlignment(Qt::AlignCenter);
    version->setAlignment(Qt::AlignCenter);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    knoepfe->setCenterButtons(true);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 20, 30, 16);
    layout->addWidget(symbol);
    layout->addWidget(name);
    layout->addWidget(art);
    layout->addSpacing(8);
    layout->addWidget(version);
    layout->addSpacing(12);
    layout->addWidget(knoepfe);
    // A fixed size equal to the layout's hint keeps the box from being resized.
    setFixedSize(sizeHint());
}

QString PRODUKTINFO::VersionsZeile() const {
    return version->text();
}

void PRODUKTINFO::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_D) {
        // The centre is taken before the resize. Once the longer text grows the dialog, moving it
        // by the new rect's centre puts it back in the same place.
        QPoint mitte = geometry().center();
        version->setText(Erstellungszeit());
        setFixedSize(sizeHint());
        move(mitte - rect().center());
        return;
    }
    // Any other key goes to QDialog, so Enter and Escape still close the box.
    QDialog::keyPressEvent(ereignis);
}

QIcon ProgrammSymbol() {
    QIcon symbol;
    // Each file is registered with its own size, so Qt can choose the nearest one for each use.
    for (int groesse : {16, 32, 64})
        symbol.addFile(QString(":/icons/melvora_%1.png").arg(groesse), QSize(groesse, groesse));
    return symbol;
}

void ZeigeProduktinfo(QWidget* eltern) {
    PRODUKTINFO info(eltern);
    info.exec();
}
