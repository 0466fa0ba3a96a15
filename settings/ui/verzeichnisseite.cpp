/*
 * Shows the seven paths of VERZEICHNISSE as line edits and reaches the record's fields through the
 * member-pointer table pfade, whose order matches beschriftungen and felder. Fuelle puts a
 * record's values into the fields and marks them as checked. The TeX and TeX output fields are
 * written on each change and emit their signals, while Speichern writes every field back.
 * Widerrufen returns to the record copied at construction.
 */
#include "settings/ui/verzeichnisseite.h"

#include "platform/meldung.h"
#include "platform/textfeld.h"
#include "platform/ui/qt_fenster.h"
#include "settings/optionen.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

constexpr int verzeichnisseHilfe = 8;
// Indices into felder and pfade: 4 is texPfad, 5 musixtexPfad, 6 libPfad.
constexpr int texAusgabe = 4;
constexpr int texProgramme = 5;
constexpr int bibliotheken = 6;

// The fields in the order of the page.
constexpr char (VERZEICHNISSE::*pfade[])[260] = {
    &VERZEICHNISSE::programmPfad, &VERZEICHNISSE::notenPfad, &VERZEICHNISSE::imExportPfad,
    &VERZEICHNISSE::tempPfad,     &VERZEICHNISSE::texPfad,   &VERZEICHNISSE::musixtexPfad,
    &VERZEICHNISSE::libPfad};

const char* const beschriftungen[] = {"&Melvora:",
                                      "M&VF Dateien:",
                                      "&Im-/Export Dateien:",
                                      "Te&mp-Dateien:",
                                      "Melvora &TeX Dateien:",
                                      "TeX && Musi&XTeX:",
                                      "&Bibliotheken (LD_LIBRARY_PATH):"};

} // namespace

VERZEICHNISSEITE::VERZEICHNISSEITE(VERZEICHNISSE& record, QWidget* eltern)
    : EINSTELLUNGSSEITE(verzeichnisseHilfe, eltern), record(record), schnappschuss(record) {
    auto* formular = new QFormLayout(Inhalt());
    formular->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < static_cast<int>(felder.size()); ++i) {
        felder[i] = new QLineEdit(Inhalt());
        felder[i]->setMaxLength(255);
        felder[i]->setMinimumWidth(360);
        felder[i]->setObjectName(QString("verzeichnis%1").arg(i));
        formular->addRow(beschriftungen[i], felder[i]);
        // a list of library folders is not one folder to look for
        if (i != bibliotheken)
            connect(felder[i], &QLineEdit::editingFinished, this, [this, i] { PruefeOrdner(i); });
    }
    // Filled before the textChanged handlers are connected, so the first filling writes nothing
    // and emits no signal.
    Fuelle(record);
    connect(felder[texProgramme], &QLineEdit::textChanged, this, [this](const QString& text) {
        SetzeUtf8Textfeld(this->record.musixtexPfad, text.toStdString());
        emit TeXVerzeichnisGeaendert();
    });
    connect(felder[texAusgabe], &QLineEdit::textChanged, this, [this](const QString& text) {
        SetzeUtf8Textfeld(this->record.texPfad, text.toStdString());
        emit TeXAusgabeVerzeichnisGeaendert();
    });
}

void VERZEICHNISSEITE::Fuelle(const VERZEICHNISSE& werte) {
    for (int i = 0; i < static_cast<int>(felder.size()); ++i) {
        const QString text = QString::fromStdString(HoleTextfeld(werte.*pfade[i]));
        // A value put in by the program counts as checked, so leaving its field unchanged gives no
        // message.
        geprueft[i] = text;
        // Set only when it differs, so the TeX fields signal only real changes.
        if (felder[i]->text() != text) felder[i]->setText(text);
    }
}

// Only what the user typed is checked: the program's own proposals are made when first needed.
void VERZEICHNISSEITE::PruefeOrdner(int index) {
    const QString text = felder[index]->text();
    // The same text is reported at most once in a row.
    if (text == geprueft[index]) return;
    geprueft[index] = text;
    if (!OrdnerVorhanden(text.toStdString()))
        Meldung(AlsFenster(this), 4401, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
}

void VERZEICHNISSEITE::Speichern() {
    for (int i = 0; i < static_cast<int>(felder.size()); ++i)
        SetzeUtf8Textfeld(record.*pfade[i], felder[i]->text().toStdString());
}

void VERZEICHNISSEITE::Widerrufen() {
    Fuelle(schnappschuss);
}

void VERZEICHNISSEITE::Standard() {
    // libPfad has no default and becomes empty.
    Fuelle(StandardVerzeichnisse());
}
