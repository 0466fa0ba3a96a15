/*
 * Describes the menu bar, the two pop-up menus of the score tree and the commands that have keys
 * but no item, as nested MENUEPUNKT trees. Small builders fill each field in member order. Every
 * table is a function-local static built on the first call and handed out by reference for the
 * rest of the run. The identifiers of top-level submenus are the plain numbers 1 to 7; nested
 * submenus mostly carry a command number.
 */
#include "shell/menuetabelle.h"

#include "shell/befehle.h"

namespace {

using ART = MENUEPUNKT::ART;

MENUEPUNKT Punkt(int befehl, std::string text, std::string taste = {}) {
    // Fields in member order: art, befehl, text, taste, tastenText, standard, punkte.
    return MENUEPUNKT{ART::Befehl, befehl, std::move(text), std::move(taste), {}, 0, {}};
}

// An item whose key belongs to a key-only command; the menu only names it.
MENUEPUNKT PunktMitHinweis(int befehl, std::string text, std::string hinweis) {
    // taste stays empty, so the menu does not take the key. Example: the "~1. LaTeX..." item shows
    // "F7", while F7 sends LaTeX1Taste from NurTasten.
    return MENUEPUNKT{ART::Befehl, befehl, std::move(text), {}, std::move(hinweis), 0, {}};
}

MENUEPUNKT Trenner() {
    // A separator carries command 0 and no text.
    return MENUEPUNKT{ART::Trenner, 0, {}, {}, {}, 0, {}};
}

MENUEPUNKT Untermenue(int kennung, std::string text, std::vector<MENUEPUNKT> punkte,
                      int standard = 0) {
    // The identifier goes into befehl. standard 0 means the cascade has no default entry.
    return MENUEPUNKT{ART::Untermenue, kennung,          std::move(text), {}, {},
                      standard,        std::move(punkte)};
}

// The placeholder "MIDI" stands for the first sequencer device until the devices are known.
MENUEPUNKT SpielerMenue(int befehl, std::string taste) {
    // The submenu, its single item and its default all use the same command number. The pop-ups
    // pass an empty key.
    return Untermenue(befehl, "~Interner MIDI-Spieler", {Punkt(befehl, "MIDI", std::move(taste))},
                      befehl);
}

// Returned by value, so each of the three tables holds its own copy.
MENUEPUNKT AnsichtMenue() {
    return Untermenue(
        BEFEHL::Ansicht, "A~nsicht",
        {Punkt(BEFEHL::GrosseIcons, "~Große Icons"), Punkt(BEFEHL::KleineIcons, "~Kleine Icons")});
}

MENUEPUNKT ErstellenSatzMenue() {
    return Untermenue(BEFEHL::Erstellen, "E~rstellen", {Punkt(BEFEHL::NeuerSatz, "S~atz")},
                      BEFEHL::NeuerSatz);
}

} // namespace

const std::vector<MENUEPUNKT>& Hauptmenue() {
    using namespace BEFEHL;
    // Defaults: ImportMidi for Import, ExportMidi0 for Export. Submenu 5 lies inside submenu 4.
    static const std::vector<MENUEPUNKT> menue{
        Untermenue(
            dateiMenue, "~Datei",
            {Punkt(Neu, "~Neu", "Ctrl+N"), Punkt(Laden, "~Laden...", "Ctrl+O"),
             Punkt(Sichern, "~Sichern", "Ctrl+S"), Punkt(SichernAls, "Sichern ~als..."), Trenner(),
             Untermenue(Import, "~Import",
                        {Punkt(ImportAlt, "~Melvora 1.x..."),
                         Punkt(ImportMidi, "~MIDI...", "Ctrl+I"),
                         Punkt(ImportMusicXml, "Music~XML..."),
                         Punkt(ImportEchtzeit, "~Externer MIDI-Spieler")},
                        ImportMidi),
             Untermenue(Export, "~Export",
                        {Punkt(ExportMidi0, "MIDI Typ ~0"), Punkt(ExportMidi2, "MIDI Typ ~2"),
                         Punkt(ExportMusicXml, "Music~XML...")},
                        ExportMidi0),
             Punkt(PdfExport, "~PDF exportieren...", "Ctrl+Shift+E"), Trenner(),
             Punkt(Beenden, "~Beenden", "F3")}),
        Untermenue(2, "~Stück",
                   {Punkt(StueckEinstellungen, "S~tückeinstellungen..."), ErstellenSatzMenue(),
                    Trenner(), AnsichtMenue()}),
        Untermenue(3, "~Ausgabe",
                   {SpielerMenue(InternerSpieler, "F5"),
                    Punkt(ExternerSpieler, "~Externer MIDI-Spieler", "Shift+F5"), Trenner(),
                    Punkt(AusgabeBildschirm, "~Bildschirm...", "Shift+F8"),
                    Punkt(AusgabeDrucker, "~Drucker...", "Shift+F9"),
                    Punkt(AusgabeGraphik, "~Graphikdatei...", "Shift+F4")}),
        Untermenue(4, "~MusiXTeX",
                   {Punkt(TeXErzeugen, "~Erzeugen...", "F6"),
                    Punkt(TeXEditieren, "Ed~itieren", "F2"), Trenner(),
                    Untermenue(5, "~Setzen",
                               {PunktMitHinweis(LaTeX1, "~1. LaTeX...", "F7"),
                                PunktMitHinweis(MusiXflx, "~2. MusiXflx...", "Shift+F7"),
                                PunktMitHinweis(LaTeX2, "~3. LaTeX...", "Ctrl+F7")}),
                    Trenner(), Punkt(Ansehen, "~Ansehen...", "F8"),
                    Punkt(Drucken, "~Drucken...", "F9"),
                    Punkt(GraphikExport, "~Graphik-Exp...", "F4")}),
        Untermenue(6, "~Optionen",
                   {Punkt(Optionen, "Standard~einstellungen..."), Trenner(),
                    Punkt(PositionenLoeschen, "~Fensterpositionen löschen"),
                    Punkt(IniPfad, "~INI-Datei Pfad...")}),
        Untermenue(7, "~Hilfe",
                   {Punkt(HilfeIndex, "Hilfe~index..."),
                    Punkt(HilfeAllgemein, "~Allgemeine Hilfe..."),
                    Punkt(HilfeFuerHilfe, "Hilfe für ~Hilfefunktion..."),
                    Punkt(HilfeTasten, "Hilfe für ~Tasten..."), Trenner(),
                    Punkt(Produktinformation, "~Produktinformation...")}),
    };
    // The reference stays valid until the program ends.
    return menue;
}

const std::vector<MENUEPUNKT>& StueckPopup() {
    using namespace BEFEHL;
    // Repeats the items of the "Stück" menu and the player items without keys, so that each key is
    // defined only once, in the menu bar.
    static const std::vector<MENUEPUNKT> menue{
        Punkt(StueckEinstellungen, "S~tückeinstellungen..."),
        ErstellenSatzMenue(),
        Trenner(),
        SpielerMenue(InternerSpieler, ""),
        Punkt(ExternerSpieler, "~Externer MIDI-Spieler"),
        Trenner(),
        AnsichtMenue(),
    };
    return menue;
}

const std::vector<MENUEPUNKT>& RecordPopup() {
    using namespace BEFEHL;
    // Defaults: the graphic editor for "Öffnen" and a new voice for "Erstellen". The …Record
    // commands act on the chosen record rather than on the whole piece.
    static const std::vector<MENUEPUNKT> menue{
        Untermenue(Oeffnen, "~Öffnen",
                   {Punkt(GraphikEditor, "~Graphikeditor"), Punkt(TextEditor, "~Texteditor"),
                    Punkt(LiedtextEditor, "~Liedtexteditor")},
                   GraphikEditor),
        Punkt(Einstellungen, "~Einstellungen..."),
        Untermenue(ErstellenRecord, "E~rstellen",
                   {Punkt(NeuerSatz, "S~atz"), Punkt(NeueStimme, "~Stimme")}, NeueStimme),
        Punkt(Loeschen, "~Löschen"),
        Trenner(),
        Untermenue(Werkzeuge, "~Tools",
                   {Punkt(Oktavieren, "~Oktave..."), Punkt(Transponieren, "~Transponieren..."),
                    Punkt(AbstaendeUndTakte, "Notenabstände ~korrigieren..."),
                    Punkt(TakteBerechnen, "Taktstriche ~ausrechnen..."),
                    Punkt(TakteLoeschen, "Taktstriche ~löschen..."),
                    Punkt(LiedtextVerteilen, "Liedtext ~verteilen/löschen..."),
                    Punkt(StimmeTeilen, "T~eilen..."),
                    Punkt(PausenBerechnen, "~Pausen ausrechnen...")}),
        Untermenue(ExportRecord, "E~xport",
                   {Punkt(ExportRecordMidi0, "MIDI Typ ~0"),
                    Punkt(ExportRecordMidi2, "MIDI Typ ~2"),
                    Punkt(ExportRecordMusicXml, "Music~XML...")},
                   ExportRecordMidi0),
        Trenner(),
        SpielerMenue(InternerSpielerRecord, ""),
        Punkt(ExternerSpielerRecord, "~Externer MIDI-Spieler"),
        Untermenue(AusgabeRecord, "A~usgabe",
                   {Punkt(AusgabeRecordBildschirm, "~Bildschirm..."),
                    Punkt(AusgabeRecordDrucker, "~Drucker..."),
                    Punkt(AusgabeRecordGraphik, "~Graphikdatei...")}),
        Untermenue(TeXRecord, "~MusiXTeX", {Punkt(TeXRecordErzeugen, "~Erzeugen...")}),
        Trenner(),
        AnsichtMenue(),
    };
    return menue;
}

const std::vector<TASTENBEFEHL>& NurTasten() {
    using namespace BEFEHL;
    // The F7 keys match the hints in the "Setzen" submenu. F11, F12 and Shift+F11 open the editors
    // without a menu item.
    static const std::vector<TASTENBEFEHL> tasten{
        {LaTeX1Taste, "F7"},      {MusiXflxTaste, "Shift+F7"}, {LaTeX2Taste, "Ctrl+F7"},
        {TextEditorTaste, "F11"}, {GraphikEditorTaste, "F12"}, {LiedtextEditorTaste, "Shift+F11"},
    };
    return tasten;
}
