#include "midi/midi_zeitplan.h"

#include "midi/midi_exp.h"
#include "midi/mididat.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr int ganzeNote = 1920;
constexpr int slotAnzahl = 255;
constexpr int startAnschlag = 71;
constexpr int sforzandoZusatz = 4;
constexpr uint8_t ornamentPizzicato = 7;
constexpr uint8_t ornamentSforzando = 8;
constexpr uint8_t ornamentPortato = 9;
constexpr uint8_t ornamentStarkesPizzicato = 10;
constexpr uint8_t bindungAnfang = 0;
constexpr uint8_t bindungEnde = 2;
// A repeat sign jumps back once: so every bar sounds at most twice, also when endings are
// written out of order.
constexpr uint8_t hoechstensSpruenge = 1;

enum TAKTSTRICH : uint8_t {
    WiederholungAnfang = 4,
    WiederholungEnde = 5,
    WiederholungEndeUndAnfang = 6,
    ErsteKlammer = 7,
    ZweiteKlammer = 8,
};

struct SLOT {
    int32_t rest = 0;
    int16_t taste = -1;
    bool bindung = false;
    uint8_t loslassen = 0;
    uint16_t stimme = 0;
    bool Frei() const { return taste < 0; }
};

struct STIMMENLAUF {
    const ZEITPLAN_STIMME* stimme = nullptr;
    uint32_t position = 0;
    int32_t warten = 0;
    int anschlag = startAnschlag;
    uint32_t wiederholStart = 0;
    uint32_t wiederholEnde = 0;
    bool wiederholen = false;
    bool volta = false;
    std::vector<uint8_t> spruenge; // per entry, made at the first jump

    bool Uebrig() const { return position < stimme->anzahl; }
};

int Anschlag(const DYNAMIK& d, uint8_t dynamik, int anschlag) {
    switch (dynamik) {
    case 0:
        return d.ppp;
    case 1:
        return d.pp;
    case 2:
        return d.p;
    case 3:
        return d.mp;
    case 4:
        return std::clamp(anschlag + d.decrescendo, 0, 127);
    case 6:
        return std::clamp(anschlag + d.crescendo, 0, 127);
    case 7:
        return d.mf;
    case 8:
        return d.f;
    case 9:
        return d.ff;
    case 10:
        return d.fff;
    default:
        return anschlag;
    }
}

class ZEITPLAN {
public:
    ZEITPLAN(MIDIDATEI& datei, std::span<const ZEITPLAN_STIMME> stimmen) : datei(datei) {
        for (const ZEITPLAN_STIMME& s : stimmen) {
            STIMMENLAUF lauf;
            lauf.stimme = &s;
            if (lauf.Uebrig()) lauf.warten = AbstandTicks(s.noten[0]);
            laeufe.push_back(std::move(lauf));
        }
    }

    bool Spiele(const std::function<bool()>& abgebrochen) {
        while (KlingtNoch() || StimmeUebrig()) {
            if (abgebrochen && abgebrochen()) return false;
            LasseAbgelaufeneLos();
            for (size_t v = 0; v < laeufe.size(); ++v) {
                if (abgebrochen && abgebrochen()) return false;
                SpieleFaellige(static_cast<uint16_t>(v));
            }
            Schritt();
        }
        Schluss();
        return true;
    }

private:
    bool KlingtNoch() const {
        return std::any_of(slots.begin(), slots.begin() + hoch,
                           [](const SLOT& s) { return !s.Frei(); });
    }

    bool StimmeUebrig() const {
        return std::any_of(laeufe.begin(), laeufe.end(),
                           [](const STIMMENLAUF& l) { return l.Uebrig(); });
    }

    // Beyond 32 bits the writer still sees a delta it cannot hold, never a wrapped small one.
    uint32_t Delta() {
        return static_cast<uint32_t>(
            std::min<int64_t>(std::exchange(delta, 0), std::numeric_limits<uint32_t>::max()));
    }

    // The movement lasts to the end of its last entry, a closing rest included, so the next
    // movement of a file or a player starts after it: the channels' notes off stand there.
    void Schluss() {
        if (satzEnde > jetzt) delta += satzEnde - jetzt;
        for (const STIMMENLAUF& l : laeufe) datei.Write_All_Notes_Off(Delta(), l.stimme->kanal);
    }

    void LasseLos(SLOT& slot) {
        datei.Write_Note_Off(Delta(), laeufe[slot.stimme].stimme->kanal,
                             static_cast<uint8_t>(slot.taste), slot.loslassen);
        slot.taste = -1;
    }

    void LasseAbgelaufeneLos() {
        for (int i = 0; i < hoch; ++i)
            if (!slots[i].Frei() && slots[i].rest <= 0) LasseLos(slots[i]);
    }

    void SpieleFaellige(uint16_t v) {
        STIMMENLAUF& lauf = laeufe[v];
        while (lauf.Uebrig() && lauf.warten <= 0) {
            Eintrag(v, lauf.stimme->noten[lauf.position]);
            ++lauf.position;
            if (lauf.Uebrig()) lauf.warten = AbstandTicks(lauf.stimme->noten[lauf.position]);
        }
    }

    // The distance to the next event: a note running out or a voice's next entry.
    void Schritt() {
        int32_t schritt = std::numeric_limits<int32_t>::max();
        for (int i = 0; i < hoch; ++i)
            if (!slots[i].Frei()) schritt = std::min(schritt, slots[i].rest);
        for (const STIMMENLAUF& l : laeufe)
            if (l.Uebrig()) schritt = std::min(schritt, l.warten);
        if (schritt == std::numeric_limits<int32_t>::max()) return;
        for (int i = 0; i < hoch; ++i) slots[i].rest -= schritt;
        for (STIMMENLAUF& l : laeufe) l.warten -= schritt;
        delta += schritt;
        jetzt += schritt;
    }

    void Eintrag(uint16_t v, const NOTE& note) {
        STIMMENLAUF& lauf = laeufe[v];
        if (note.IstNoteOderPause()) satzEnde = std::max(satzEnde, jetzt + GeschriebeneTicks(note));
        switch (note.typ()) {
        case TYP_VORZEICHEN:
            datei.Write_Key_Signature_Event(Delta(), note.vorzeichen(), note.modus() == 1 ? 1 : 0);
            return;
        case TYP_TAKT:
            if (note.IstTaktCOderAllaBreve())
                datei.Write_Time_Signature_Event(Delta(), 4, 4);
            else
                datei.Write_Time_Signature_Event(Delta(), note.taktZaehler(), note.taktNenner());
            return;
        case TYP_TEMPO:
            // A beat of length 0 would make the rest of the piece pass in no time.
            if (note.tempoLaenge() != 0)
                datei.Write_Tempo_Event(Delta(), note.tempoLaenge(), note.geschwindigkeit());
            return;
        case TYP_TAKTSTRICH:
            Taktstrich(lauf, note.taktstrich());
            return;
        default:
            // A rest carries no dynamics: its field is 0, which would read as ppp and make
            // everything after the first rest nearly silent.
            if (!note.IstNote()) return;
            if (note.dynamik() != DYNAMIK_KEINE)
                lauf.anschlag = Anschlag(lauf.stimme->dynamik, note.dynamik(), lauf.anschlag);
            Note(v, note);
        }
    }

    SLOT* Klingend(uint16_t v, int taste) {
        for (int i = 0; i < hoch; ++i)
            if (slots[i].stimme == v && slots[i].taste == taste) return &slots[i];
        return nullptr;
    }

    SLOT* FreierSlot() {
        for (int i = 0; i < slotAnzahl; ++i)
            if (slots[i].Frei()) {
                hoch = std::max(hoch, i + 1);
                return &slots[i];
            }
        return nullptr;
    }

    // Ties. A note that begins a tie or slur sounds one tick past the next onset. When the
    // voice's entry at that onset has the same key and no articulation, it continues the
    // sounding note instead of striking the key again: the note now lasts to that entry's end
    // (one tick more unless the entry ends the tie), stays open for a further tied entry until
    // one ends the tie, and its release takes the voice's current velocity. So a tie is never
    // two strikes of one key in one voice. A key that the voice strikes while it still sounds
    // (an articulated tied note) is first released, so the late note off of the first cannot
    // cut the second short.
    void Note(uint16_t v, const NOTE& note) {
        const STIMMENLAUF& lauf = laeufe[v];
        const int16_t ton = RechneTon(&note);
        if (ton < 0) return;
        const int taste = ton + lauf.stimme->intervall;
        if (taste < 0 || taste > 127) return;
        const int32_t dauer = KlingendeTicks(note) + (note.bindung() == bindungAnfang ? 1 : 0);
        if (SLOT* klingt = Klingend(v, taste)) {
            if (klingt->bindung && note.ornament() == 0) {
                klingt->rest = std::max(klingt->rest, KlingendeTicks(note) +
                                                          (note.bindung() != bindungEnde ? 1 : 0));
                klingt->bindung = note.bindung() != bindungEnde;
                klingt->loslassen = static_cast<uint8_t>(lauf.anschlag);
                return;
            }
            LasseLos(*klingt);
        }
        SLOT* slot = FreierSlot();
        if (!slot) return;
        *slot = SLOT{dauer, static_cast<int16_t>(taste), note.bindung() == bindungAnfang,
                     static_cast<uint8_t>(lauf.anschlag), v};
        int anschlag = lauf.anschlag + (note.ornament() == ornamentSforzando ? sforzandoZusatz : 0);
        // Velocity 0 would be read as a note off and the note would vanish.
        anschlag = std::clamp(anschlag, 1, 127);
        datei.Write_Note_On(Delta(), lauf.stimme->kanal, static_cast<uint8_t>(taste),
                            static_cast<uint8_t>(anschlag));
    }

    // False when this sign has jumped already.
    bool Springe(STIMMENLAUF& lauf, uint32_t ziel) {
        if (lauf.spruenge.empty()) lauf.spruenge.resize(lauf.stimme->anzahl);
        uint8_t& zahl = lauf.spruenge[lauf.position];
        if (zahl >= hoechstensSpruenge) return false;
        ++zahl;
        lauf.position = ziel;
        return true;
    }

    // Repeats as musicians read them: an end-repeat without a start of its own goes back to
    // just after the previous repeat's end (or to the beginning), never further.
    static void Abgeschlossen(STIMMENLAUF& lauf, uint32_t ende) {
        lauf.wiederholen = false;
        lauf.wiederholStart = ende;
    }

    void Taktstrich(STIMMENLAUF& lauf, uint8_t art) {
        const uint32_t hier = lauf.position;
        switch (art) {
        case WiederholungAnfang:
            lauf.wiederholStart = hier;
            break;
        case WiederholungEnde:
        case WiederholungEndeUndAnfang:
            // A sign reached again after it has jumped ends its repeat, so the next one still
            // counts as a first pass.
            if (!lauf.wiederholen && Springe(lauf, lauf.wiederholStart)) {
                lauf.wiederholEnde = hier;
                lauf.wiederholen = true;
            } else {
                Abgeschlossen(lauf, hier);
            }
            break;
        case ErsteKlammer:
            lauf.volta = !lauf.volta;
            if (!lauf.volta) {
                Springe(lauf, lauf.wiederholEnde);
                Abgeschlossen(lauf, lauf.position);
            }
            break;
        case ZweiteKlammer:
            if (lauf.volta) {
                lauf.wiederholEnde = hier;
                lauf.wiederholen = true;
                Springe(lauf, lauf.wiederholStart);
            }
            break;
        default:
            break;
        }
    }

    MIDIDATEI& datei;
    std::vector<STIMMENLAUF> laeufe;
    std::array<SLOT, slotAnzahl> slots{};
    int hoch = 0;
    int64_t delta = 0;
    int64_t jetzt = 0;    // ticks since the movement's start
    int64_t satzEnde = 0; // where its latest entry ends
};

} // namespace

bool SpieleSatz(MIDIDATEI& datei, std::span<const ZEITPLAN_STIMME> stimmen,
                const std::function<bool()>& abgebrochen) {
    return ZEITPLAN(datei, stimmen).Spiele(abgebrochen);
}

int32_t AbstandTicks(const NOTE& note) {
    return note.abstandNenner() == 0 ? 0 : note.abstandZaehler() * ganzeNote / note.abstandNenner();
}

int32_t GeschriebeneTicks(const NOTE& note) {
    if (note.laenge() == 0) return 0;
    const int32_t l = ganzeNote / note.laenge();
    if (note.punktierung() == 1) return l + l / 2;
    if (note.punktierung() == 2) return l + l / 4 + l / 2;
    return l;
}

int32_t KlingendeTicks(const NOTE& note) {
    const int32_t l = GeschriebeneTicks(note);
    switch (note.ornament()) {
    case ornamentPizzicato:
        return (l * 6 + 5) / 10;
    case ornamentPortato:
        return (l * 9 + 5) / 10;
    case ornamentStarkesPizzicato:
        return (l * 4 + 5) / 10;
    default:
        return l;
    }
}
