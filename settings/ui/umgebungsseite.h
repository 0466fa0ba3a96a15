#pragma once

#include "platform/ui/einstellungsseite.h"
#include "settings/texoptio_records.h"
#include "settings/verzeichnisse.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The environment page of the options notebook: whether the environment file of the TeX
// programs is generated from the directories or written by the user, its name and its text.
// The mode and the name go into MUSICTEX as they change; the text is written to the file when
// the notebook closes, in both modes.
class UMGEBUNGSSEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    explicit UMGEBUNGSSEITE(MUSICTEX& musicTeX, QWidget* eltern = nullptr);

    // The notebook's directories, from which the generated file is made.
    void SetzeVerzeichnisse(const VERZEICHNISSE* verzeichnisse);
    // In the generated mode: name and text made again from the directories and the LaTeX
    // program.
    void Aktualisiere();

    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

    QCheckBox* Benutzerdefiniert() const { return benutzer; }
    QLineEdit* Datei() const { return datei; }
    QPlainTextEdit* Text() const { return text; }

private:
    void ModusGewaehlt(bool eigene);
    void Lade();
    void Begrenze();
    void Freigeben();

    MUSICTEX& musicTeX;
    const int32_t vorherBenutzer;
    const std::string vorherDatei;
    const VERZEICHNISSE* verzeichnisse = nullptr;
    // A user's file that could not be read whole is neither shown nor written back.
    bool schonen = false;
    QCheckBox* benutzer;
    QLineEdit* datei;
    QPlainTextEdit* text;
    QLabel* hinweis;
};
