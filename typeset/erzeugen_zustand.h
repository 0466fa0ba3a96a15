#pragma once

#include "model/mvf.h"
#include "model/note.h"
#include "settings/layout_records.h"
#include "typeset/erzeugen_tonhoehe.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TEXDATEI;

constexpr int keinWert = -1;

// Heads of a drum staff: the round one for drums, a cross for cymbals, a plus for bells.
enum class KOPF : uint8_t { Normal, Kreuz, Plus };

// One staff of the movement and the voice printed on it, with everything the music body keeps
// about it while the voices are merged in time.
struct SLOT {
    const STIMME* stimme = nullptr;
    const NOTE* noten = nullptr;
    // A copy of the entries as they are printed: with computed bar lines when the voice has
    // none of its own (MusiXTeX breaks lines only at bar lines), and with notes that sound
    // across a bar line cut there. The stored voice stays untouched.
    std::shared_ptr<const std::vector<NOTE>> gedruckt;
    std::vector<uint8_t> marken; // marks per printed entry (TeileAmTakt); empty when none
    // A staff of the drum channel: strokes at their drums' places, no clef or key changes.
    bool schlagzeug = false;
    std::vector<KOPF> koepfe; // heads per printed entry of a drum staff
    // Ties that wait for the next piece of their note: its staff position and the tie's number.
    std::vector<std::pair<int, int8_t>> offeneBindungen;
    uint32_t anzahl = 0;
    uint32_t position = 0; // next entry to handle
    int32_t countdown = 0; // time units until that entry is due
    int instrument = 0;    // index into the movement's instruments
    int system = 0;        // staff within the instrument, from 0 at the bottom
    // The lower of two voices on one staff: written after the upper one, from the start of
    // the group again.
    bool zweiteStimme = false;
    // Voices of one staff that carry lyrics each sing on a line of their own under it, the
    // upper voice's first; the lyric lines count from 0 just below the staff. keinWert: the
    // voice has no lyrics under it.
    int liedZeile = keinWert;
    uint8_t halsRichtung = 0;  // 0 by the notes, 1 up, 2 down
    int8_t pausenHub = 0;      // rests moved up (or down) by this many half staff spaces
    bool ganzePause = false;   // the bar is silent: its rest goes in the middle, at its end
    int taktstrich = keinWert; // bar-line style waiting for the common bar line
    int volta = keinWert;      // volta waiting for the next common bar line
    uint32_t voltaGeschrieben = UINT32_MAX; // an ending mark already shown at the bar before
    uint8_t schluessel = 0;
    int8_t oktavVerschiebung = 0;
    int8_t gezeigteVerschiebung = 0; // the shift the staff's clef symbol shows
    uint8_t taktZaehler = 0;
    uint8_t taktNenner = 0;
    bool taktGelesen = false; // a meter entry was handled in the current group
    int hoehe = keinWert;     // highest position its notes, stems and marks reach in the group
    // Its note heads in the group, lowest and highest (keinWert: none), and whether they hang
    // from a beam, which a sideways move would tear from its stems.
    int kopfTief = keinWert;
    int kopfHoch = keinWert;
    bool kopfImBalken = false;
    VERSETZUNGS_STAND versetzungen;

    int8_t balkenNummer = keinWert;
    int8_t balkenZustand = keinWert; // number of beam lines of the open beam
    int8_t balkenRichtung = 0;       // negative: stems up for the whole beam
    int8_t bogenNummer = keinWert;
    bool bogenHalsAuf = false;
    int letzteDynamik = DYNAMIK_KEINE;
    // An open hairpin: its end mark, written at the note or rest that follows its run, or at
    // the bar line after its last note when one comes first (the line may break there).
    std::string gabelEnde;
    uint32_t gabelEndeBei = 0;
    uint32_t gabelLetzte = 0; // the last note of its run

    // Per entry: how many notes or rests of one length follow from there (lyric references
    // skipped); lets the triplet rule count a run in constant time.
    std::vector<uint32_t> gleicheLaengen;
    // Per entry: its beat group (BalkenGruppen); a beam stays within one. Empty: one group.
    std::vector<uint32_t> balkenGruppen;

    bool HatNoten() const { return position < anzahl; }
    const NOTE& Aktuell() const { return noten[position]; }
};

// Key signature of an instrument; it outlives the movement.
struct TONART {
    int8_t vorzeichen = 0;
    VERSETZUNGEN versetzungen{};
};

struct INSTRUMENT {
    int erstesSlot = 0;
    int slotAnzahl = 0;         // voices
    int systemAnzahl = 0;       // staffs
    std::string dynamikSchrift; // font of the written-out "cres." and "decres."
};

struct TEMPO {
    uint16_t geschwindigkeit = 120;
    uint8_t laenge = 4;
};

// State of one generation call that carries from movement to movement.
struct ERZEUGUNG {
    LAYOUT layout{};
    bool notenabstandAn = false;
    int32_t notenabstand = 0;
    bool einheitlich = false;
    TEMPO tempo;
    std::array<TONART, maxInstrumente> tonarten{};
};

// One movement being written.
struct SATZ_ZUSTAND {
    SATZ_ZUSTAND(ERZEUGUNG& erzeugung, TEXDATEI& datei, const std::vector<std::string>& woerter)
        : erzeugung(erzeugung), datei(datei), woerter(woerter) {}

    ERZEUGUNG& erzeugung;
    TEXDATEI& datei;
    const std::vector<std::string>& woerter;
    SYSTEME systeme{};
    std::vector<SLOT> alleSlots;
    std::vector<INSTRUMENT> instrumente;
    // Neighbouring instruments of one kind, joined by a bracket: indexes of the lowest and
    // the highest.
    struct KLAMMER {
        int unten, oben;
    };
    std::vector<KLAMMER> klammern;
    bool schlussstrich = false; // the piece ends with a bar line of its own
    bool taktAmEnde = false;    // some bar line, a repeat perhaps, stands after the last notes
    bool wechselAmTakt = false; // a clef, key or meter change waits to be shown at a bar line
    bool tempoAmAnfang = false; // the opening tempo waits for the first group's notes
    int taktHalbe = 0;          // width of the bar's groups so far, in half \elemskip

    TONART& Tonart(const SLOT& slot) { return erzeugung.tonarten[slot.instrument]; }
    // The n-th voice of an instrument, counted from its lowest staff.
    SLOT& Slot(int instrument, int n) { return alleSlots[instrumente[instrument].erstesSlot + n]; }
    // The (upper) voice of a staff: it carries the staff's clef.
    SLOT& SystemSlot(int instrument, int system) {
        const INSTRUMENT& ins = instrumente[instrument];
        for (int n = 0; n < ins.slotAnzahl; ++n)
            if (Slot(instrument, n).system == system) return Slot(instrument, n);
        return Slot(instrument, 0);
    }
};

// The three texts of one note group while the staffs are handled: the spacing texts of its
// lyrics, the notes of all staffs and what follows "\enotes".
struct GRUPPE {
    std::string abstand;
    std::string noten;
    std::string anhang;
    bool mehr = false; // some staff still has entries
    bool tonartNeu = false;
    bool schluesselNeu = false;
    bool tempoNeu = false;
    int32_t kleinsterCountdown = 0; // 0: none positive yet

    void Leere() {
        abstand.clear();
        noten.clear();
        anhang.clear();
        mehr = tonartNeu = schluesselNeu = tempoNeu = false;
        kleinsterCountdown = 0;
    }
};
