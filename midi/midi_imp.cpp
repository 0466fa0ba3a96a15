#include "midi/midi_imp.h"

#include "midi/instrumente.h"
#include "midi/midiimport_datei.h"
#include "midi/midiimport_meta.h"
#include "midi/midiimport_spur.h"
#include "midi/quantisierung.h"
#include "model/mvf.h"
#include "platform/bearbeit.h"
#include "platform/cp850.h"
#include "platform/meldung.h"
#include "settings/inirecords.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace {

// Larger files are no music a score could hold; reading them whole would only use up memory.
constexpr qint64 groessteDatei = 64 * 1024 * 1024;

struct META {
    int32_t zeit;
    uint32_t spur;
    NOTE eintrag;
};

struct IMPORTSTIMME {
    KANALSTIMME kanal;
    std::string name;
};

struct FERTIGE_STIMME {
    std::vector<NOTE> noten;
    std::string name;
    uint8_t kanal;
};

// Grids the quantiser can work with, whatever a damaged profile holds.
MIDIIMPORT GueltigeOptionen(MIDIIMPORT o) {
    const auto zweierpotenz = [](unsigned w) { return w && !(w & (w - 1)); };
    if (!zweierpotenz(o.positionsNenner)) o.positionsNenner = 16;
    if (o.triolenNenner && (o.triolenNenner % 3 || !zweierpotenz(o.triolenNenner / 3)))
        o.triolenNenner = 12;
    o.erlaubteNoten |= 1;
    return o;
}

// The score tree belongs to the window thread; an import run as a job builds its voices on the
// worker and hands over each finished movement there.
void AufFensterThread(Bearbeiten* job, const std::function<void()>& auftrag) {
    if (job)
        job->AufFensterThread(auftrag);
    else
        auftrag();
}

void SetzeText(char (&ziel)[128], const std::string& text) {
    std::memset(ziel, 0, sizeof ziel);
    std::memcpy(ziel, text.data(), std::min(text.size(), sizeof ziel - 1));
}

class MIDI_IMPORT {
public:
    MIDI_IMPORT(MVF& partitur, FENSTER fenster, const MIDI_DATEI& datei, std::size_t dateiGroesse,
                const MIDIIMPORT& optionen, Bearbeiten* job)
        : partitur(partitur), fenster(fenster), datei(datei), job(job) {
        q.q = datei.teilung;
        q.optionen = GueltigeOptionen(optionen);
        // Real music gives a few entries per byte; long notes and rests a few more.
        q.eintragsBudget =
            std::min<uint64_t>(q.eintragsBudget, 100'000 + 32 * uint64_t{dateiGroesse});
    }

    // false when the import ended early (its message shown, or cancelled)
    bool Lies();

private:
    bool Abgebrochen() const { return job && job->Abgebrochen(); }
    std::vector<META> SammleMetaliste();
    void MeldeTempoNull();
    void BeginneSatz();
    void LiesSpur(std::string_view spur, const std::vector<META>* liste);
    void Ereignis(const MIDI_EREIGNIS& e, bool inlineMeta);
    void Meta(const MIDI_EREIGNIS& e, bool inlineMeta);
    void SetzeEintrag(int32_t zeit, const NOTE& eintrag);
    void BeendeSpur(int32_t zeit);
    void BeendeSatz();
    void UebergibSatz();
    IMPORTSTIMME NeueStimme() const;

    MVF& partitur;
    FENSTER fenster;
    const MIDI_DATEI& datei;
    Bearbeiten* job;
    QUANTISIERUNG q;
    SATZ satz{};
    bool programmGesetzt[16]{};
    std::vector<IMPORTSTIMME> spurStimmen; // the 16 channels of the track being read
    std::vector<FERTIGE_STIMME> fertig;    // voices of the movement so far
    bool tempoNullGemeldet = false;
    bool zuVieleStimmenGemeldet = false;
};

std::vector<META> MIDI_IMPORT::SammleMetaliste() {
    std::vector<META> liste;
    for (uint32_t spur = 0; spur < datei.spuren.size() && !Abgebrochen(); ++spur) {
        MIDI_SPURLESER leser(datei.spuren[spur]);
        while (auto e = leser.Naechstes())
            if (e->art == MIDI_EREIGNIS::Meta) {
                METAEINTRAG m = MetaEintrag(e->daten1, e->metaDaten, q.optionen);
                if (m.eintrag) liste.push_back({e->zeit, spur, *m.eintrag});
                if (m.grund == METAGRUND::TempoNull) MeldeTempoNull();
            }
    }
    // Events of one time: those of a later track come first, so the earliest track's is the
    // one that stays in force.
    std::stable_sort(liste.begin(), liste.end(), [](const META& a, const META& b) {
        return a.zeit != b.zeit ? a.zeit < b.zeit : a.spur > b.spur;
    });
    return liste;
}

IMPORTSTIMME MIDI_IMPORT::NeueStimme() const {
    IMPORTSTIMME s;
    s.kanal.dynamik = satz.dynamikEinst;
    const MIDIIMPORT& o = q.optionen;
    s.kanal.noten = {NeuerSchluessel(0), NeueVorzeichen(o.standardVorzeichen, o.standardModus),
                     NeuesTempo(o.standardTempoLaenge, o.standardGeschwindigkeit),
                     NeuerTakt(o.standardZaehler, o.standardNenner)};
    return s;
}

void MIDI_IMPORT::BeginneSatz() {
    const STUECK& stueck = partitur.HoleStueck();
    satz = SATZ{};
    satz.stueckKanaele = 0;
    satz.kanaele = stueck.kanaele;
    satz.stueckSysteme = 1;
    satz.systeme = stueck.systeme;
    satz.stueckDynamik = 1;
    satz.dynamikEinst = stueck.dynamikEinst;
    std::fill(std::begin(programmGesetzt), std::end(programmGesetzt), false);
    fertig.clear();
}

void MIDI_IMPORT::SetzeEintrag(int32_t zeit, const NOTE& eintrag) {
    const int anfang = eintrag.typ() == TYP_VORZEICHEN ? 1 : eintrag.typ() == TYP_TEMPO ? 2 : 3;
    for (IMPORTSTIMME& s : spurStimmen) {
        if (zeit == 0)
            s.kanal.noten[anfang] = eintrag;
        else
            HaengeEintragAn(s.kanal, q, zeit, eintrag);
    }
}

void MIDI_IMPORT::Meta(const MIDI_EREIGNIS& e, bool inlineMeta) {
    STUECK& stueck = partitur.HoleStueck();
    switch (e.daten1) {
    case 1:
        if (!stueck.titel[0]) SetzeText(stueck.titel, MetaText(e.metaDaten));
        return;
    case 2:
        if (!stueck.komponist[0]) SetzeText(stueck.komponist, MetaText(e.metaDaten));
        return;
    case 3:
        if (!satz.titel[0]) SetzeText(satz.titel, MetaText(e.metaDaten));
        return;
    case 4:
        if (spurStimmen[0].name.empty())
            for (IMPORTSTIMME& s : spurStimmen) s.name = MetaText(e.metaDaten);
        return;
    }
    if (!inlineMeta) return;
    METAEINTRAG m = MetaEintrag(e.daten1, e.metaDaten, q.optionen);
    if (m.eintrag) SetzeEintrag(e.zeit, *m.eintrag);
    if (m.grund == METAGRUND::TempoNull) MeldeTempoNull();
}

void MIDI_IMPORT::MeldeTempoNull() {
    if (std::exchange(tempoNullGemeldet, true)) return;
    MeldungText(fenster, "Die MIDI-Datei enthält eine Tempoangabe von 0; sie wurde übergangen.",
                MELDUNGSART::Warnung, KNOEPFE::Ok);
}

void MIDI_IMPORT::Ereignis(const MIDI_EREIGNIS& e, bool inlineMeta) {
    switch (e.art) {
    case MIDI_EREIGNIS::NoteAus:
        SchliesseNote(spurStimmen[e.kanal].kanal, q, e.daten1, e.zeit);
        break;
    case MIDI_EREIGNIS::NoteAn: {
        KANALSTIMME& k = spurStimmen[e.kanal].kanal;
        if (e.daten2 == 0 || k.klingend[e.daten1].index) SchliesseNote(k, q, e.daten1, e.zeit);
        if (e.daten2 > 0) {
            k.notenGesehen = true;
            OeffneNote(k, q, e.daten1, e.daten2, e.zeit);
        }
        break;
    }
    case MIDI_EREIGNIS::Controller:
        if (e.daten1 == 123) // all notes off
            for (IMPORTSTIMME& s : spurStimmen)
                for (int taste = 0; taste < 128; ++taste) SchliesseNote(s.kanal, q, taste, e.zeit);
        break;
    case MIDI_EREIGNIS::Programm:
        if (!programmGesetzt[e.kanal]) {
            satz.kanaele.kanal[e.kanal].instrument = e.daten1;
            programmGesetzt[e.kanal] = true;
        }
        break;
    case MIDI_EREIGNIS::Meta:
        Meta(e, inlineMeta);
        break;
    default: // the import reads no pressure and no pitch wheel
        break;
    }
}

void MIDI_IMPORT::LiesSpur(std::string_view spur, const std::vector<META>* liste) {
    spurStimmen.assign(16, NeueStimme());
    MIDI_SPURLESER leser(spur);
    std::size_t listenPos = 0;
    while (auto e = leser.Naechstes()) {
        for (; liste && listenPos < liste->size() && (*liste)[listenPos].zeit < e->zeit;
             ++listenPos)
            SetzeEintrag((*liste)[listenPos].zeit, (*liste)[listenPos].eintrag);
        Ereignis(*e, !liste);
        if (q.erschoepft || Abgebrochen()) break;
    }
    BeendeSpur(leser.Zeit());
}

void MIDI_IMPORT::BeendeSpur(int32_t zeit) {
    for (uint8_t kanal = 0; kanal < 16; ++kanal) {
        IMPORTSTIMME& s = spurStimmen[kanal];
        if (!s.kanal.notenGesehen || s.kanal.noten.size() < 5) continue;
        for (int taste = 0; taste < 128; ++taste) SchliesseNote(s.kanal, q, taste, zeit);
        if (fertig.size() == maxStimmen) {
            if (!std::exchange(zuVieleStimmenGemeldet, true))
                Meldung(fenster, 505, MELDUNGSART::Warnung, KNOEPFE::Ok);
            continue;
        }
        fertig.push_back({std::move(s.kanal.noten), std::move(s.name), kanal});
    }
}

// Typesetting prints at most two voices on a staff, so each imported voice gets a staff of its
// own: the first six an instrument each (which prints the voice's name), further ones more
// staves of those instruments, and only beyond all staves do two voices share one.
void SetzeNotensystem(STIMME& stimme, std::size_t index) {
    const std::size_t platz = index % (maxInstrumente * maxSystemeProInstrument);
    stimme.system = static_cast<uint8_t>(platz % maxInstrumente + 1);
    stimme.untersystem = static_cast<uint8_t>(platz / maxInstrumente + 1);
}

// A voice that lies mostly below middle C reads best in the bass clef, not on ledger lines.
NOTE SchluesselFuer(const std::vector<NOTE>& noten) {
    constexpr uint8_t violin = 0, bass = 6;
    constexpr int mittelC = 60;
    std::vector<int> tasten;
    for (const NOTE& n : noten)
        if (auto taste = n.MidiTaste()) tasten.push_back(*taste);
    if (tasten.empty()) return NeuerSchluessel(violin);
    auto mitte = tasten.begin() + static_cast<std::ptrdiff_t>(tasten.size() / 2);
    std::nth_element(tasten.begin(), mitte, tasten.end());
    return NeuerSchluessel(*mitte < mittelC ? bass : violin);
}

void MIDI_IMPORT::BeendeSatz() {
    AufFensterThread(job, [this] { UebergibSatz(); });
}

void MIDI_IMPORT::UebergibSatz() {
    partitur.HaengeGelesenenSatzAn(satz);
    const uint8_t nummer = static_cast<uint8_t>(partitur.HoleStueck().satzAnzahl - 1);
    for (std::size_t index = 0; index < fertig.size(); ++index) {
        FERTIGE_STIMME& f = fertig[index];
        STIMME stimme{};
        const uint8_t programm =
            programmGesetzt[f.kanal] ? satz.kanaele.kanal[f.kanal].instrument : 0;
        SetzeText(stimme.name,
                  f.name.empty() ? NachCp850(std::string(InstrumentName(programm))) : f.name);
        stimme.midiKanal = f.kanal;
        SetzeNotensystem(stimme, index);
        stimme.satzDynamik = 1;
        stimme.dynamikEinst = satz.dynamikEinst;
        BuchstabiereStimme(f.noten);
        f.noten[0] = SchluesselFuer(f.noten);
        partitur.HaengeGeleseneStimmeAn(nummer, stimme, std::move(f.noten));
    }
    // Programs the file never set play as program 0, and the movement keeps that.
    SATZ* gespeichert = partitur.HoleSatz(nummer);
    for (int kanal = 0; kanal < 16; ++kanal)
        if (!programmGesetzt[kanal]) gespeichert->kanaele.kanal[kanal].instrument = 0;
}

bool MIDI_IMPORT::Lies() {
    const bool format2 = datei.format == 2;
    const bool format1 = datei.format == 1 || (datei.format == 0 && datei.spuren.size() > 1);
    const MIDIIMPORT& o = q.optionen;
    std::vector<META> liste;
    if (format1 && (o.tempoAusDatei || o.taktartAusDatei || o.tonartAusDatei))
        liste = SammleMetaliste();
    BeginneSatz();
    const auto spuren = static_cast<uint32_t>(datei.spuren.size());
    for (uint32_t nummer = 0; nummer < spuren && !q.erschoepft && !Abgebrochen(); ++nummer) {
        if (format2 && nummer > 0) {
            if (partitur.HoleStueck().satzAnzahl + 1 >= maxSaetze) {
                Meldung(fenster, 504, MELDUNGSART::Warnung, KNOEPFE::Ok);
                break;
            }
            BeendeSatz();
            BeginneSatz();
        }
        LiesSpur(datei.spuren[nummer], format1 ? &liste : nullptr);
        if (job) job->MeldeFortschritt(static_cast<int>(uint64_t{nummer + 1} * 100 / spuren));
    }
    BeendeSatz();
    if (q.erschoepft)
        MeldungText(fenster,
                    "Die MIDI-Datei ergäbe zu viele Einträge; sie wurde nur bis hierher gelesen.",
                    MELDUNGSART::Fehler, KNOEPFE::Ok);
    else if (datei.spurKopfFehlt)
        Meldung(fenster, 609, MELDUNGSART::Fehler, KNOEPFE::Ok);
    return !q.erschoepft && !datei.spurKopfFehlt && !Abgebrochen();
}

void BeendeStueck(MVF& partitur, const std::string& dateiName) {
    STUECK& stueck = partitur.HoleStueck();
    if (!stueck.titel[0])
        SetzeText(stueck.titel, NachCp850(QFileInfo(QString::fromStdString(dateiName))
                                              .completeBaseName()
                                              .left(127)
                                              .toStdString()));
    if (!stueck.komponist[0]) SetzeText(stueck.komponist, "MIDI-Import");
    if (partitur.HoleSicht()) partitur.HoleSicht()->BaumSetzeTitel(stueck.titel);
}

bool MeldeKopf(FENSTER fenster, const MIDI_DATEI& datei) {
    switch (datei.kopf) {
    case MIDIKOPF::Gut:
        break;
    case MIDIKOPF::KeineMidiDatei:
        Meldung(fenster, 609, MELDUNGSART::Fehler, KNOEPFE::Ok);
        return false;
    case MIDIKOPF::TimeCode:
        Meldung(fenster, 610, MELDUNGSART::Fehler, KNOEPFE::Ok);
        return false;
    case MIDIKOPF::TeilungNull:
        MeldungText(fenster,
                    "Die MIDI-Datei gibt 0 Ticks je Viertelnote an; ihre Zeiten lassen sich nicht "
                    "umrechnen.",
                    MELDUNGSART::Fehler, KNOEPFE::Ok);
        return false;
    }
    if (datei.format > 2) {
        Meldung(fenster, 609, MELDUNGSART::Fehler, KNOEPFE::Ok);
        return false;
    }
    return true;
}

} // namespace

bool IstMidiDatei(const std::string& dateiName) {
    QFile datei(QString::fromStdString(dateiName));
    return datei.open(QIODevice::ReadOnly) && IstMidiKennung(datei.read(4).toStdString());
}

MIDIERGEBNIS Lade_MIDI(MVF& partitur, FENSTER fenster, const std::string& dateiName,
                       const MIDIIMPORT& optionen, const DYNAMIK& dynamik, Bearbeiten* job) {
    QFile datei(QString::fromStdString(dateiName));
    if (QFileInfo(datei).isDir() || !datei.open(QIODevice::ReadOnly)) {
        Meldung(fenster, 502, MELDUNGSART::Information, KNOEPFE::Ok, {dateiName});
        return MIDIERGEBNIS::NichtGeoeffnet;
    }
    if (datei.size() > groessteDatei) {
        MeldungText(fenster,
                    "Die Datei ist größer als 64 MB und wird nicht als MIDI-Datei gelesen.",
                    MELDUNGSART::Fehler, KNOEPFE::Ok);
        return MIDIERGEBNIS::Abgelehnt;
    }
    const QByteArray bytes = datei.readAll();
    const MIDI_DATEI zerlegt = ZerlegeMidiDatei({bytes.constData(), std::size_t(bytes.size())});
    if (!MeldeKopf(fenster, zerlegt)) return MIDIERGEBNIS::Abgelehnt;
    if (optionen.dynamikAusDatei) partitur.HoleStueck().dynamikEinst = dynamik;
    MIDI_IMPORT import(partitur, fenster, zerlegt, std::size_t(bytes.size()), optionen, job);
    const bool vollstaendig = import.Lies();
    AufFensterThread(job, [&] { BeendeStueck(partitur, dateiName); });
    return vollstaendig ? MIDIERGEBNIS::Gelesen : MIDIERGEBNIS::Unvollstaendig;
}

namespace {

struct MIDIIMPORTAUFTRAG {
    MVF& partitur;
    FENSTER fenster;
    const std::string& dateiName;
    const MIDIIMPORT& optionen;
    const DYNAMIK& dynamik;
    MIDIERGEBNIS ergebnis = MIDIERGEBNIS::NichtGeoeffnet;
};

bool MidiImportThread(Bearbeiten& job) {
    MIDIIMPORTAUFTRAG& a = job.Daten<MIDIIMPORTAUFTRAG>();
    job.SetzeText(feldTitel,
                  QFileInfo(QString::fromStdString(a.dateiName)).fileName().toStdString());
    a.ergebnis = Lade_MIDI(a.partitur, a.fenster, a.dateiName, a.optionen, a.dynamik, &job);
    job.MeldeFortschritt(100);
    return !job.Abgebrochen();
}

} // namespace

MIDIERGEBNIS ImportiereMidi(MVF& partitur, FENSTER fenster, const std::string& dateiName,
                            const MIDIIMPORT& optionen, const DYNAMIK& dynamik) {
    MIDIIMPORTAUFTRAG auftrag{partitur, fenster, dateiName, optionen, dynamik};
    Bearbeiten job(bearbeitDialog, iconMidi, MidiImportThread, &auftrag);
    job.bearbeite(fenster);
    return auftrag.ergebnis;
}

void HoleMidiImportProfil(FENSTER fenster, MIDIIMPORT& optionen, DYNAMIK& dynamik) {
    optionen = StandardMIDIImport();
    HoleIniMIDIImport(fenster, optionen);
    dynamik = StandardDynamik();
    HoleIniDynamik(fenster, dynamik);
}

MIDIERGEBNIS LadeMidiMitProfil(MVF& partitur, FENSTER fenster, const std::string& dateiName) {
    MIDIIMPORT optionen;
    DYNAMIK dynamik;
    HoleMidiImportProfil(fenster, optionen, dynamik);
    return Lade_MIDI(partitur, fenster, dateiName, optionen, dynamik);
}
