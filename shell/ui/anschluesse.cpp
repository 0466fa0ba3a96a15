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
#include "platform/programmaufruf.h"
#include "platform/textfeld.h"
#include "platform/ui/qt_fenster.h"
#include "settings/inirecords.h"
#include "shell/contain.h"
#include "shell/ui/hauptfenster.h"
#include "tools/abstaende.h"
#include "tools/takt_jobs.h"
#include "tools/ui/werkzeug_befehle.h"
#include "tools/werkzeug.h"
#include "typeset/session.h"
#include "typeset/tex.h"
#include "typeset/ui/texbefehle.h"

#include <cstdio>
#include <filesystem>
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

// The program of "RTMIDI 2.5", for playback (on mv-play.mid) and for recording (into
// mv-rec.mid, imported when it ends): one run at a time, as both are the same program. A
// failure is shown with the end of its log; its files and its log are removed when it ends and
// when Melvora ends while it runs.
class EXTERNES_MIDIPROGRAMM : public QObject, public PROGRAMMENDE {
public:
    explicit EXTERNES_MIDIPROGRAMM(HAUPTFENSTER& fenster) : QObject(&fenster), fenster(fenster) {}
    ~EXTERNES_MIDIPROGRAMM() override { Raeume(); }

    void Spiele(FENSTER f, MVF& partitur, bool ausDemBaum) {
        if (Laeuft(f)) return;
        auto auswahl = SpielAuftrag(f, partitur, 0, ausDemBaum);
        if (!auswahl) return;
        auswahl->name += "-play.mid"; // beside the internal player's files: mv-play.mid
        Beginne(auswahl->name, false);
        programm = RTMidi(*auswahl, this);
        if (!programm) Raeume();
    }

    void NimmAuf(FENSTER f) {
        if (Laeuft(f)) return;
        VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
        HoleIniVerzeichnisse(f, verzeichnisse);
        ErstelleOrdner(verzeichnisse.tempPfad); // the program writes its recording there
        PROG_PAR rtMidi = StandardRTMidi();
        HoleIniRTMidi(f, rtMidi);
        Beginne(std::string(verzeichnisse.tempPfad) + aufnahmeName, true);
        std::remove(datei.c_str()); // an old recording must not pass for the new one
        programm = TeX_Aufrufen(f, this, rtMidi, "", "", datei, true);
        if (!programm) Raeume();
    }

    void ProgrammBeendet(PROGRAMM beendet, const PROGRAMMERGEBNIS& ergebnis) override {
        if (beendet != programm) return;
        programm = 0;
        protokoll = ergebnis.protokoll;
        const FENSTER f = AlsFenster(&fenster);
        if (ProgrammGescheitert(ergebnis)) {
            MeldungText(f, ProgrammFehlerText(programmName, ergebnis), MELDUNGSART::Fehler,
                        KNOEPFE::Abbruch);
        } else if (aufnahme && std::filesystem::exists(datei)) {
            // The import removes the recording once it is the score; a cancelled import keeps
            // it for another try.
            Raeume(false);
            fenster.Befehl(BEFEHL::EchtzeitBeendet);
            return;
        } else if (aufnahme) {
            MeldungText(f, KeineAufnahme(), MELDUNGSART::Fehler, KNOEPFE::Abbruch);
        }
        Raeume();
    }

private:
    bool Laeuft(FENSTER f) {
        if (programm) Meldung(f, 1403, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return programm != 0;
    }

    void Beginne(std::string name, bool nimmtAuf) {
        datei = std::move(name);
        aufnahme = nimmtAuf;
        protokoll.clear();
        PROG_PAR rtMidi = StandardRTMidi();
        HoleIniRTMidi(AlsFenster(&fenster), rtMidi);
        programmName = HoleTextfeld(rtMidi.programm);
    }

    // The log lies beside the file, named after it and the program.
    void Raeume(bool mitDatei = true) {
        if (mitDatei && !datei.empty()) std::remove(datei.c_str());
        if (protokoll.empty() && !datei.empty()) protokoll = ProtokollDatei(datei, programmName);
        if (!protokoll.empty()) std::remove(protokoll.c_str());
        protokoll.clear();
    }

    std::string KeineAufnahme() const {
        return "„" + programmName + "“ hat keine Aufnahme in " + datei +
               " geschrieben. Zum Aufnehmen tragen Sie unter „Optionen“ → "
               "„Standardeinstellungen...“ auf der Seite „Ext. MIDI-Sp.“ ein Programm ein, das "
               "von einem MIDI-Eingang in die Datei %1 aufnimmt, zum Beispiel „arecordmidi“ mit "
               "den Parametern „-p 20:0 %1“ (die Ports nennt „arecordmidi -l“).";
    }

    static constexpr const char* aufnahmeName = "/mv-rec.mid";
    HAUPTFENSTER& fenster;
    PROGRAMM programm = 0;
    std::string datei, protokoll, programmName;
    bool aufnahme = false;
};

void RegistriereExternenSpieler(HAUPTFENSTER& fenster) {
    auto* extern_ = new EXTERNES_MIDIPROGRAMM(fenster);
    for (int befehl : {BEFEHL::ExternerSpieler, BEFEHL::ExternerSpielerRecord})
        fenster.Befehle().Registriere(befehl, [extern_](FENSTER f, int b, PARTITUR& p) {
            extern_->Spiele(f, *p, b == BEFEHL::ExternerSpielerRecord);
        });
    fenster.Befehle().Registriere(BEFEHL::ImportEchtzeit,
                                  [extern_](FENSTER f, int, PARTITUR&) { extern_->NimmAuf(f); });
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
