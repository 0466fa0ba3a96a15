/*
 * Shows a modal dialog that edits the auto-texter settings shared by the whole program and, on Ok,
 * writes the choices back and runs the text distribution as a Bearbeiten job over the selection
 * the dialog owns. LiedtextVerteilen builds the dialog, connects its help signal to the caller's
 * callback, runs it modally and returns whether the job finished. The constructor only reads the
 * shared settings record; Ok writes it and points its ausgabe at the selection just for the job's
 * duration.
 */
#include "editors/ui/autotexter_dialog.h"

#include "platform/bearbeit.h"
#include "platform/ui/fokus.h"
#include "platform/ui/qt_fenster.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

// Panel number sent with HilfeAngefordert when the Hilfe button is pressed.
constexpr int hilfeSeite = 68;

// Spacing field limited to 1 … int16_t's maximum, so Ok's cast to int16_t keeps the value; a
// stored value below 1, such as 0, shows as 1.
QSpinBox* AbstandFeld(int wert, QWidget* eltern) {
    auto* feld = new QSpinBox(eltern);
    feld->setRange(1, std::numeric_limits<int16_t>::max());
    feld->setValue(std::max(wert, 1));
    return feld;
}

} // namespace

// Function-local static: created on the first call and kept until the program ends, so every
// dialog reads and writes this one record.
TEXTAUSGABE& AutoTexterEinstellungen() {
    static TEXTAUSGABE einstellungen;
    return einstellungen;
}

AUTOTEXTER_DIALOG::AUTOTEXTER_DIALOG(std::unique_ptr<AUSGABE> auswahl, QWidget* besitzer)
    : QDialog(besitzer), auswahl(std::move(auswahl)) {
    setWindowTitle("Auto-Texter");
    // Nonzero stored flags check the boxes; the spacings come through AbstandFeld's clamping.
    const TEXTAUSGABE& einstellungen = AutoTexterEinstellungen();
    ton = new QCheckBox(this);
    ton->setChecked(einstellungen.autoTextTon != 0);
    ton->setAccessibleName("Ton");
    schlag = new QCheckBox(this);
    schlag->setChecked(einstellungen.autoTextSchlag != 0);
    schlag->setAccessibleName("Schlag");
    tonAbstand = AbstandFeld(einstellungen.tonAbstand, this);
    schlagAbstand = AbstandFeld(einstellungen.schlagAbstand, this);

    auto* rahmen = new QGroupBox("Textverteilung:", this);
    auto* raster = new QGridLayout(rahmen);
    raster->addWidget(new QLabel("Lösche vorhandenen Auto-Liedtext", rahmen), 0, 0, 1, 3);
    raster->addWidget(new QLabel("und setze eine Silbe auf jeden", rahmen), 1, 0, 1, 3);
    raster->addWidget(ton, 2, 0);
    raster->addWidget(tonAbstand, 2, 1);
    raster->addWidget(new QLabel(". Ton", rahmen), 2, 2);
    raster->addWidget(schlag, 3, 0);
    raster->addWidget(schlagAbstand, 3, 1);
    raster->addWidget(new QLabel(". Schlag", rahmen), 3, 2);
    raster->setColumnStretch(2, 1);

    // Accept goes to Ok rather than straight to accept, so the job runs before the dialog ends;
    // reject ends it as Rejected and leaves the settings untouched.
    auto* knoepfe = new QDialogButtonBox(this);
    auto* ok = knoepfe->addButton("&Ok", QDialogButtonBox::AcceptRole);
    knoepfe->addButton("&Abbruch", QDialogButtonBox::RejectRole);
    auto* hilfe = knoepfe->addButton("&Hilfe", QDialogButtonBox::HelpRole);
    ok->setDefault(true);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &AUTOTEXTER_DIALOG::Ok);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] { emit HilfeAngefordert(hilfeSeite); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rahmen);
    layout->addWidget(knoepfe);
}

AUTOTEXTER_DIALOG::~AUTOTEXTER_DIALOG() = default;

// autoTextLoeschen is set to 1 every time, so a run from this dialog clears the existing automatic
// syllables before placing new ones.
void AUTOTEXTER_DIALOG::Ok() {
    TEXTAUSGABE& einstellungen = AutoTexterEinstellungen();
    einstellungen.autoTextLoeschen = 1;
    einstellungen.autoTextTon = ton->isChecked();
    einstellungen.autoTextSchlag = schlag->isChecked();
    einstellungen.tonAbstand = static_cast<int16_t>(tonAbstand->value());
    einstellungen.schlagAbstand = static_cast<int16_t>(schlagAbstand->value());
    einstellungen.ausgabe = auswahl.get();
    // The dialog leaves the screen while the job runs; done then ends exec with the job's result.
    hide();
    Bearbeiten job(bearbeitDialog, iconWerkzeuge, TextThread, &einstellungen);
    const bool fertig = job.bearbeite(AlsFenster(this));
    // The static record must not keep pointing at the selection, which is released on the next
    // line.
    einstellungen.ausgabe = nullptr;
    auswahl.reset();
    done(fertig ? Accepted : Rejected);
}

bool LiedtextVerteilen(std::unique_ptr<AUSGABE> auswahl, QWidget* besitzer,
                       const std::function<void(int)>& hilfe) {
    bool fertig = false;
    {
        // The block ends the dialog's life, and with it the selection's, before focus goes back to
        // the owner.
        AUTOTEXTER_DIALOG dialog(std::move(auswahl), besitzer);
        if (hilfe) QObject::connect(&dialog, &AUTOTEXTER_DIALOG::HilfeAngefordert, hilfe);
        fertig = dialog.exec() == QDialog::Accepted;
    }
    GibFokusZurueck(besitzer);
    return fertig;
}
