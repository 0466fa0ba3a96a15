#include "midi/midi_imp.h"

#include "midi/instrumente.h"
#include "midi/midiimport_datei.h"
#include "midi/midiimport_meta.h"
#include "midi/midiimport_spur.h"
#include "midi/midiimport_systeme.h"
#include "midi/midiimport_zeitkarte.h"
#include "midi/quantisierung.h"
#include "model/mvf.h"
#include "platform/bearbeit.h"
#include "platform/cp850.h"
#include "platform/meldung.h"
#include "settings/inirecords.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <limits>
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
};

// The channels of a track that played notes on one instrument: their quantised entries (one
// list a channel) and their name.
struct FERTIGE_STIMME {
    std::vector<std::vector<NOTE>> noten;
    std::string name;
    uint8_t kanal;
};

// The staves of one channel, each with the entries of its voices.
struct IMPORTTEIL {
    std::vector<std::vector<std::vector<NOTE>>> systeme;
    std::string name;
    uint8_t kanal;
};

constexpr uint8_t schlagzeugKanal = 9;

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

// Writers put their own words where a title or a track name belongs ("Untitled", "Track 1",
// "Created by …", "control track").
bool SiehtAusWieTitel(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::count_if(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c); }) <
        2)
        return false;
    for (const char* anfang :
         {"untitled", "unbenannt", "ohne titel", "track", "spur", "sequence", "tempo", "conductor",
          "created by", "generated", "copyright", "(c)", "midi", "noname", "new song", "control"})
        if (name.rfind(anfang, 0) == 0) return false;
    return true;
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
    const TAKTBREITEN& TaktBreiten() const { return taktBreiten; }

private:
    bool Abgebrochen() const { return job && job->Abgebrochen(); }
    std::vector<META> SammleMetaliste();
    void MeldeTempoNull();
    void BeginneSatz();
    void LiesSpur(std::string_view spur, bool inlineMeta);
    void Ereignis(const MIDI_EREIGNIS& e, bool inlineMeta);
    void Meta(const MIDI_EREIGNIS& e, bool inlineMeta);
    void SetzeWechsel(int64_t ticks, const NOTE& eintrag);
    int64_t WechselZeit(int64_t ticks) const;
    bool VonKarteErsetzt(uint8_t metaTyp) const;
    void SetzeGefundeneZeit();
    void BeendeSpur(int32_t zeit);
    void BeendeSatz();
    void UebergibSatz();
    IMPORTSTIMME NeueStimme() const;
    std::vector<IMPORTTEIL> BaueTeile();
    std::string StimmenName(const FERTIGE_STIMME& f) const;
    uint8_t Programm(uint8_t kanal) const {
        return programmGesetzt[kanal] ? satz.kanaele.kanal[kanal].instrument : 0;
    }

    MVF& partitur;
    FENSTER fenster;
    const MIDI_DATEI& datei;
    Bearbeiten* job;
    QUANTISIERUNG q;
    ZEITKARTE karte;
    SATZ satz{};
    bool programmGesetzt[16]{};
    std::vector<IMPORTSTIMME> spurStimmen; // the 16 channels of the track being read
    std::vector<FERTIGE_STIMME> fertig;    // voices of the movement so far
    SATZRAHMEN rahmen;                     // start entries and changes of the movement
    std::vector<IMPORTTEIL> teile;         // the movement laid out, handed to the window thread
    uint32_t spurNummer = 0;
    TAKTBREITEN taktBreiten; // the largest of all movements, in units of the element skip
    std::string spurName, instrumentName; // of the track being read
    bool tempoNullGemeldet = false;
    bool beschaedigtGemeldet = false;
    bool zuVieleStimmen = false;
    bool zuVieleSaetze = false;
};

std::vector<META> MIDI_IMPORT::SammleMetaliste() {
    std::vector<META> liste;
    for (uint32_t spur = 0; spur < datei.spuren.size() && !Abgebrochen(); ++spur) {
        MIDI_SPURLESER leser(datei.spuren[spur]);
        while (auto e = leser.Naechstes())
            if (e->art == MIDI_EREIGNIS::Meta && !VonKarteErsetzt(e->daten1)) {
                METAEINTRAG m = MetaEintrag(e->daten1, e->metaDaten, q.optionen);
                if (m.eintrag) liste.push_back({karte.Abbilde(e->zeit), spur, *m.eintrag});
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
    q.anschlaege = q.nebenRaster = 0;
    const MIDIIMPORT& o = q.optionen;
    rahmen = {{NeuerSchluessel(0), NeueVorzeichen(o.standardVorzeichen, o.standardModus),
               NeuesTempo(o.standardTempoLaenge, o.standardGeschwindigkeit),
               NeuerTakt(o.standardZaehler, o.standardNenner)},
              {}};
}

// Nobody hears the tempo of the silence before the first note: a tempo that changes there (a
// sequencer's default, then the song's own a beat later) is the tempo the piece begins with.
void TempoBisZumAnfang(SATZRAHMEN& rahmen, int64_t ersterAnschlag) {
    auto& wechsel = rahmen.wechsel;
    for (auto it = wechsel.begin(); it != wechsel.end() && it->first <= ersterAnschlag;)
        if (it->second.typ() == TYP_TEMPO) {
            rahmen.anfang[2] = it->second;
            it = wechsel.erase(it);
        } else {
            ++it;
        }
}

// A change stands on the position grid, in 1/384 of a whole note.
int64_t MIDI_IMPORT::WechselZeit(int64_t ticks) const {
    const int64_t raster = std::max(384 / int64_t{q.optionen.positionsNenner}, int64_t{1});
    return (ticks * 96 / q.q + raster / 2) / raster * raster;
}

// A key, tempo or meter goes on the position grid; a later one of the same kind at the same
// time replaces it.
void MIDI_IMPORT::SetzeWechsel(int64_t ticks, const NOTE& eintrag) {
    const int64_t zeit = WechselZeit(ticks);
    if (zeit == 0) {
        const int anfang = eintrag.typ() == TYP_VORZEICHEN ? 1 : eintrag.typ() == TYP_TEMPO ? 2 : 3;
        rahmen.anfang[std::size_t(anfang)] = eintrag;
        return;
    }
    auto& wechsel = rahmen.wechsel;
    for (auto it = wechsel.rbegin(); it != wechsel.rend() && it->first == zeit; ++it)
        if (it->second.typ() == eintrag.typ()) {
            it->second = eintrag;
            return;
        }
    if (!wechsel.empty() && wechsel.back().first > zeit) return; // damaged order: left out
    wechsel.push_back({zeit, eintrag});
}

void MIDI_IMPORT::Meta(const MIDI_EREIGNIS& e, bool inlineMeta) {
    STUECK& stueck = partitur.HoleStueck();
    switch (e.daten1) {
    case 2:
        if (!stueck.komponist[0]) SetzeText(stueck.komponist, MetaText(e.metaDaten));
        return;
    case 3:
        // The first track's name names the piece (format 2: each track's its movement); the
        // other tracks' names name their voices.
        if (spurNummer == 0 || datei.format == 2) {
            const std::string name = MetaText(e.metaDaten);
            if (!satz.titel[0] && SiehtAusWieTitel(name)) SetzeText(satz.titel, name);
            if (!stueck.titel[0] && SiehtAusWieTitel(name)) SetzeText(stueck.titel, name);
        } else if (spurName.empty()) {
            spurName = MetaText(e.metaDaten);
        }
        return;
    case 4:
        if (instrumentName.empty()) instrumentName = MetaText(e.metaDaten);
        return;
    }
    if (!inlineMeta || VonKarteErsetzt(e.daten1)) return;
    METAEINTRAG m = MetaEintrag(e.daten1, e.metaDaten, q.optionen);
    if (m.eintrag) SetzeWechsel(e.zeit, *m.eintrag);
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
        SchliesseNote(spurStimmen[e.kanal].kanal, q, e.daten1, AufsRaster(q, e.zeit));
        break;
    case MIDI_EREIGNIS::NoteAn: {
        KANALSTIMME& k = spurStimmen[e.kanal].kanal;
        if (e.daten2 == 0 || k.klingend[e.daten1].index)
            SchliesseNote(k, q, e.daten1, AufsRaster(q, e.zeit));
        if (e.daten2 > 0) {
            k.notenGesehen = true;
            OeffneNote(k, q, e.daten1, e.daten2, AnschlagAufsRaster(k, q, e.zeit));
        }
        break;
    }
    case MIDI_EREIGNIS::Controller:
        if (e.daten1 == 123) // all notes off
            for (IMPORTSTIMME& s : spurStimmen)
                for (int taste = 0; taste < 128; ++taste)
                    SchliesseNote(s.kanal, q, taste, AufsRaster(q, e.zeit));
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

void MIDI_IMPORT::LiesSpur(std::string_view spur, bool inlineMeta) {
    spurStimmen.assign(16, NeueStimme());
    spurName.clear();
    instrumentName.clear();
    MIDI_SPURLESER leser(spur);
    while (auto e = leser.Naechstes()) {
        e->zeit = karte.Abbilde(e->zeit);
        Ereignis(*e, inlineMeta);
        if (q.erschoepft || Abgebrochen()) break;
    }
    if (leser.Beschaedigt() && !beschaedigtGemeldet) {
        beschaedigtGemeldet = true;
        MeldungText(fenster,
                    "Eine Spur der MIDI-Datei ist beschädigt; sie wurde nur bis zur beschädigten "
                    "Stelle gelesen.",
                    MELDUNGSART::Fehler, KNOEPFE::Ok);
    }
    BeendeSpur(karte.Abbilde(leser.Zeit()));
}

// The file's tempo, and its meter when it gave only the default, belong to a clock the player
// did not follow; the beat found stands in their place.
bool MIDI_IMPORT::VonKarteErsetzt(uint8_t metaTyp) const {
    return karte.Aktiv() && (metaTyp == 0x51 || (metaTyp == 0x58 && karte.taktart));
}

// The meter and the tempo marks of the beat found; the tempo marks go among the keys read.
void MIDI_IMPORT::SetzeGefundeneZeit() {
    const MIDIIMPORT& o = q.optionen;
    if (karte.taktart && o.taktartAusDatei)
        rahmen.anfang[3] = NeuerTakt(karte.taktart->zaehler, karte.taktart->nenner);
    if (!o.tempoAusDatei) return;
    for (const auto& [ticks, bpm] : karte.tempi) {
        const NOTE tempo = NeuesTempo(4, bpm);
        const int64_t zeit = WechselZeit(ticks);
        if (zeit == 0) {
            rahmen.anfang[2] = tempo;
            continue;
        }
        auto& wechsel = rahmen.wechsel;
        wechsel.insert(std::upper_bound(wechsel.begin(), wechsel.end(), zeit,
                                        [](int64_t z, const std::pair<int64_t, NOTE>& w) {
                                            return z < w.first;
                                        }),
                       {zeit, tempo});
    }
}

// Channels of one track with the same program are one instrument (some players spread a
// keyboard over channels to tune each pitch of it): they become one part.
void MIDI_IMPORT::BeendeSpur(int32_t zeit) {
    const std::size_t spurAnfang = fertig.size();
    for (uint8_t kanal = 0; kanal < 16; ++kanal) {
        IMPORTSTIMME& s = spurStimmen[kanal];
        if (!s.kanal.notenGesehen || s.kanal.noten.size() < 5) continue;
        for (int taste = 0; taste < 128; ++taste)
            SchliesseNote(s.kanal, q, taste, AufsRaster(q, zeit));
        auto gleich = std::find_if(fertig.begin() + static_cast<std::ptrdiff_t>(spurAnfang),
                                   fertig.end(), [&](const FERTIGE_STIMME& f) {
                                       return f.kanal != schlagzeugKanal &&
                                              kanal != schlagzeugKanal &&
                                              Programm(f.kanal) == Programm(kanal);
                                   });
        if (gleich != fertig.end()) {
            gleich->noten.push_back(std::move(s.kanal.noten));
            continue;
        }
        if (fertig.size() == maxStimmen) {
            zuVieleStimmen = true;
            continue;
        }
        fertig.push_back(
            {{std::move(s.kanal.noten)}, spurName.empty() ? instrumentName : spurName, kanal});
    }
}

bool IstKlavierName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* wort : {"piano", "klavier", "pno", "keyboard", "flügel"})
        if (name.find(wort) != std::string::npos) return true;
    return false;
}

// Drums sound at no pitch: their staves carry no key signature, and their keys stay spelled
// with sharps the same way in every key, so one drum always sits on one place.
SATZRAHMEN OhneTonart(SATZRAHMEN rahmen) {
    if (rahmen.anfang.size() > 1 && rahmen.anfang[1].typ() == TYP_VORZEICHEN)
        rahmen.anfang[1] = NeueVorzeichen(0);
    std::erase_if(rahmen.wechsel, [](const std::pair<int64_t, NOTE>& w) {
        return w.second.typ() == TYP_VORZEICHEN;
    });
    return rahmen;
}

std::string MIDI_IMPORT::StimmenName(const FERTIGE_STIMME& f) const {
    const bool eigenerName = SiehtAusWieTitel(f.name);
    if (f.kanal == schlagzeugKanal) return eigenerName ? f.name : "Schlagzeug";
    if (eigenerName) return f.name;
    return NachCp850(std::string(InstrumentName(Programm(f.kanal))));
}

// Runs on the worker: the channels' notes read back as chords, shared out to staves and voices
// and written with rests, ties and bar lines up to the end of the movement's last bar. The drums
// come last, as scores print them.
std::vector<IMPORTTEIL> MIDI_IMPORT::BaueTeile() {
    std::vector<std::vector<AKKORD>> akkorde;
    int64_t ende = 0, anfang = std::numeric_limits<int64_t>::max();
    for (const FERTIGE_STIMME& f : fertig) {
        akkorde.push_back(LiesAkkorde(f.noten));
        ende = std::max(ende, Ende(akkorde.back()));
        if (!akkorde.back().empty()) anfang = std::min(anfang, akkorde.back().front().zeit);
    }
    TempoBisZumAnfang(rahmen, anfang);
    ende = TaktEnde(rahmen, ende);
    rahmen.gespielt = q.Gespielt();
    const SATZRAHMEN schlagzeugRahmen = OhneTonart(rahmen);
    std::vector<IMPORTTEIL> neu;
    std::size_t stimmen = 0;
    for (int schlagzeug = 0; schlagzeug < 2; ++schlagzeug)
        for (std::size_t i = 0; i < fertig.size() && !q.erschoepft; ++i) {
            const FERTIGE_STIMME& f = fertig[i];
            if ((f.kanal == schlagzeugKanal) != (schlagzeug == 1)) continue;
            const uint8_t programm = Programm(f.kanal);
            const PARTART art = f.kanal == schlagzeugKanal               ? PARTART::Schlagzeug
                                : programm < 8 || IstKlavierName(f.name) ? PARTART::Klavier
                                                                         : PARTART::Sonst;
            const SATZRAHMEN& teilRahmen = art == PARTART::Schlagzeug ? schlagzeugRahmen : rahmen;
            const std::vector<IMPORTSYSTEM> systeme =
                SystemeFuer(akkorde[i], art, teilRahmen, q.optionen);
            for (const IMPORTSYSTEM& system : systeme) stimmen += system.stimmen.size();
            if (stimmen > maxStimmen) {
                zuVieleStimmen = true;
                break;
            }
            IMPORTTEIL& teil = neu.emplace_back(IMPORTTEIL{{}, StimmenName(f), f.kanal});
            for (const IMPORTSYSTEM& system : systeme) {
                auto& geschrieben = teil.systeme.emplace_back();
                for (const std::vector<AKKORD>& stimme : system.stimmen) {
                    bool erschoepft = false;
                    std::vector<NOTE> noten =
                        SchreibeStimme(teilRahmen, stimme, system.schluessel, ende, q.optionen,
                                       q.eintragsBudget, erschoepft);
                    q.erschoepft |= erschoepft;
                    if (std::none_of(noten.begin(), noten.end(),
                                     [](const NOTE& n) { return n.IstNote(); }))
                        continue; // the budget ran out before its first note
                    if (art != PARTART::Schlagzeug) BuchstabiereStimme(noten);
                    geschrieben.push_back(std::move(noten));
                }
                if (geschrieben.empty()) teil.systeme.pop_back();
            }
            if (teil.systeme.empty()) neu.pop_back();
        }
    std::vector<const std::vector<NOTE>*> alle;
    for (const IMPORTTEIL& teil : neu)
        for (const auto& system : teil.systeme)
            for (const std::vector<NOTE>& noten : system) alle.push_back(&noten);
    const TAKTBREITEN breiten = ::TaktBreiten(rahmen, alle);
    taktBreiten.breitester = std::max(taktBreiten.breitester, breiten.breitester);
    taktBreiten.typisch = std::max(taktBreiten.typisch, breiten.typisch);
    return neu;
}

// Parts go to instruments in order, as many instruments as the page has and the parts shared
// out evenly when there are more; a grand staff stays within its instrument, and the drums
// (last) keep the last instrument to themselves, without the others' key signature.
std::vector<uint8_t> Instrumente(const std::vector<IMPORTTEIL>& teile) {
    const bool schlagzeug = !teile.empty() && teile.back().kanal == schlagzeugKanal;
    const std::size_t n = teile.size() - (schlagzeug ? 1 : 0);
    const std::size_t k =
        std::max<std::size_t>(std::min<std::size_t>(n, maxInstrumente - (schlagzeug ? 1 : 0)), 1);
    std::vector<uint8_t> instrument;
    std::size_t jetzt = 0, imInstrument = 0;
    int systeme = 0;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const std::size_t anteil = n / k + (jetzt < n % k ? 1 : 0);
        const int s = static_cast<int>(teile[i].systeme.size());
        if (imInstrument > 0 && jetzt + 1 < std::size_t{maxInstrumente} &&
            (imInstrument >= anteil || systeme + s > maxSystemeProInstrument || i == n))
            ++jetzt, imInstrument = 0, systeme = 0;
        ++imInstrument;
        systeme += s;
        instrument.push_back(static_cast<uint8_t>(jetzt + 1));
    }
    return instrument;
}

void MIDI_IMPORT::BeendeSatz() {
    teile = BaueTeile();
    AufFensterThread(job, [this] { UebergibSatz(); });
}

void MIDI_IMPORT::UebergibSatz() {
    partitur.HaengeGelesenenSatzAn(satz);
    const uint8_t nummer = static_cast<uint8_t>(partitur.HoleStueck().satzAnzahl - 1);
    const std::vector<uint8_t> instrumente = Instrumente(teile);
    std::array<int, maxInstrumente + 1> systeme{};
    for (std::size_t i = 0; i < teile.size(); ++i) {
        IMPORTTEIL& teil = teile[i];
        for (std::vector<std::vector<NOTE>>& system : teil.systeme) {
            const int unter = std::min(++systeme[instrumente[i]], maxSystemeProInstrument);
            for (std::vector<NOTE>& noten : system) {
                STIMME stimme{};
                SetzeText(stimme.name, teil.name);
                stimme.midiKanal = teil.kanal;
                stimme.system = instrumente[i];
                stimme.untersystem = static_cast<uint8_t>(unter);
                stimme.satzDynamik = 1;
                stimme.dynamikEinst = satz.dynamikEinst;
                partitur.HaengeGeleseneStimmeAn(nummer, stimme, std::move(noten));
            }
        }
    }
    teile.clear();
    // Programs the file never set play as program 0, and the movement keeps that.
    SATZ* gespeichert = partitur.HoleSatz(nummer);
    for (int kanal = 0; kanal < 16; ++kanal)
        if (!programmGesetzt[kanal]) gespeichert->kanaele.kanal[kanal].instrument = 0;
}

bool MIDI_IMPORT::Lies() {
    const bool format2 = datei.format == 2;
    const bool format1 = datei.format == 1 || (datei.format == 0 && datei.spuren.size() > 1);
    const MIDIIMPORT& o = q.optionen;
    karte = ZeitkarteFuer(datei, o);
    BeginneSatz();
    // The changes of a format 1 file stand in any track and hold for all of them.
    if (format1 && (o.tempoAusDatei || o.taktartAusDatei || o.tonartAusDatei))
        for (const META& m : SammleMetaliste()) SetzeWechsel(m.zeit, m.eintrag);
    const auto spuren = static_cast<uint32_t>(datei.spuren.size());
    for (uint32_t nummer = 0; nummer < spuren && !q.erschoepft && !Abgebrochen(); ++nummer) {
        if (format2 && nummer > 0) {
            if (partitur.HoleStueck().satzAnzahl + 1 >= maxSaetze) {
                Meldung(fenster, 504, MELDUNGSART::Fehler, KNOEPFE::Ok);
                zuVieleSaetze = true;
                break;
            }
            BeendeSatz();
            BeginneSatz();
        }
        spurNummer = nummer;
        LiesSpur(datei.spuren[nummer], !format1);
        if (job) job->MeldeFortschritt(static_cast<int>(uint64_t{nummer + 1} * 100 / spuren));
    }
    SetzeGefundeneZeit();
    BeendeSatz();
    if (q.erschoepft)
        MeldungText(fenster,
                    "Die MIDI-Datei ergäbe zu viele Einträge; sie wurde nur bis hierher gelesen.",
                    MELDUNGSART::Fehler, KNOEPFE::Ok);
    else if (datei.spurKopfFehlt)
        Meldung(fenster, 609, MELDUNGSART::Fehler, KNOEPFE::Ok);
    if (zuVieleStimmen) Meldung(fenster, 505, MELDUNGSART::Fehler, KNOEPFE::Ok);
    return !q.erschoepft && !datei.spurKopfFehlt && !Abgebrochen() && !zuVieleStimmen &&
           !zuVieleSaetze && !beschaedigtGemeldet;
}

// MusiXTeX cannot break a bar wider than the line; an imported score whose densest bar would be
// gets a note spacing narrow enough for it. A line of one bar also leaves pages of a few bars:
// the spacing narrows until two bars of the usual kind share a line, as far as sixteenths stay
// readable. The default spacing is about 2.1 mm a unit, and a line holds about 50 units beside
// the clefs and names.
void PasseNotenabstandAn(MVF& partitur, const TAKTBREITEN& takte) {
    constexpr double zeilenEinheiten = 50, standardAbstand = 211, lesbar = 160; // 1/100 mm
    const double abstand = partitur.notenabstandAn() && partitur.notenabstand() > 0
                               ? partitur.notenabstand()
                               : standardAbstand;
    double ziel = abstand;
    if (takte.typisch * 2 > zeilenEinheiten)
        ziel = std::max(abstand * zeilenEinheiten / (takte.typisch * 2), std::min(lesbar, abstand));
    if (takte.breitester > zeilenEinheiten)
        ziel = std::min(ziel, abstand * zeilenEinheiten / takte.breitester);
    if (ziel < abstand) partitur.SetzeNotenabstand(true, static_cast<int32_t>(ziel));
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
    AufFensterThread(job, [&] {
        BeendeStueck(partitur, dateiName);
        PasseNotenabstandAn(partitur, import.TaktBreiten());
    });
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
