#pragma once

#include "shell/befehle.h"

#include <array>
#include <functional>
#include <string>

enum class DATEIART { Partitur = 0, AltePartitur = 1, Midi = 2, MusicXml = 3 };

// Reads a file into a freshly built, empty score; it shows its own messages.
using EINLESEN = std::function<void(MVF& partitur, FENSTER fenster, const std::string& datei)>;
// Asks what an import needs to know while the old score is still there, and gives the reader
// that uses the answers; no reader when the user cancels, and the old score stays.
using VORFRAGE = std::function<EINLESEN(FENSTER fenster, const std::string& datei)>;

enum class SICHERUNG { Gesichert, Abgebrochen, Fehlgeschlagen };

// The file commands of the "Datei" menu (111–114, 116, 117, 119, 124–128) and the files
// dropped on the score tree. What they remember lasts for the run: the file last opened of
// each kind and the name last saved under.
class DATEIBEFEHLE {
public:
    DATEIBEFEHLE();

    void Registriere(BEFEHLSTABELLE& tabelle);
    // Makes an import available (1.x scores, MIDI files) together with its commands.
    void SetzeImport(BEFEHLSTABELLE& tabelle, DATEIART art, EINLESEN einlesen);
    void SetzeImport(BEFEHLSTABELLE& tabelle, DATEIART art, VORFRAGE vorfrage);

    // Before the score is given up: message 557 when it is modified. False: the command stops
    // (the user cancelled, or cancelled choosing a name to save under).
    bool FrageUngesichert(FENSTER fenster, MVF& partitur);
    // Saves under the score's name, or asks for a name when it has none yet; 558 on failure.
    SICHERUNG Sichere(FENSTER fenster, MVF& partitur);
    // Asks for a name and saves under it; 558 on failure.
    SICHERUNG SichernAls(FENSTER fenster, MVF& partitur);

    // Whether a file dropped on the tree can be opened, and opening it.
    bool KannAblegen(const std::string& datei) const;
    void DateiAbgelegt(FENSTER fenster, PARTITUR& partitur, const std::string& datei);

private:
    void Neu(FENSTER fenster, PARTITUR& partitur);
    void Oeffne(FENSTER fenster, PARTITUR& partitur, DATEIART art);
    void OeffneZuletztBenutzt(FENSTER fenster, PARTITUR& partitur, int nummer);
    void ImportiereAufnahme(FENSTER fenster, PARTITUR& partitur);
    // False when the import's question was cancelled: the old score stays.
    bool Ersetze(PARTITUR& partitur, DATEIART art, const std::string& datei);
    std::string Anfang(FENSTER fenster, DATEIART art) const;

    std::array<VORFRAGE, 4> vorfragen;
    std::array<std::string, 4> gemerkt;
    std::string gemerktSichern;
};

// A dropped file is a MIDI file when its extension is "MID" in any case, MusicXML when it is
// "MUSICXML" or "MXL", else a score file.
DATEIART AblageArt(const std::string& datei);
