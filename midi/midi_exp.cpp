/*
 * Writes the chosen movements and voices of a score as MIDI. In type 0 all movements share one
 * track, in type 2 each gets its own, and in per-movement mode each goes to a file of its own.
 * After title and composer as meta text, each movement gets its name, the settings of all 16
 * channels and its voices' notes through SpieleSatz. Messages reach the window thread through the
 * job when there is one. Channel and dynamics settings fall back to the profile read at
 * construction.
 */
#include "midi/midi_exp.h"

#include "midi/midi_zeitplan.h"
#include "midi/mididat.h"
#include "model/mvf.h"
#include "model/satzkanaele.h"
#include "platform/ausgabedatei.h"
#include "platform/bearbeit.h"
#include "platform/meldung.h"
#include "platform/textfeld.h"
#include "settings/inirecords.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

constexpr int meldungOeffnen = 524;
constexpr int meldungSchreiben = 523;
constexpr uint8_t metaText = 1;
constexpr uint8_t metaKomponist = 2;
constexpr uint8_t metaSpurName = 3;

// Latin-1 where it holds the whole text, as most programs read MIDI text events; else UTF-8.
std::string MidiText(const std::string& utf8) {
    std::string latin1;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            latin1 += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            latin1 += static_cast<char>(((c & 0x03) << 6) | (utf8[++i] & 0x3F));
        } else {
            return utf8;
        }
    }
    return latin1;
}

class MIDIEXPORT {
public:
    MIDIEXPORT(AUSGABE& ausgabe, Bearbeiten* job) : ausgabe(ausgabe), job(job) {
        // Defaults first, then whatever the settings hold for this window overwrite them, so
        // missing entries keep their defaults.
        profilKanaele = StandardKanalEinst();
        HoleIniKanaele(ausgabe.fenster, profilKanaele);
        profilDynamik = StandardDynamik();
        HoleIniDynamik(ausgabe.fenster, profilDynamik);
    }

    bool Exportiere() {
        const int erster = HoleErsteSatzNummer(ausgabe);
        // A selection without any movement is not a failure: nothing is written and the result is
        // true.
        if (erster < 0) return true;
        if (!OeffneDatei(erster)) return false;
        Text(metaText, Stueck().titel);
        Text(metaKomponist, Stueck().komponist);
        for (int satz = erster; satz >= 0;
             satz = HoleNaechsteSatzNummer(ausgabe, static_cast<int16_t>(satz))) {
            // In per-movement mode the previous file is closed before the next opens. Once
            // cancelled this step is skipped, so the check below closes the file that is still
            // open.
            if (satz != erster && ausgabe.ausgabeArt == midiJeSatz && !Abgebrochen())
                if (!Schliesse() || !OeffneDatei(satz)) return false;
            // A cancelled export leaves its file as far as it got, properly closed.
            if (Abgebrochen() || !Satz(static_cast<uint8_t>(satz))) {
                Schliesse();
                return false;
            }
            // Progress follows the movement number against the piece's total: movement 1 of 4
            // reports (1+1)*100/4 = 50.
            if (job) job->MeldeFortschritt((satz + 1) * 100 / Stueck().satzAnzahl);
        }
        return Schliesse();
    }

private:
    const STUECK& Stueck() const { return ausgabe.partitur->HoleStueck(); }
    bool Abgebrochen() const { return job && job->Abgebrochen(); }

    // Without a job the export runs on the caller's thread and shows its messages directly.
    void AufFensterThread(const std::function<void()>& zeige) {
        if (job)
            job->AufFensterThread(zeige);
        else
            zeige();
    }

    void Melde(int nummer) {
        AufFensterThread(
            [&] { Meldung(ausgabe.fenster, nummer, MELDUNGSART::Fehler, KNOEPFE::Abbruch); });
    }

    void MeldeText(const std::string& text) {
        AufFensterThread(
            [&] { MeldungText(ausgabe.fenster, text, MELDUNGSART::Fehler, KNOEPFE::Abbruch); });
    }

    bool OeffneDatei(int satz) {
        // A non-empty text from AusgabeHindernis is shown as it is; an open that fails on its own
        // gives the general message instead.
        dateiName = ausgabe.ausgabeArt == midiJeSatz ? SatzDateiName(ausgabe, satz) : ausgabe.name;
        const std::string hindernis = AusgabeHindernis(dateiName);
        if (!hindernis.empty() || !datei.Open_MidiDatei(dateiName)) {
            if (hindernis.empty())
                Melde(meldungOeffnen);
            else
                MeldeText(hindernis);
            return false;
        }
        // Format 2 for type 2 and 0 otherwise, one track announced, and the first track opened at
        // once so the title can follow.
        datei.Write_Header_Chunk(ausgabe.ausgabeArt == midiTyp2 ? 2 : 0, 1, midiTicksProViertel);
        datei.Open_Track_Chunk();
        spurOffen = true;
        return true;
    }

    // A file cut short by a failed write is removed: nobody should take it for the music.
    bool Schliesse() {
        // The track is closed before the file, so the file is complete. Removal only touches a
        // regular file. Errors go into an error code instead of an exception, so a failed removal
        // still lets the message be shown.
        if (spurOffen) datei.Close_Track_Chunk();
        spurOffen = false;
        if (datei.Close_MidiDatei()) return true;
        std::error_code fehler;
        if (std::filesystem::is_regular_file(dateiName, fehler))
            std::filesystem::remove(dateiName, fehler);
        if (datei.ZeitZuLang())
            MeldeText("Zwischen zwei Ereignissen liegt mehr Zeit, als eine MIDI-Datei fassen kann "
                      "(über 268 Millionen Ticks, mehr als 140.000 ganze Noten). Die MIDI-Datei "
                      "wurde nicht geschrieben.");
        else
            Melde(meldungSchreiben);
        return false;
    }

    template <size_t N> void Text(uint8_t typ, const char (&feld)[N]) {
        const std::string text = MidiText(HoleTextfeldUtf8(feld));
        // Empty fields write no event; each text goes out at delta 0.
        if (text.empty()) return;
        datei.Write_Meta_Event(0, typ, static_cast<uint32_t>(text.size()), text.data());
    }

    bool Satz(uint8_t satz) {
        const SATZ& s = *ausgabe.partitur->HoleSatz(satz);
        // Reopens a track after an earlier movement closed its own, which happens in every mode
        // except type 0.
        if (!spurOffen) {
            datei.Open_Track_Chunk();
            spurOffen = true;
        }
        Text(metaSpurName, s.titel);
        if (job) job->SetzeText(feldSatz, HoleTextfeldUtf8(s.titel));
        Kanaele(s);
        const std::vector<ZEITPLAN_STIMME> stimmen = Stimmen(satz, s);
        if (!SpieleSatz(datei, stimmen, [this] { return Abgebrochen(); })) return false;
        // In type 0 the track stays open so the next movement continues it. When SpieleSatz fails
        // or is cancelled, the track is left open for Schliesse to close.
        if (ausgabe.ausgabeArt != midiTyp0) {
            datei.Close_Track_Chunk();
            spurOffen = false;
        }
        return true;
    }

    void Kanaele(const SATZ& s) {
        const KANAL_EINST* satzKanaele = SatzKanaele(Stueck(), s);
        // The movement's own channel settings when SatzKanaele yields some, else the profile.
        const KANAL_EINST& k = satzKanaele ? *satzKanaele : profilKanaele;
        for (uint8_t kanal = 0; kanal < 16; ++kanal) SchreibeKanal(datei, k, kanal);
    }

    std::vector<ZEITPLAN_STIMME> Stimmen(uint8_t satz, const SATZ& s) const {
        std::vector<ZEITPLAN_STIMME> stimmen;
        const MVF& partitur = *ausgabe.partitur;
        for (int16_t v = HoleErsteStimmenNummer(ausgabe, satz); v >= 0;
             v = HoleNaechsteStimmenNummer(ausgabe, satz, v)) {
            const auto nr = static_cast<uint8_t>(v);
            const STIMME& st = *partitur.HoleStimme(satz, nr);
            // The voice's own dynamics unless it follows the movement. The movement's unless it
            // follows the piece. The piece's unless it uses the standard, which means the profile.
            const DYNAMIK& dynamik = !st.satzDynamik             ? st.dynamikEinst
                                     : !s.stueckDynamik          ? s.dynamikEinst
                                     : !Stueck().standardDynamik ? Stueck().dynamikEinst
                                                                 : profilDynamik;
            stimmen.push_back({partitur.HoleNoten(satz, nr), partitur.HoleNotenAnzahl(satz, nr),
                               static_cast<uint8_t>(st.midiKanal & 0x0F), st.intervall, dynamik});
        }
        return stimmen;
    }

    AUSGABE& ausgabe;
    Bearbeiten* job;
    KANAL_EINST profilKanaele;
    DYNAMIK profilDynamik;
    MIDIDATEI datei;
    std::string dateiName;
    bool spurOffen = false;
};

} // namespace

bool Midi_Export(AUSGABE* ausgabe, Bearbeiten* job) {
    return MIDIEXPORT(*ausgabe, job).Exportiere();
}

// Stored values are masked to what MIDI can carry, so a damaged record cannot turn a data byte
// into a status byte.
void SchreibeKanal(MIDIDATEI& datei, const KANAL_EINST& k, uint8_t kanal) {
    // Inactive slots are skipped, while the program change is always written, last. Slot 0 is the
    // pitch wheel, its fine byte as LSB and coarse as MSB. Each other slot writes two controller
    // changes, with the numbers its `steuerelement` entry gives. Everything is at delta 0.
    const KANAL& einst = k.kanal[kanal];
    for (int slot = 0; slot < 16; ++slot) {
        if (!einst.aktiv[slot]) continue;
        const uint8_t grob = einst.werte[slot][0] & 0x7F;
        const uint8_t fein = einst.werte[slot][1] & 0x7F;
        if (slot == 0) {
            datei.Write_Pitch_Wheel_Change(0, kanal, fein, grob);
            continue;
        }
        datei.Write_Control_Change(0, kanal, k.steuerelement[slot].grob & 0x7F, grob);
        datei.Write_Control_Change(0, kanal, k.steuerelement[slot].fein & 0x7F, fein);
    }
    datei.Write_Program_Change(0, kanal, einst.instrument & 0x7F);
}

int16_t RechneTon(const NOTE* note) {
    // -255 for anything that is neither note nor rest, and -1 for a note or rest without a MIDI
    // key.
    if (!note->IstNoteOderPause()) return -255;
    const auto taste = note->MidiTaste();
    return taste ? static_cast<int16_t>(*taste) : -1;
}

std::string SatzDateiName(const AUSGABE& ausgabe, int satz) {
    char endung[32];
    // Movement and device are appended in hexadecimal to the whole chosen name: "lied" with
    // movement 10 and device 1 gives "lied-a-1.mid".
    std::snprintf(endung, sizeof endung, "-%x-%x.mid", satz, ausgabe.geraet);
    return ausgabe.name + endung;
}
