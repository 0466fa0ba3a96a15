#pragma once

#include "platform/fenster.h"

#include <functional>
#include <map>
#include <memory>

class MVF;

// Command numbers of menus, accelerators and pop-up menus.
namespace BEFEHL {
constexpr int Ok = 1;
constexpr int Widerrufen = 30;
constexpr int Standard = 31;
constexpr int Hilfe = 32;

constexpr int Neu = 111;
constexpr int Laden = 112;
constexpr int Sichern = 113;
constexpr int SichernAls = 114;
constexpr int Import = 115;
constexpr int ImportAlt = 116;
constexpr int ImportMidi = 117;
constexpr int ImportEchtzeit = 118;
constexpr int EchtzeitBeendet = 119;
constexpr int Export = 120;
constexpr int ExportMidi0 = 121;
constexpr int ExportMidi2 = 122;
constexpr int Beenden = 123;
constexpr int Recall1 = 124;
constexpr int Recall5 = 128;
constexpr int ImportMusicXml = 129;
constexpr int ExportMusicXml = 130;
constexpr int StueckEinstellungen = 131;
constexpr int Erstellen = 132;
constexpr int PdfExport = 133;
constexpr int ExternerSpieler = 136;
constexpr int AusgabeBildschirm = 137;
constexpr int AusgabeDrucker = 138;
constexpr int AusgabeGraphik = 139;
constexpr int Optionen = 150;
constexpr int TeXErzeugen = 161;
constexpr int TeXEditieren = 163;
constexpr int LaTeX1 = 165;
constexpr int LaTeX1Taste = 166;
constexpr int MusiXflx = 167;
constexpr int MusiXflxTaste = 168;
constexpr int LaTeX2 = 169;
constexpr int LaTeX2Taste = 170;
constexpr int Ansehen = 171;
constexpr int Drucken = 172;
constexpr int GraphikExport = 173;
constexpr int PositionenLoeschen = 181;
constexpr int IniPfad = 182;
constexpr int HilfeIndex = 184;
constexpr int HilfeAllgemein = 185;
constexpr int HilfeFuerHilfe = 186;
constexpr int HilfeTasten = 187;
constexpr int Produktinformation = 188;
constexpr int TextEditorTaste = 190;
constexpr int GraphikEditorTaste = 191;
constexpr int LiedtextEditorTaste = 192;
constexpr int InternerSpieler = 700;
constexpr int InternerSpielerLetzter = 955;

constexpr int Oeffnen = 1010;
constexpr int GraphikEditor = 1011;
constexpr int TextEditor = 1012;
constexpr int LiedtextEditor = 1013;
constexpr int Einstellungen = 1014;
constexpr int ErstellenRecord = 1015;
constexpr int NeuerSatz = 1016;
constexpr int NeueStimme = 1017;
constexpr int Loeschen = 1020;
constexpr int Werkzeuge = 1021;
constexpr int Oktavieren = 1022;
constexpr int Transponieren = 1023;
constexpr int AbstaendeUndTakte = 1024;
constexpr int TakteBerechnen = 1025;
constexpr int TakteLoeschen = 1026;
constexpr int LiedtextVerteilen = 1027;
constexpr int StimmeTeilen = 1028;
constexpr int PausenBerechnen = 1029;
constexpr int ExportRecord = 1031;
constexpr int ExportRecordMidi0 = 1032;
constexpr int ExportRecordMidi2 = 1033;
constexpr int AusgabeRecord = 1034;
constexpr int ExportRecordMusicXml = 1044;
constexpr int ExternerSpielerRecord = 1035;
constexpr int AusgabeRecordBildschirm = 1036;
constexpr int AusgabeRecordDrucker = 1037;
constexpr int AusgabeRecordGraphik = 1038;
constexpr int TeXRecord = 1039;
constexpr int TeXRecordErzeugen = 1040;
constexpr int Ansicht = 1041;
constexpr int GrosseIcons = 1042;
constexpr int KleineIcons = 1043;
constexpr int InternerSpielerRecord = 1700;
constexpr int InternerSpielerRecordLetzter = 1955;
} // namespace BEFEHL

// The open score as the main window holds it; file commands replace it.
using PARTITUR = std::unique_ptr<MVF>;

// Carries out one command for the main window `fenster`.
using BEFEHLSFUNKTION = std::function<void(FENSTER fenster, int befehl, PARTITUR& partitur)>;

// Command number → the function that carries it out. A command without a function is not
// available: its menu item and key are disabled, and sending it does nothing.
class BEFEHLSTABELLE {
public:
    void Registriere(int befehl, BEFEHLSFUNKTION funktion);
    // One function for the whole range von..bis (inclusive), such as the devices of a player.
    void Registriere(int von, int bis, BEFEHLSFUNKTION funktion);
    void Entferne(int befehl);

    bool Vorhanden(int befehl) const;
    // Runs the command; false when nothing carries it out.
    bool FuehreAus(FENSTER fenster, int befehl, PARTITUR& partitur) const;

    // Called after every registration or removal, so that menus follow.
    void BeiAenderung(std::function<void()> rueckruf) { aenderung = std::move(rueckruf); }

private:
    // A range shares one function among its commands.
    std::map<int, std::shared_ptr<const BEFEHLSFUNKTION>> funktionen;
    std::function<void()> aenderung;
};
