#pragma once

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

class MVF;
class QPlainTextEdit;
class QTabWidget;

// One page of the lyrics editor: one of a movement's two texts, edited as a whole. The page
// refuses what a stored text cannot hold as soon as it is typed, pasted or dropped.
class LIEDTEXTSEITE : public QWidget {
    Q_OBJECT
public:
    explicit LIEDTEXTSEITE(const std::optional<std::string>& gespeichert,
                           QWidget* eltern = nullptr);

    // Shows the stored text again, dropping what was typed since.
    void Widerrufen();
    // The score's text changed (undo, redo): it becomes the stored text and is shown.
    void ZeigeGespeichert(const std::optional<std::string>& text);
    // Takes the page's text into `gespeichert` when the user changed it; true when that
    // changed the stored text.
    bool Speichern(std::optional<std::string>& gespeichert);

    QPlainTextEdit* Feld() const { return feld; }

signals:
    void HilfeAngefordert(int panel);

private:
    void PruefeEingabe(int position, int entfernt, int eingefuegt);
    void EntferneNichtSpeicherbares();
    // The field's text as a stored text: code page 850, line feeds between lines.
    std::string SeitenText() const;

    std::optional<std::string> gespeichert;
    QPlainTextEdit* feld;
    bool pruefungAngefordert = false;
};

// The lyrics editor: a notebook with the movement's lyric text ("Notentext") and verse text
// ("Strophentext"). The texts reach the score only when the editor closes.
class LIEDTEXTEDITOR : public QDialog {
    Q_OBJECT
public:
    LIEDTEXTEDITOR(MVF& partitur, uint8_t satz, QWidget* besitzer);
    ~LIEDTEXTEDITOR() override;

    uint8_t HoleSatz() const { return satz; }
    LIEDTEXTSEITE* NotentextSeite() const { return notentext; }
    LIEDTEXTSEITE* StrophentextSeite() const { return strophentext; }
    QTabWidget* Notizbuch() const { return notizbuch; }

    // Stores both texts, marks the score modified when one of them changed, and closes.
    void Beenden();
    // Stores both texts as one undo step, the editor staying open; true when one changed.
    bool Uebernehmen();
    // Shows the score's texts again after they changed behind the editor (undo, redo).
    void LiesNeu();

signals:
    void HilfeAngefordert(int panel);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    MVF& partitur;
    const uint8_t satz;
    QTabWidget* notizbuch;
    LIEDTEXTSEITE* notentext;
    LIEDTEXTSEITE* strophentext;
    bool beendet = false;
};

// Opens the lyrics editor on a movement and shows it as open in the score tree; the score
// records the editor's window. An editor already open on that movement is brought to the
// front, one open on another movement is closed first.
LIEDTEXTEDITOR* OeffneLiedtextEditor(MVF& partitur, uint8_t satz, QWidget* besitzer);

// Closes the score's lyrics editor, if one is open, keeping its texts.
void SchliesseLiedtextEditor(MVF& partitur);
