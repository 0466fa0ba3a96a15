/*
 * Builds the settings page for the staff systems of a SYSTEME record and keeps its controls in
 * step with that record. The constructor lays out the general part above one row for each possible
 * system: the name check box, the indent, the count of systems and the music size. It then fills
 * every control from the record through Widerrufen. Fuelle loads any record into the controls,
 * Speichern writes them back into the bound record, and Standard loads the defaults. The count of
 * systems decides which system rows are enabled, and the chosen music size sets the minimum of
 * every system size.
 */
#include "typeset/ui/systemeseite.h"

#include "typeset/ui/zahlfeld.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Help panel that this page hands to EINSTELLUNGSSEITE.
constexpr int HILFE_PANEL = 13;

// Right-aligned spin box of fixed size with the range von to bis; the object name identifies the
// control.
QSpinBox* NeuesDrehfeld(QWidget* eltern, const QString& name, int von, int bis) {
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(name);
    feld->setRange(von, bis);
    feld->setAlignment(Qt::AlignRight);
    feld->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return feld;
}

} // namespace

SYSTEMESEITE::SYSTEMESEITE(SYSTEME& systeme, ANZAHLEINGABE eingabe, QWidget* eltern)
    : EINSTELLUNGSSEITE(HILFE_PANEL, eltern), systeme(systeme) {
    auto* spalte = new QVBoxLayout(Inhalt());
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addLayout(BaueAllgemeines(eingabe));
    // A gap one text line high separates the general part from the system rows.
    spalte->addSpacing(fontMetrics().height());
    spalte->addLayout(BaueSystemZeilen());
    // Must come after both layouts are built, because Fuelle touches every control, including the
    // system rows.
    Widerrufen();
}

QGridLayout* SYSTEMESEITE::BaueAllgemeines(ANZAHLEINGABE eingabe) {
    auto* raster = new QGridLayout;
    // Column 2, which holds the unit label and the end of the size buttons, takes the extra width,
    // so the labels and fields keep their natural width.
    raster->setColumnStretch(2, 1);
    namenDrucken = new QCheckBox("Instrumentname drucken", Inhalt());
    namenDrucken->setObjectName("namenDrucken");
    raster->addWidget(namenDrucken, 0, 0, 1, 3);

    einrueckung = NeuesDrehfeld(Inhalt(), "einrueckung", 0, MAX_EINRUECKUNG);
    raster->addWidget(new QLabel(QString::fromUtf8("Einrückung der 1. Notenzeile:"), Inhalt()), 1,
                      0);
    raster->addWidget(einrueckung, 1, 1);
    raster->addWidget(new QLabel("mm", Inhalt()), 1, 2);

    raster->addWidget(new QLabel("Anzahl der Notensysteme:", Inhalt()), 2, 0);
    raster->addWidget(NeueAnzahl(eingabe), 2, 1);

    // The group is not a widget, so it is parented to the page. Button ids 0 to 3 are the indexes
    // that GroesseKnopf and KnopfGroesse convert to and from the stored size.
    groesse = new QButtonGroup(this);
    auto* knopfZeile = new QHBoxLayout;
    const char* const knoepfe[] = {"16pt", "20pt", "24pt", "28.8pt"};
    for (int i = 0; i < 4; ++i) {
        auto* knopf = new QRadioButton(knoepfe[i], Inhalt());
        groesse->addButton(knopf, i);
        knopfZeile->addWidget(knopf);
    }
    knopfZeile->addStretch();
    // idToggled fires for the button that goes off and for the one that goes on, so the limits are
    // recomputed once, for the new size.
    connect(groesse, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an) BegrenzeSystemGroessen();
    });
    raster->addWidget(new QLabel(QString::fromUtf8("Größe:"), Inhalt()), 3, 0);
    raster->addLayout(knopfZeile, 3, 1, 1, 2);
    return raster;
}

QWidget* SYSTEMESEITE::NeueAnzahl(ANZAHLEINGABE eingabe) {
    // Only one of anzahlDrehfeld and anzahlFeld is created; the other stays nullptr, and
    // HoleAnzahl and ZeigeAnzahl pick the control that is not null.
    if (eingabe == ANZAHLEINGABE::Drehfeld) {
        anzahlDrehfeld = NeuesDrehfeld(Inhalt(), "anzahlSysteme", 1, MAX_SYSTEME);
        connect(anzahlDrehfeld, &QSpinBox::valueChanged, this, [this] { SchalteSystemZeilen(); });
        return anzahlDrehfeld;
    }
    anzahlFeld = new QLineEdit(Inhalt());
    anzahlFeld->setObjectName("anzahlSysteme");
    // At most two characters, and the validator admits only digits, though the text may still be
    // empty; HoleAnzahl clamps whatever it reads.
    anzahlFeld->setMaxLength(2);
    anzahlFeld->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), anzahlFeld));
    anzahlFeld->setAlignment(Qt::AlignRight);
    anzahlFeld->setFixedWidth(FeldBreite(anzahlFeld, 3));
    // textEdited fires only on user edits, not on setText, so the corrections in AnzahlGetippt and
    // ZeigeAnzahl do not call back into this slot.
    connect(anzahlFeld, &QLineEdit::textEdited, this, &SYSTEMESEITE::AnzahlGetippt);
    return anzahlFeld;
}

QGridLayout* SYSTEMESEITE::BaueSystemZeilen() {
    auto* raster = new QGridLayout;
    // Column 3 stays empty and absorbs the extra width, keeping the three used columns at their
    // natural size.
    raster->setColumnStretch(3, 1);
    auto* untersystemKopf = new QLabel("Anzahl der Untersysteme", Inhalt());
    untersystemKopf->setWordWrap(true);
    untersystemKopf->setAlignment(Qt::AlignCenter);
    raster->addWidget(untersystemKopf, 0, 1, Qt::AlignBottom);
    raster->addWidget(new QLabel(QString::fromUtf8("Größe:"), Inhalt()), 0, 2,
                      Qt::AlignBottom | Qt::AlignHCenter);
    // All MAX_SYSTEME rows are built at once; rows beyond the count are disabled by
    // SchalteSystemZeilen, not hidden.
    for (int i = 0; i < MAX_SYSTEME; ++i) {
        systemName[i] = new QLabel(QString("%1. System:").arg(i + 1), Inhalt());
        untersysteme[i] =
            NeuesDrehfeld(Inhalt(), QString("untersysteme%1").arg(i), 1, MAX_UNTERSYSTEME);
        // The starting minimum comes from the default size; BegrenzeSystemGroessen replaces it
        // with the minimum for the size that is actually chosen.
        systemGroesse[i] =
            NeuesDrehfeld(Inhalt(), QString("systemGroesse%1").arg(i),
                          MindestSystemGroesse(StandardSysteme().groesse), MAX_SYSTEMGROESSE);
        systemGroesse[i]->setSuffix(" %");
        raster->addWidget(systemName[i], i + 1, 0);
        raster->addWidget(untersysteme[i], i + 1, 1, Qt::AlignHCenter);
        raster->addWidget(systemGroesse[i], i + 1, 2, Qt::AlignHCenter);
    }
    return raster;
}

// Order matters: the size button is checked and the minimums are set before the system sizes are
// assigned, because a QSpinBox raises a value below its minimum. BegrenzeSystemGroessen is also
// called directly, because checking a button that is already checked emits no idToggled.
void SYSTEMESEITE::Fuelle(const SYSTEME& werte) {
    namenDrucken->setChecked(werte.namenDrucken != 0);
    einrueckung->setValue(werte.einrueckung);
    // The stored count is clamped before it is shown, so the controls never show a count outside
    // what BegrenzeSystemAnzahl allows.
    ZeigeAnzahl(BegrenzeSystemAnzahl(werte.anzahlSysteme));
    groesse->button(GroesseKnopf(werte.groesse))->setChecked(true);
    BegrenzeSystemGroessen();
    for (int i = 0; i < MAX_SYSTEME; ++i) {
        untersysteme[i]->setValue(werte.untersysteme[i]);
        systemGroesse[i]->setValue(werte.systemGroesse[i]);
    }
    // Called explicitly, because setText on the line field emits no textEdited, and setting a spin
    // box to its current value emits no valueChanged.
    SchalteSystemZeilen();
}

// The count is read once and written back to the control, so a typed count that was clamped shows
// the value that is actually stored.
void SYSTEMESEITE::Speichern() {
    const int anzahl = HoleAnzahl();
    ZeigeAnzahl(anzahl);
    systeme.namenDrucken = namenDrucken->isChecked();
    systeme.einrueckung = einrueckung->value();
    systeme.anzahlSysteme = anzahl;
    systeme.groesse = KnopfGroesse(groesse->checkedId());
    for (int i = 0; i < MAX_SYSTEME; ++i) {
        systeme.untersysteme[i] = untersysteme[i]->value();
        systeme.systemGroesse[i] = systemGroesse[i]->value();
    }
}

void SYSTEMESEITE::Widerrufen() {
    Fuelle(systeme);
}

void SYSTEMESEITE::Standard() {
    Fuelle(StandardSysteme());
}

// The spin box already keeps its value between 1 and MAX_SYSTEME; the line field's text is parsed
// by LeseGanzzahl and then clamped.
int SYSTEMESEITE::HoleAnzahl() const {
    if (anzahlDrehfeld) return anzahlDrehfeld->value();
    return BegrenzeSystemAnzahl(LeseGanzzahl(anzahlFeld->text().toStdString()));
}

void SYSTEMESEITE::ZeigeAnzahl(int anzahl) {
    if (anzahlDrehfeld)
        anzahlDrehfeld->setValue(anzahl);
    else
        anzahlFeld->setText(QString::number(anzahl));
}

// The corrected text is set only when it differs from what was typed, so an entry that was
// accepted is left as it is.
void SYSTEMESEITE::AnzahlGetippt(const QString& text) {
    const QString korrigiert = QString::fromStdString(KorrigiereSystemAnzahl(text.toStdString()));
    if (korrigiert != text) anzahlFeld->setText(korrigiert);
    SchalteSystemZeilen();
}

// Each row i is switched by SystemEinstellbar(i, anzahl) for the current count, whichever control
// holds that count.
void SYSTEMESEITE::SchalteSystemZeilen() {
    const int anzahl = HoleAnzahl();
    for (int i = 0; i < MAX_SYSTEME; ++i) {
        const bool an = SystemEinstellbar(i, anzahl);
        systemName[i]->setEnabled(an);
        untersysteme[i]->setEnabled(an);
        systemGroesse[i]->setEnabled(an);
    }
}

// The minimum applies to every row, disabled or not, and any row value below it is raised to it.
void SYSTEMESEITE::BegrenzeSystemGroessen() {
    const int mindestens = MindestSystemGroesse(KnopfGroesse(groesse->checkedId()));
    for (QSpinBox* feld : systemGroesse) feld->setMinimum(mindestens);
}
