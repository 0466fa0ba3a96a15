/*
 * Builds the settings page for the LaTeX document options and MusiXTeX spacing held in a LAYOUT,
 * plus the separate NOTENABSTAND record. The constructor lays out two blocks in one grid and fills
 * them from the bound records: rows 0 to 2 hold the document options, rows 3 to 8 the spacing.
 * Fuelle shows any pair of records: Widerrufen shows the bound ones and Standard the defaults.
 * Only Speichern writes the fields back. The records keep their text in code page 850, which is
 * converted to and from UTF-8 only at the edges.
 */
#include "typeset/ui/musictexseite.h"

#include "platform/cp850.h"
#include "platform/textfeld.h"
#include "platform/ui/cp850_pruefer.h"
#include "typeset/layout.h"
#include "typeset/ui/zahlfeld.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

constexpr int HILFE_PANEL = 11;

QString AusRecord(const std::string& cp850) {
    // Record text is code page 850; it is converted before Qt reads it as UTF-8.
    return QString::fromStdString(AusCp850(cp850));
}

// The fields refuse what code page 850 cannot hold, so the strict conversion succeeds.
std::string NachRecord(const QString& text) {
    const std::string utf8 = text.toStdString();
    // If the strict conversion still fails, the lenient NachCp850 result is stored. value_or takes
    // its argument by value, so NachCp850 runs on every call.
    return NachCp850Streng(utf8).value_or(NachCp850(utf8));
}

QComboBox* NeueListe(QWidget* eltern, const char* name, const QStringList& eintraege) {
    auto* liste = new QComboBox(eltern);
    liste->setObjectName(name);
    liste->addItems(eintraege);
    return liste;
}

// A list whose entries are proposals: any text the record can hold may be typed instead.
QComboBox* NeueTextListe(QWidget* eltern, const char* name, const QStringList& eintraege) {
    QComboBox* liste = NeueListe(eltern, name, eintraege);
    liste->setEditable(true);
    // NoInsert keeps typed text out of the proposals; it only becomes the current text.
    liste->setInsertPolicy(QComboBox::NoInsert);
    // The validator refuses characters code page 850 cannot hold, and NachRecord depends on that.
    liste->setValidator(new CP850_PRUEFER(liste));
    return liste;
}

QCheckBox* NeuesKaestchen(QWidget* eltern, const char* text, const char* name) {
    auto* kaestchen = new QCheckBox(QString::fromUtf8(text), eltern);
    kaestchen->setObjectName(name);
    return kaestchen;
}

} // namespace

MUSICTEXSEITE::MUSICTEXSEITE(LAYOUT& layout, NOTENABSTAND& notenabstand, QWidget* eltern)
    : EINSTELLUNGSSEITE(HILFE_PANEL, eltern), layout(layout), notenabstand(notenabstand) {
    auto* raster = new QGridLayout(Inhalt());
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setColumnStretch(2, 1);
    BaueDokument(raster);
    BaueAbstaende(raster);
    Widerrufen();
}

void MUSICTEXSEITE::BaueDokument(QGridLayout* raster) {
    format = NeueTextListe(
        Inhalt(), "format",
        {"a4paper", "a5paper", "b5paper", "letterpaper", "legalpaper", "executivepaper"});
    format->lineEdit()->setMaxLength(FORMAT_LAENGE);
    // This list is not editable, and Speichern stores its index directly: 0 is 10pt, 1 is 11pt, 2
    // is 12pt. The entry order must therefore match the record's coding.
    schriftGroesse = NeueListe(Inhalt(), "schriftGroesse", {"10pt", "11pt", "12pt"});
    schriftGroesse->setToolTip(QString::fromUtf8("Schriftgröße"));
    stil = NeueTextListe(Inhalt(), "stil", {"article", "book", "report"});

    auto* formatZeile = new QHBoxLayout;
    formatZeile->addWidget(format, 1);
    formatZeile->addWidget(schriftGroesse);
    raster->addWidget(new QLabel("Format:", Inhalt()), 0, 0);
    raster->addLayout(formatZeile, 0, 1, 1, 2);
    raster->addWidget(new QLabel("Stil:", Inhalt()), 1, 0);
    raster->addWidget(stil, 1, 1, 1, 2);

    seitenStil = new QButtonGroup(this);
    auto* knopfZeile = new QHBoxLayout;
    const char* const knoepfe[] = {"Keine", "Fußzeile", "Kopfzeile"};
    // Button ids 0, 1 and 2 ("Keine", "Fußzeile", "Kopfzeile") are the values that SeitenStilText
    // and SeitenStilKnopf translate to and from the record's text.
    for (int i = 0; i < 3; ++i) {
        auto* knopf = new QRadioButton(QString::fromUtf8(knoepfe[i]), Inhalt());
        seitenStil->addButton(knopf, i);
        knopfZeile->addWidget(knopf);
    }
    knopfZeile->addStretch();
    raster->addWidget(new QLabel("Seitennummern:", Inhalt()), 2, 0);
    raster->addLayout(knopfZeile, 2, 1, 1, 2);
}

void MUSICTEXSEITE::BaueAbstaende(QGridLayout* raster) {
    taktnummernAlle = NeuesZahlfeld(Inhalt(), "taktnummernAlle");
    raster->addWidget(new QLabel("Taktnummern alle", Inhalt()), 3, 0);
    raster->addWidget(taktnummernAlle, 3, 1);
    raster->addWidget(new QLabel("Takte", Inhalt()), 3, 2);

    notenabstandAn = NeuesKaestchen(Inhalt(), "Notenabstand", "notenabstandAn");
    notenabstandFeld = new QLineEdit(Inhalt());
    notenabstandFeld->setObjectName("notenabstand");
    // The spacing field takes one character more than the other number fields, to make room for
    // the decimal separator.
    notenabstandFeld->setMaxLength(ZAHLFELD_LAENGE + 1);
    notenabstandFeld->setValidator(new QRegularExpressionValidator(
        QRegularExpression("[0-9]*([.,][0-9]{0,2})?"), notenabstandFeld));
    notenabstandFeld->setAlignment(Qt::AlignRight);
    notenabstandFeld->setFixedWidth(FeldBreite(notenabstandFeld, ZAHLFELD_LAENGE + 1));
    // textEdited fires only on typing, not on the setText in Fuelle, so the flag marks real edits
    // only.
    connect(notenabstandFeld, &QLineEdit::textEdited, this, [this] { abstandGetippt = true; });
    zeilenabstandAn = NeuesKaestchen(Inhalt(), "Zeilenabstand", "zeilenabstandAn");
    zeilenabstand = NeuesZahlfeld(Inhalt(), "zeilenabstand");
    systemabstandAn = NeuesKaestchen(Inhalt(), "Systemabstand", "systemabstandAn");
    systemabstand = NeuesZahlfeld(Inhalt(), "systemabstand");
    const std::pair<QCheckBox*, QLineEdit*> zeilen[] = {{notenabstandAn, notenabstandFeld},
                                                        {zeilenabstandAn, zeilenabstand},
                                                        {systemabstandAn, systemabstand}};
    // Row 3 holds the bar numbers, so the three spacing rows are 4 to 6. The loop leaves zeile at
    // 7, which puts the two checkboxes on rows 7 and 8.
    int zeile = 4;
    for (auto [kaestchen, feld] : zeilen) {
        raster->addWidget(kaestchen, zeile, 0);
        raster->addWidget(feld, zeile, 1);
        raster->addWidget(new QLabel("mm", Inhalt()), zeile++, 2);
    }

    neueSeiteNachSatz = NeuesKaestchen(Inhalt(), "Neue Seite nach jedem Satz", "neueSeiteNachSatz");
    geschwindigkeitAusgeben =
        NeuesKaestchen(Inhalt(), "Ausgabe der Geschwindigkeit", "geschwindigkeitAusgeben");
    raster->addWidget(neueSeiteNachSatz, zeile++, 0, 1, 3);
    raster->addWidget(geschwindigkeitAusgeben, zeile, 0, 1, 3);
}

void MUSICTEXSEITE::Fuelle(const LAYOUT& werte, const NOTENABSTAND& abstand) {
    format->setCurrentText(AusRecord(HoleTextfeld(werte.format)));
    schriftGroesse->setCurrentIndex(SchriftGroesseIndex(werte.schriftGroesse));
    stil->setCurrentText(AusRecord(HoleTextfeld(werte.stil)));
    seitenStil->button(SeitenStilKnopf(HoleTextfeld(werte.seitenStil)))->setChecked(true);
    ZeigeZahl(taktnummernAlle, werte.taktnummernAlle);
    notenabstandAn->setChecked(abstand.an);
    notenabstandFeld->setText(QString::fromStdString(ZeigeNotenabstand(abstand.abstand)));
    // Fuelle keeps the exact value and clears the typed flag. After Standard, saving without
    // typing stores the default spacing itself.
    gezeigterAbstand = abstand.abstand;
    abstandGetippt = false;
    zeilenabstandAn->setChecked(werte.zeilenabstandAn);
    ZeigeZahl(zeilenabstand, werte.zeilenabstand);
    systemabstandAn->setChecked(werte.systemabstandAn);
    ZeigeZahl(systemabstand, werte.systemabstand);
    neueSeiteNachSatz->setChecked(werte.neueSeiteNachSatz);
    geschwindigkeitAusgeben->setChecked(werte.geschwindigkeitAusgeben);
}

void MUSICTEXSEITE::Speichern() {
    // Typed text can exceed what the record holds only in characters, because the validator has
    // already limited the character set.
    SetzeTextfeld(layout.format, NachRecord(format->currentText()));
    SetzeTextfeld(layout.stil, NachRecord(stil->currentText()));
    SetzeTextfeld(layout.seitenStil, SeitenStilText(seitenStil->checkedId()));
    layout.schriftGroesse = schriftGroesse->currentIndex();
    layout.taktnummernAlle = LeseZahl(taktnummernAlle);
    layout.zeilenabstandAn = zeilenabstandAn->isChecked();
    layout.zeilenabstand = LeseZahl(zeilenabstand);
    layout.systemabstandAn = systemabstandAn->isChecked();
    layout.systemabstand = LeseZahl(systemabstand);
    layout.neueSeiteNachSatz = neueSeiteNachSatz->isChecked();
    layout.geschwindigkeitAusgeben = geschwindigkeitAusgeben->isChecked();
    notenabstand.an = notenabstandAn->isChecked();
    // Only a retyped field is parsed by LeseNotenabstand; otherwise the value shown by the last
    // Fuelle goes back unchanged.
    notenabstand.abstand = abstandGetippt ? LeseNotenabstand(notenabstandFeld->text().toStdString())
                                          : gezeigterAbstand;
}

void MUSICTEXSEITE::Widerrufen() {
    Fuelle(layout, notenabstand);
}

void MUSICTEXSEITE::Standard() {
    Fuelle(StandardLayout(), StandardNotenAbstand());
}
