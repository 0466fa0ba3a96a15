/*
 * Edits the environment file of the TeX programs in two modes kept in MUSICTEX::benutzerUmgebung.
 * In the generated mode (0), name and text are made from the directories handed over by
 * SetzeVerzeichnisse and are made again by Aktualisiere. In the user's mode the name is stored as
 * it is typed, and Lade reads the file again. Widerrufen returns to the mode and name held at
 * construction. schonen keeps a file that was too long or unreadable out of the editor and out of
 * Speichern, which writes the text to the file.
 */
#include "settings/ui/umgebungsseite.h"

#include "platform/textfeld.h"
#include "settings/optionen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

constexpr int umgebungHilfe = 10;

QString Hinweis(UMGEBUNGSDATEI stand) {
    switch (stand) {
    case UMGEBUNGSDATEI::ZuLang:
        return QString("Die Datei ist länger als %1 Zeichen; sie wird hier weder gezeigt noch "
                       "geändert.")
            .arg(maxUmgebungsText);
    case UMGEBUNGSDATEI::Unlesbar:
        return "Die Datei kann nicht gelesen werden; sie wird hier nicht geändert.";
    default:
        return {};
    }
}

// Cuts UTF-8 text to the limit without leaving half a character.
std::string Gekuerzt(std::string text) {
    // Only called with text longer than the limit, so text[laenge] exists. Steps back over
    // continuation bytes (10xxxxxx) so the character cut at the limit is dropped whole; with a
    // limit of 4, "abcäd" (a b c C3 A4 d) finds A4 at 4, stops at 3 and keeps "abc".
    std::size_t laenge = maxUmgebungsText;
    while (laenge > 0 && (text[laenge] & 0xC0) == 0x80) --laenge;
    text.resize(laenge);
    return text;
}

} // namespace

UMGEBUNGSSEITE::UMGEBUNGSSEITE(MUSICTEX& musicTeX, QWidget* eltern)
    : EINSTELLUNGSSEITE(umgebungHilfe, eltern), musicTeX(musicTeX),
      vorherBenutzer(musicTeX.benutzerUmgebung),
      vorherDatei(HoleTextfeld(musicTeX.umgebungsDatei)) {
    benutzer = new QCheckBox("&Benutzerdefiniert", Inhalt());
    datei = new QLineEdit(Inhalt());
    datei->setMaxLength(259);
    text = new QPlainTextEdit(Inhalt());
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setTabChangesFocus(true);
    text->setMinimumSize(440, 160);
    hinweis = new QLabel(Inhalt());
    hinweis->setWordWrap(true);
    hinweis->hide();

    auto* formular = new QFormLayout;
    formular->addRow("Umgebungsvariablen-&Datei:", datei);
    auto* beschriftung = new QLabel("&Umgebungsvariablen:", Inhalt());
    beschriftung->setBuddy(text);
    auto* spalte = new QVBoxLayout(Inhalt());
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(benutzer);
    spalte->addLayout(formular);
    spalte->addWidget(beschriftung);
    spalte->addWidget(text, 1);
    spalte->addWidget(hinweis);

    // The widgets are filled before the signals are connected, so filling them neither stores the
    // name nor reloads the file.
    datei->setText(QString::fromStdString(vorherDatei));
    benutzer->setChecked(musicTeX.benutzerUmgebung != 0);
    Freigeben();
    if (musicTeX.benutzerUmgebung) Lade();

    connect(benutzer, &QCheckBox::clicked, this, &UMGEBUNGSSEITE::ModusGewaehlt);
    connect(datei, &QLineEdit::textChanged, this, [this](const QString& name) {
        // In the user's mode each change of the name stores it and reads that file again,
        // replacing whatever was typed in the editor.
        if (!this->musicTeX.benutzerUmgebung) return;
        SetzeUtf8Textfeld(this->musicTeX.umgebungsDatei, name.toStdString(), 259);
        Lade();
    });
    connect(text, &QPlainTextEdit::textChanged, this, &UMGEBUNGSSEITE::Begrenze);
}

void UMGEBUNGSSEITE::SetzeVerzeichnisse(const VERZEICHNISSE* neue) {
    verzeichnisse = neue;
    Aktualisiere();
}

void UMGEBUNGSSEITE::Aktualisiere() {
    if (musicTeX.benutzerUmgebung || !verzeichnisse) return;
    const std::string name = UmgebungsDateiName(*verzeichnisse);
    SetzeUtf8Textfeld(musicTeX.umgebungsDatei, name, 259);
    {
        QSignalBlocker still(datei);
        datei->setText(QString::fromStdString(HoleTextfeld(musicTeX.umgebungsDatei)));
    }
    text->setPlainText(QString::fromStdString(ErzeugeUmgebungsText(*verzeichnisse, musicTeX)));
    schonen = false;
    hinweis->hide();
}

void UMGEBUNGSSEITE::ModusGewaehlt(bool eigene) {
    musicTeX.benutzerUmgebung = eigene ? 1 : 0;
    Freigeben();
    if (eigene)
        Lade();
    else
        Aktualisiere();
}

// A file that is missing leaves the editor empty; closing the notebook creates it.
void UMGEBUNGSSEITE::Lade() {
    std::string inhalt;
    const UMGEBUNGSDATEI stand = LiesUmgebungsText(HoleTextfeld(musicTeX.umgebungsDatei), inhalt);
    text->setPlainText(QString::fromUtf8(inhalt.data(), static_cast<qsizetype>(inhalt.size())));
    schonen = stand == UMGEBUNGSDATEI::ZuLang || stand == UMGEBUNGSDATEI::Unlesbar;
    hinweis->setText(Hinweis(stand));
    hinweis->setVisible(schonen);
    Freigeben();
}

void UMGEBUNGSSEITE::Begrenze() {
    // The limit counts UTF-8 bytes, not characters.
    const std::string inhalt = text->toPlainText().toStdString();
    if (inhalt.size() <= maxUmgebungsText) return;
    QApplication::beep();
    // Blocked so that cutting the text does not run Begrenze again; the cut keeps the first bytes,
    // so text pasted in the middle loses the end, which is where the cursor goes.
    QSignalBlocker still(text);
    text->setPlainText(QString::fromStdString(Gekuerzt(inhalt)));
    text->moveCursor(QTextCursor::End);
}

void UMGEBUNGSSEITE::Freigeben() {
    const bool eigene = musicTeX.benutzerUmgebung != 0;
    datei->setEnabled(eigene);
    text->setEnabled(eigene && !schonen);
}

void UMGEBUNGSSEITE::Widerrufen() {
    musicTeX.benutzerUmgebung = vorherBenutzer;
    SetzeUtf8Textfeld(musicTeX.umgebungsDatei, vorherDatei, 259);
    benutzer->setChecked(vorherBenutzer != 0);
    {
        // Blocked so the name field's handler does not load the file; ModusGewaehlt below loads or
        // regenerates once.
        QSignalBlocker still(datei);
        datei->setText(QString::fromStdString(vorherDatei));
    }
    ModusGewaehlt(vorherBenutzer != 0);
}

void UMGEBUNGSSEITE::Standard() {
    benutzer->setChecked(false);
    ModusGewaehlt(false);
}

// The file is rewritten on every closing, in the generated mode from the directories as they
// are now. Failing to write it is not reported: the programs report a missing file.
void UMGEBUNGSSEITE::Speichern() {
    musicTeX.benutzerUmgebung = benutzer->isChecked() ? 1 : 0;
    SetzeUtf8Textfeld(musicTeX.umgebungsDatei, datei->text().toStdString(), 259);
    // In the generated mode this rebuilds name and text from the directories as they are now,
    // which the directories page may have changed; in the user's mode it does nothing.
    Aktualisiere();
    if (schonen) return;
    SchreibeUmgebungsText(HoleTextfeld(musicTeX.umgebungsDatei), text->toPlainText().toStdString());
}
