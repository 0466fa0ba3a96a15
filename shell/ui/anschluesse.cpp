#include "shell/ui/anschluesse.h"

#include "editors/ui/autotexter_dialog.h"
#include "editors/ui/graphikedit.h"
#include "editors/ui/liedtext_editor.h"
#include "editors/ui/textedit.h"
#include "midi/export.h"
#include "midi/midi_exp.h"
#include "midi/midi_imp.h"
#include "midi/rtmidi.h"
#include "midi/sequencer.h"
#include "midi/ui/midiimport_notizbuch.h"
#include "midi/ui/midiplay_dlg.h"
#include "model/ausgabe.h"
#include "model/mvf1_laden.h"
#include "musicxml/export_befehl.h"
#include "musicxml/import.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "platform/pfade.h"
#include "platform/ui/qt_fenster.h"
#include "settings/inirecords.h"
#include "shell/contain.h"
#include "shell/ui/hauptfenster.h"
#include "tools/abstaende.h"
#include "tools/takt_jobs.h"
#include "tools/ui/werkzeug_befehle.h"
#include "tools/werkzeug.h"
#include "typeset/session.h"
#include "typeset/ui/texbefehle.h"

#include <cstdio>
#include <memory>

namespace {

// The text note editor as the tree sees it.
class TEXTEDITOR_ANSCHLUSS : public QObject, public EDITOR_ANSCHLUSS {
public:
    explicit TEXTEDITOR_ANSCHLUSS(QWidget* besitzer) : QObject(besitzer), besitzer(besitzer) {}

    bool IstOffen() const override { return Editor() != nullptr; }

    void Oeffne(FENSTER, EDITORPARAMETER& p) override {
        parameter = &p;
        TEXTEDIT* editor = OeffneTextEditor(*p.partitur, p.satz, p.stimme, besitzer);
        if (editor)
            connect(editor, &TEXTEDIT::HilfeAngefordert, this,
                    [](int panel) { HilfeMsg(HILFEMSG::Panel, panel); });
    }

    void Schliesse() override {
        if (TEXTEDIT* editor = Editor()) editor->close();
    }

    void ZeigeStimme() override {
        if (TEXTEDIT* editor = Editor()) editor->ZeigeStimme(parameter->stimme);
    }

private:
    TEXTEDIT* Editor() const {
        return parameter && parameter->partitur ? OffenerTextEditor(*parameter->partitur) : nullptr;
    }

    QWidget* besitzer;
    EDITORPARAMETER* parameter = nullptr;
};

// The graphic editor as the tree sees it; the voice to show becomes its top strip.
class GRAPHIKEDITOR_ANSCHLUSS : public QObject, public EDITOR_ANSCHLUSS {
public:
    explicit GRAPHIKEDITOR_ANSCHLUSS(QWidget* besitzer) : QObject(besitzer), besitzer(besitzer) {}

    bool IstOffen() const override { return Editor() != nullptr; }

    void Oeffne(FENSTER, EDITORPARAMETER& p) override {
        parameter = &p;
        if (GRAPHIKEDITOR* editor = OeffneGraphikEditor(*p.partitur, p.satz, p.stimme, besitzer))
            connect(editor, &GRAPHIKEDITOR::HilfeAngefordert, this,
                    [](int panel) { HilfeMsg(HILFEMSG::Panel, panel); });
    }

    void Schliesse() override {
        if (GRAPHIKEDITOR* editor = Editor()) editor->close();
    }

    void ZeigeStimme() override {
        if (GRAPHIKEDITOR* editor = Editor()) editor->ZeigeStimme(parameter->stimme);
    }

private:
    GRAPHIKEDITOR* Editor() const {
        return parameter && parameter->partitur ? OffenerGraphikEditor(*parameter->partitur)
                                                : nullptr;
    }

    QWidget* besitzer;
    EDITORPARAMETER* parameter = nullptr;
};

// The lyrics editor works on a movement's texts; there is no voice for it to show.
class LIEDTEXTEDITOR_ANSCHLUSS : public QObject, public EDITOR_ANSCHLUSS {
public:
    explicit LIEDTEXTEDITOR_ANSCHLUSS(QWidget* besitzer) : QObject(besitzer), besitzer(besitzer) {}

    bool IstOffen() const override {
        return parameter && parameter->partitur && parameter->partitur->liedtextEditor;
    }

    void Oeffne(FENSTER, EDITORPARAMETER& p) override {
        parameter = &p;
        if (LIEDTEXTEDITOR* editor = OeffneLiedtextEditor(*p.partitur, p.satz, besitzer))
            connect(editor, &LIEDTEXTEDITOR::HilfeAngefordert, this,
                    [](int panel) { HilfeMsg(HILFEMSG::Panel, panel); });
    }

    void Schliesse() override {
        if (IstOffen()) SchliesseLiedtextEditor(*parameter->partitur);
    }

    void ZeigeStimme() override {}

private:
    QWidget* besitzer;
    EDITORPARAMETER* parameter = nullptr;
};

// A voice tool changed the chosen voices: an editor on one of their movements shows its voice
// again.
void NachWerkzeug(HAUPTFENSTER& fenster, MVF& partitur) {
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    if (!FrageMarkierungen(fenster.Fenster(), *ausgabe)) return;
    for (int16_t satz = HoleErsteSatzNummer(*ausgabe); satz >= 0;
         satz = HoleNaechsteSatzNummer(*ausgabe, satz))
        fenster.Editoren().SatzGeaendert(static_cast<uint8_t>(satz));
}

bool LiedtextVerteilenAufAuswahl(FENSTER fenster, MVF& partitur) {
    auto auswahl = WerkzeugAusgabe(fenster, partitur);
    return auswahl && LiedtextVerteilen(std::move(auswahl), AlsWidget(fenster),
                                        [](int panel) { HilfeMsg(HILFEMSG::Panel, panel); });
}

// "MIDI Typ ~0" and "MIDI Typ ~2": every voice from the main menu, the choice from the pop-up.
void RegistriereMidiExport(HAUPTFENSTER& fenster) {
    struct EXPORTBEFEHL {
        int befehl;
        uint8_t modus;
        bool ausDemBaum;
    };
    for (const EXPORTBEFEHL& e : {EXPORTBEFEHL{BEFEHL::Export, midiTyp0, false},
                                  {BEFEHL::ExportMidi0, midiTyp0, false},
                                  {BEFEHL::ExportMidi2, midiTyp2, false},
                                  {BEFEHL::ExportRecord, midiTyp0, true},
                                  {BEFEHL::ExportRecordMidi0, midiTyp0, true},
                                  {BEFEHL::ExportRecordMidi2, midiTyp2, true}})
        fenster.Befehle().Registriere(e.befehl, [e](FENSTER f, int, PARTITUR& p) {
            MidiExportieren(f, *p, e.modus, e.ausDemBaum);
        });
}

// The options of a MIDI import are asked while the old score is still there; a cancel keeps
// it. What the notebook changes applies to this import only.
EINLESEN MidiImportVorfrage(FENSTER fenster, const std::string&) {
    MIDIIMPORT optionen;
    DYNAMIK dynamik;
    HoleMidiImportProfil(fenster, optionen, dynamik);
    if (!FrageMidiImport(AlsWidget(fenster), optionen, dynamik)) return {};
    return [optionen, dynamik](MVF& partitur, FENSTER f, const std::string& datei) {
        // The main window waits; the progress dialog above it keeps its pointer for cancelling.
        QWidget* fenster = AlsWidget(f);
        if (fenster) fenster->setCursor(Qt::WaitCursor);
        ImportiereMidi(partitur, f, datei, optionen, dynamik);
        if (fenster) fenster->unsetCursor();
    };
}

// A MusicXML file is read and checked while the old score is still there: a broken one
// changes nothing.
EINLESEN MusicXmlVorfrage(FENSTER fenster, const std::string& datei) {
    auto satz = PruefeMusicXml(fenster, datei);
    if (!satz) return {};
    auto gelesen = std::make_shared<XMLSATZ>(std::move(*satz));
    return [gelesen](MVF& partitur, FENSTER f, const std::string& d) {
        UebernimmMusicXml(partitur, f, *gelesen, d);
    };
}

// "MusicXML...": the piece from the main menu, the chosen movements from the pop-up.
void RegistriereMusicXmlExport(HAUPTFENSTER& fenster) {
    for (const auto& [befehl, ausDemBaum] :
         {std::pair{BEFEHL::ExportMusicXml, false}, {BEFEHL::ExportRecordMusicXml, true}})
        fenster.Befehle().Registriere(befehl, [ausDemBaum](FENSTER f, int, PARTITUR& p) {
            MusicXmlExportieren(f, *p, ausDemBaum);
        });
}

// The internal player's devices in the menus: 700 (1700) plays on the default device, 700 + n
// (1700 + n) on device n.
void RegistriereSpieler(HAUPTFENSTER& fenster) {
    size_t standard = 1;
    const std::vector<std::string> geraete = HoleSequencer(&standard);
    for (bool ausDemBaum : {false, true}) {
        const int basis = ausDemBaum ? BEFEHL::InternerSpielerRecord : BEFEHL::InternerSpieler;
        fenster.Befehle().Registriere(
            basis, basis + static_cast<int>(geraete.size()),
            [&fenster, basis, standard, ausDemBaum](FENSTER, int befehl, PARTITUR& p) {
                const int geraet = befehl == basis ? static_cast<int>(standard) : befehl - basis;
                SpieleIntern(&fenster, *p, static_cast<uint8_t>(geraet), ausDemBaum);
            });
    }
}

// The external MIDI player: one at a time; its file is deleted when it ends.
class EXTERNER_SPIELER : public QObject, public PROGRAMMENDE {
public:
    explicit EXTERNER_SPIELER(QObject* besitzer) : QObject(besitzer) {}

    void Spiele(FENSTER fenster, MVF& partitur, bool ausDemBaum) {
        if (externerSpieler) {
            Meldung(fenster, 1403, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
            return;
        }
        auto auswahl = SpielAuftrag(fenster, partitur, 0, ausDemBaum);
        if (!auswahl) return;
        auswahl->name += "-play.mid"; // beside the internal player's files: mv-play.mid
        datei = auswahl->name;
        externerSpieler = RTMidi(*auswahl, this);
    }

    void ProgrammBeendet(PROGRAMM programm, const PROGRAMMERGEBNIS&) override {
        if (programm != externerSpieler) return;
        externerSpieler = 0;
        std::remove(datei.c_str());
    }

private:
    PROGRAMM externerSpieler = 0;
    std::string datei;
};

// Recording through the same program: it is started on mv-play.mid, and what it leaves there
// is imported when it ends (command 119 of the file commands).
class ECHTZEIT_SEQUENZER : public QObject, public PROGRAMMENDE {
public:
    explicit ECHTZEIT_SEQUENZER(HAUPTFENSTER& fenster) : QObject(&fenster), fenster(fenster) {}

    void Starte(FENSTER f) {
        if (echtzeitSequenzer) {
            Meldung(f, 1403, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
            return;
        }
        PROG_PAR programm = StandardRTMidi();
        HoleIniRTMidi(f, programm);
        VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
        HoleIniVerzeichnisse(f, verzeichnisse);
        ErstelleOrdner(verzeichnisse.tempPfad); // the program writes its recording there
        echtzeitSequenzer = TeX_Aufrufen(
            f, this, programm, "", "", std::string(verzeichnisse.tempPfad) + "/mv-play.mid", true);
    }

    void ProgrammBeendet(PROGRAMM programm, const PROGRAMMERGEBNIS&) override {
        if (programm != echtzeitSequenzer) return;
        echtzeitSequenzer = 0;
        fenster.Befehl(BEFEHL::EchtzeitBeendet);
    }

private:
    HAUPTFENSTER& fenster;
    PROGRAMM echtzeitSequenzer = 0;
};

void RegistriereExternenSpieler(HAUPTFENSTER& fenster) {
    auto* spieler = new EXTERNER_SPIELER(&fenster);
    for (int befehl : {BEFEHL::ExternerSpieler, BEFEHL::ExternerSpielerRecord})
        fenster.Befehle().Registriere(befehl, [spieler](FENSTER f, int b, PARTITUR& p) {
            spieler->Spiele(f, *p, b == BEFEHL::ExternerSpielerRecord);
        });
    auto* sequenzer = new ECHTZEIT_SEQUENZER(fenster);
    fenster.Befehle().Registriere(BEFEHL::ImportEchtzeit,
                                  [sequenzer](FENSTER f, int, PARTITUR&) { sequenzer->Starte(f); });
}

void ZeigeHilfe(int panel) {
    HilfeMsg(HILFEMSG::Panel, panel);
}

void RegistriereWerkzeug(HAUPTFENSTER& fenster, int befehl, bool (*werkzeug)(FENSTER, MVF&)) {
    fenster.Befehle().Registriere(befehl, [&fenster, werkzeug](FENSTER f, int, PARTITUR& p) {
        if (werkzeug(f, *p)) NachWerkzeug(fenster, *p);
    });
}

} // namespace

void SchliesseFunktionenAn(HAUPTFENSTER& fenster) {
    for (int befehl : teXBefehle)
        fenster.Befehle().Registriere(befehl, [](FENSTER f, int b, PARTITUR& partitur) {
            ClientWndProcTeX(f, b, *partitur);
        });
    RegistriereEditor(fenster.Befehle(), fenster.Editoren(), EDITORART::Text,
                      *new TEXTEDITOR_ANSCHLUSS(&fenster));
    RegistriereEditor(fenster.Befehle(), fenster.Editoren(), EDITORART::Graphik,
                      *new GRAPHIKEDITOR_ANSCHLUSS(&fenster));
    RegistriereEditor(fenster.Befehle(), fenster.Editoren(), EDITORART::Liedtext,
                      *new LIEDTEXTEDITOR_ANSCHLUSS(&fenster));
    RegistriereWerkzeug(fenster, BEFEHL::TakteBerechnen, TaktstricheAusrechnen);
    RegistriereWerkzeug(fenster, BEFEHL::TakteLoeschen, TaktstricheLoeschen);
    RegistriereWerkzeug(fenster, BEFEHL::LiedtextVerteilen, LiedtextVerteilenAufAuswahl);
    fenster.Datei().SetzeImport(
        fenster.Befehle(), DATEIART::AltePartitur,
        [](MVF& p, FENSTER f, const std::string& d) { Lade_MVF1(p, f, d); });
    fenster.Datei().SetzeImport(fenster.Befehle(), DATEIART::Midi, MidiImportVorfrage);
    fenster.Datei().SetzeImport(fenster.Befehle(), DATEIART::MusicXml, MusicXmlVorfrage);
    RegistriereMusicXmlExport(fenster);
    RegistriereMidiExport(fenster);
    RegistriereSpieler(fenster);
    RegistriereExternenSpieler(fenster);
    RegistriereWerkzeug(fenster, BEFEHL::AbstaendeUndTakte, NotenAbstaendeKorrigieren);
    RegistriereWerkzeug(fenster, BEFEHL::Oktavieren,
                        [](FENSTER f, MVF& p) { return OktaveVeraendern(f, p, ZeigeHilfe); });
    RegistriereWerkzeug(fenster, BEFEHL::Transponieren,
                        [](FENSTER f, MVF& p) { return StimmenTransponieren(f, p, ZeigeHilfe); });
    RegistriereWerkzeug(fenster, BEFEHL::StimmeTeilen,
                        [](FENSTER f, MVF& p) { return StimmeTeilen(f, p, ZeigeHilfe); });
    RegistriereWerkzeug(fenster, BEFEHL::PausenBerechnen,
                        [](FENSTER f, MVF& p) { return PausenAusrechnen(f, p, ZeigeHilfe); });
}
