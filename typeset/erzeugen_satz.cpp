#include "typeset/erzeugen_satz.h"

#include "model/satzkanaele.h"
#include "platform/meldung.h"
#include "platform/textfeld.h"
#include "tools/takt.h"
#include "typeset/erzeugen_balkengruppen.h"
#include "typeset/erzeugen_datei.h"
#include "typeset/erzeugen_dokument.h"
#include "typeset/erzeugen_hoehe.h"
#include "typeset/erzeugen_musik.h"
#include "typeset/erzeugen_schlagzeug.h"
#include "typeset/erzeugen_signatur.h"
#include "typeset/erzeugen_text.h"
#include "typeset/erzeugen_ueberbindung.h"
#include "typeset/erzeugen_zeichen.h"
#include "typeset/instrumentname.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int normaleGroesse = 20;
constexpr int8_t pausenHub = 4; // two staff spaces

const char* MusikGroesse(uint8_t groesse) {
    switch (groesse) {
    case 16:
        return "\\smallmusicsize%\n";
    case 24:
        return "\\largemusicsize%\n";
    case 28:
        return "\\Largemusicsize%\n";
    default:
        return "\\normalmusicsize%\n";
    }
}

// Whether some bar line of the voice stands before its last note or rest.
bool HatTaktstriche(const NOTE* noten, uint32_t anzahl) {
    uint32_t letzte = anzahl;
    while (letzte > 0 && !noten[letzte - 1].IstNoteOderPause()) --letzte;
    return std::any_of(noten, noten + letzte, [](const NOTE& n) {
        return n.typ() == TYP_TAKTSTRICH && n.taktstrich() <= 6;
    });
}

// Bar lines are computed only for a voice made of what the editors write: entries no longer
// than two whole notes and meters whose bars last at least a sixteenth. Damaged entries could
// ask for millions of bars.
bool TakteBerechenbar(const NOTE* noten, uint32_t anzahl) {
    constexpr int ganzeNote = 384;
    return std::all_of(noten, noten + anzahl, [](const NOTE& n) {
        if (n.Abstand384() > 2 * ganzeNote) return false;
        if (n.typ() != TYP_TAKT || n.IstTaktCOderAllaBreve()) return true;
        return n.taktNenner() != 0 && n.taktZaehler() * 16 >= n.taktNenner();
    });
}

SLOT NeuerSlot(const MVF& partitur, uint8_t satz, uint8_t stimme, int instrument) {
    SLOT slot;
    slot.stimme = partitur.HoleStimme(satz, stimme);
    slot.noten = partitur.HoleNoten(satz, stimme);
    slot.halsRichtung = slot.stimme->halsRichtung;
    slot.anzahl = partitur.HoleNotenAnzahl(satz, stimme);
    if (slot.anzahl > 0 && !HatTaktstriche(slot.noten, slot.anzahl) &&
        TakteBerechenbar(slot.noten, slot.anzahl)) {
        TAKTERGEBNIS ergebnis =
            NotenMitTaktstrichen(std::span<const NOTE>(slot.noten, slot.anzahl));
        auto kopie = std::make_shared<const std::vector<NOTE>>(std::move(ergebnis.noten));
        // A voice shorter than a bar keeps its own entries, its closing line included.
        if (ergebnis.fehler == TAKTFEHLER::Keiner &&
            HatTaktstriche(kopie->data(), static_cast<uint32_t>(kopie->size()))) {
            slot.gedruckt = std::move(kopie);
            slot.noten = slot.gedruckt->data();
            slot.anzahl = static_cast<uint32_t>(slot.gedruckt->size());
        }
    }
    slot.instrument = instrument;
    return slot;
}

// Ties over bar lines, rests where a voice is silent up to the end of the piece, beat groups.
void BereiteDruckVor(std::vector<SLOT>& alleSlots) {
    int64_t satzEnde = 0;
    for (const SLOT& slot : alleSlots)
        satzEnde = std::max(satzEnde, KlingEnde(slot.noten, slot.anzahl));
    for (SLOT& slot : alleSlots) {
        if (auto geteilt = TeileAmTakt(slot.noten, slot.anzahl, satzEnde)) {
            slot.marken = std::move(geteilt->marken);
            slot.gedruckt = std::make_shared<const std::vector<NOTE>>(std::move(geteilt->noten));
            slot.noten = slot.gedruckt->data();
            slot.anzahl = static_cast<uint32_t>(slot.gedruckt->size());
        }
        if (slot.schlagzeug) DruckeAlsSchlagzeug(slot);
        slot.gleicheLaengen = ZaehleGleicheLaengen(slot.noten, slot.anzahl);
        slot.balkenGruppen = BalkenGruppen(slot.noten, slot.anzahl);
    }
}

// Whether a voice holds anything to print beyond its opening clef, key and meter.
bool HatMusik(const MVF& partitur, uint8_t satz, int stimme) {
    const NOTE* noten = partitur.HoleNoten(satz, static_cast<uint8_t>(stimme));
    const uint32_t anzahl = partitur.HoleNotenAnzahl(satz, static_cast<uint8_t>(stimme));
    return std::any_of(noten, noten + anzahl, [](const NOTE& n) {
        return n.IstNoteOderPause() || n.typ() == TYP_LIEDTEXT;
    });
}

// "Stimme 2 „Alt“" for a message (UTF-8).
std::string StimmenName(const MVF& partitur, uint8_t satz, int stimme) {
    const std::string name =
        HoleTextfeldUtf8(partitur.HoleStimme(satz, static_cast<uint8_t>(stimme))->name);
    return "Stimme " + std::to_string(stimme + 1) + (name.empty() ? "" : " „" + name + "“");
}

// The chosen voices of every staff place (system, subsystem), lowest voice number first.
using ZELLEN = std::array<std::array<std::vector<int>, maxSystemeProInstrument>, maxInstrumente>;

// Voices a staff can show: MusiXTeX writes each of them from the start of the note group
// again, with stems up for the first and third, down for the second and fourth.
constexpr size_t maxStimmenProSystem = 4;

// A staff prints the four lowest-numbered voices that hold music, or the lowest-numbered voice
// when none does. The music of any further one must not vanish without a word.
void WaehleStimmen(ZELLEN& zellen, const MVF& partitur, const AUSGABE& ausgabe, uint8_t nummer) {
    std::string ausgelassen;
    for (auto& zeile : zellen)
        for (std::vector<int>& stimmen : zeile) {
            std::vector<int> mitMusik;
            for (int v : stimmen)
                if (HatMusik(partitur, nummer, v)) mitMusik.push_back(v);
            if (mitMusik.empty()) {
                if (stimmen.size() > 1) stimmen.resize(1);
                continue;
            }
            for (size_t i = maxStimmenProSystem; i < mitMusik.size(); ++i) {
                std::string dort;
                for (size_t j = 0; j < maxStimmenProSystem; ++j)
                    dort += (j == 0                        ? ""
                             : j + 1 < maxStimmenProSystem ? ", "
                                                           : " und ") +
                            StimmenName(partitur, nummer, mitMusik[j]);
                ausgelassen +=
                    StimmenName(partitur, nummer, mitMusik[i]) + " (dort stehen " + dort + ")\n";
            }
            mitMusik.resize(std::min(mitMusik.size(), maxStimmenProSystem));
            stimmen = std::move(mitMusik);
        }
    if (!ausgelassen.empty())
        MeldungText(ausgabe.fenster,
                    "Satz " + std::to_string(nummer + 1) +
                        ": Diese Stimmen stehen auf einem schon mit vier Stimmen belegten "
                        "Notensystem und werden nicht gedruckt:\n" +
                        ausgelassen +
                        "Bitte jeder weiteren Stimme ein eigenes System oder Untersystem geben.",
                    MELDUNGSART::Warnung, KNOEPFE::Ok);
}

// The names of an instrument's staffs, from its lowest; one name when all staffs share it.
std::vector<std::string> SystemNamen(SATZ_ZUSTAND& satz, int instrument) {
    std::vector<std::string> namen;
    for (int s = 0; s < satz.instrumente[instrument].systemAnzahl; ++s)
        namen.push_back(HoleTextfeld(satz.SystemSlot(instrument, s).stimme->name));
    if (std::all_of(namen.begin(), namen.end(),
                    [&](const std::string& n) { return n == namen[0]; }))
        namen.resize(1);
    return namen;
}

std::string InstrumentName(SATZ_ZUSTAND& satz, int instrument) {
    const std::vector<std::string> namen = SystemNamen(satz, instrument);
    const std::string k = std::to_string(instrument + 1);
    if (namen.size() == 1) return "\\setname" + k + "{" + TeXText(namen[0]) + "}%\n";
    std::string text;
    for (size_t s = 0; s < namen.size(); ++s)
        text += "\\mvsystemname{" + k + "}{" + std::to_string(s + 1) + "}{" + TeXText(namen[s]) +
                "}%\n";
    return text;
}

// Name, size and dynamics font of an instrument, the size taken from the voice on its lowest
// staff.
std::string InstrumentKopf(SATZ_ZUSTAND& satz, int instrument) {
    const SLOT& unten = satz.Slot(instrument, 0);
    const std::string k = std::to_string(instrument + 1);
    std::string text;
    if (satz.systeme.namenDrucken) text += InstrumentName(satz, instrument);
    int prozent = 100;
    if (!satz.erzeugung.einheitlich) {
        // A damaged record may hold any byte; "0.%d" only reads as a scale for 10..99.
        prozent = std::clamp<int>(satz.systeme.systemGroesse[unten.stimme->system - 1], 60, 100);
        if (prozent != 100) text += "\\setsize" + k + "{0." + std::to_string(prozent) + "}%\n";
    }
    satz.instrumente[instrument].dynamikSchrift = DynamikSchrift(satz.systeme.groesse, prozent);
    return text;
}

bool TaktGleich(const SLOT& a, const SLOT& b) {
    return a.taktZaehler == b.taktZaehler && a.taktNenner == b.taktNenner;
}

// Key and meter of the first instrument's first staff, as the lead-in left them; a staff
// without a meter gets 4/4.
std::string AllgemeineSignatur(SATZ_ZUSTAND& satz) {
    std::string text =
        "\\generalsignature{" + std::to_string(satz.erzeugung.tonarten[0].vorzeichen) + "}%\n";
    uint8_t zaehler = 4, nenner = 4;
    if (!satz.alleSlots.empty()) {
        SLOT& erster = satz.alleSlots.front();
        if (erster.taktZaehler == 0 || erster.taktNenner == 0)
            erster.taktZaehler = erster.taktNenner = 4;
        zaehler = erster.taktZaehler;
        nenner = erster.taktNenner;
    }
    return text + "\\generalmeter{" + TaktText(zaehler, nenner) + "}%\n";
}

// Keys and meters that differ from the general ones, and every instrument's clefs.
std::string InstrumentSignaturen(SATZ_ZUSTAND& satz) {
    const int instrumente = static_cast<int>(satz.instrumente.size());
    std::string text;
    const int8_t vorzeichen = satz.erzeugung.tonarten[0].vorzeichen;
    for (int k = 1; k < instrumente; ++k)
        if (satz.erzeugung.tonarten[k].vorzeichen != vorzeichen)
            text += VorzeichenText(k, satz.erzeugung.tonarten[k].vorzeichen) + "%\n";
    for (int k = 0; k < instrumente; ++k) {
        const INSTRUMENT& ins = satz.instrumente[k];
        for (int s = 0; s < ins.slotAnzahl; ++s)
            if (!TaktGleich(satz.Slot(k, s), satz.alleSlots.front())) {
                text += TaktListe(satz, k, false) + "%\n";
                break;
            }
    }
    for (int k = 0; k < instrumente; ++k) {
        if (satz.Slot(k, 0).schlagzeug) text += "\\mvschlagzeug{" + std::to_string(k + 1) + "}";
        text += SchluesselListe(satz, k) + "%\n";
    }
    return text;
}

std::string Abstaende(const SATZ_ZUSTAND& satz) {
    const LAYOUT& layout = satz.erzeugung.layout;
    std::string text;
    if (layout.zeilenabstandAn) {
        const int groesse = satz.systeme.groesse != 0 ? satz.systeme.groesse : normaleGroesse;
        text += "\\stafftopmarg=" +
                std::to_string(static_cast<uint16_t>(layout.zeilenabstand * 10 / groesse)) +
                "mm%\n";
    }
    if (layout.systemabstandAn)
        text += "\\interinstrument=" + std::to_string(static_cast<uint16_t>(layout.systemabstand)) +
                "mm%\n";
    text += MusikGroesse(satz.systeme.groesse);
    const int32_t taktnummern = layout.taktnummernAlle > 0 ? layout.taktnummernAlle : 99999;
    return text + "\\def\\freqbarno{" + std::to_string(taktnummern) + "}%\n";
}

std::string Notenabstand(const ERZEUGUNG& erzeugung) {
    if (!erzeugung.notenabstandAn) return {};
    char zahl[32];
    std::snprintf(zahl, sizeof zahl, "%.1f", erzeugung.notenabstand / 100.0);
    return "\\elemskip=" + std::string(zahl) + "mm%\n";
}

// Names every staff whose voices have lyrics under it, with the number of their lyric lines,
// so that mv_musix makes room for them between that staff and the one below.
std::string LiedtextSysteme(SATZ_ZUSTAND& satz) {
    std::string text;
    for (int k = 0; k < static_cast<int>(satz.instrumente.size()); ++k)
        for (int s = 0; s < satz.instrumente[k].systemAnzahl; ++s)
            if (const int zeilen = LiedZeilen(satz, k, s); zeilen > 0)
                text += "\\mvliedtext{" + std::to_string(k + 1) + "}{" + std::to_string(s + 1) +
                        "}{" + std::to_string(zeilen) + "}%\n";
    return text;
}

// Whether the voice has lyrics under its staff.
bool HatLiedtextUnten(const SLOT& slot) {
    return std::any_of(slot.noten, slot.noten + slot.anzahl, [](const NOTE& n) {
        return n.typ() == TYP_LIEDTEXT && n.textPosition() != 1 && n.textPosition() != 2;
    });
}

// The voice that names a system: the first one on its top staff.
const STIMME* NamensStimme(const MVF& partitur, uint8_t satz, const ZELLEN& zellen, int system) {
    for (const std::vector<int>& stimmen : zellen[system])
        if (!stimmen.empty()) return partitur.HoleStimme(satz, static_cast<uint8_t>(stimmen[0]));
    return nullptr;
}

// The key a voice opens with.
int8_t AnfangsTonart(const MVF& partitur, uint8_t satz, const ZELLEN& zellen, int system) {
    for (const std::vector<int>& stimmen : zellen[system]) {
        if (stimmen.empty()) continue;
        const NOTE* noten = partitur.HoleNoten(satz, static_cast<uint8_t>(stimmen[0]));
        const uint32_t anzahl = partitur.HoleNotenAnzahl(satz, static_cast<uint8_t>(stimmen[0]));
        for (uint32_t i = 0; i < anzahl && !noten[i].IstNoteOderPause(); ++i)
            if (noten[i].typ() == TYP_VORZEICHEN) return noten[i].vorzeichen();
        return 0;
    }
    return 0;
}

// The General MIDI program chosen for a voice's channel, by the import or the user, in the
// movement's or the piece's channel settings. The profile's settings and a program as they
// give it (channel n plays program 8 × n) say nothing about the instrument.
std::optional<uint8_t> Programm(const MVF& partitur, uint8_t nummer, const STIMME& stimme) {
    const SATZ* daten = partitur.HoleSatz(nummer);
    if (!daten) return std::nullopt;
    const KANAL_EINST* kanaele = SatzKanaele(partitur.HoleStueck(), *daten);
    const int kanal = stimme.midiKanal & 0x0F;
    if (!kanaele || kanaele->kanal[kanal].instrument == 8 * kanal) return std::nullopt;
    return kanaele->kanal[kanal].instrument;
}

// Keyboards and the harp are played from two staffs joined by a brace; other instruments
// have one staff each.
bool IstTastenstimme(const MVF& partitur, uint8_t nummer, const STIMME& stimme) {
    if (IstTasteninstrument(HoleTextfeld(stimme.name))) return true;
    const std::optional<uint8_t> programm = Programm(partitur, nummer, stimme);
    return programm && IstTastenprogramm(*programm);
}

// Staves of one keyboard that came as two systems (a piano from two tracks, its hands named
// alike) are braced as one instrument: alike in name, key and size, so that MusiXTeX's one
// key and one size per instrument still hold for both, and both drums or neither, so that a
// drum part keeps its percussion clef. Two violins named alike stay two.
bool GehoertDazu(const SATZ_ZUSTAND& satz, const MVF& partitur, uint8_t nummer,
                 const ZELLEN& zellen, int system, int darunter) {
    const STIMME* oben = NamensStimme(partitur, nummer, zellen, system);
    const STIMME* unten = NamensStimme(partitur, nummer, zellen, darunter);
    return oben && unten &&
           GleichesInstrument(HoleTextfeld(oben->name), HoleTextfeld(unten->name)) &&
           IstTastenstimme(partitur, nummer, *oben) &&
           SpieltSchlagzeug(*oben) == SpieltSchlagzeug(*unten) &&
           AnfangsTonart(partitur, nummer, zellen, system) ==
               AnfangsTonart(partitur, nummer, zellen, darunter) &&
           satz.systeme.systemGroesse[system] == satz.systeme.systemGroesse[darunter];
}

// Instruments of one kind on neighbouring systems ("Violine I", "Violine II") are joined by a
// bracket, as in a printed score; keyboards, braced each, are not.
void KlammereGleicheArt(SATZ_ZUSTAND& satz, const MVF& partitur, uint8_t nummer,
                        const ZELLEN& zellen, int system, int darunter) {
    const STIMME* oben = NamensStimme(partitur, nummer, zellen, system);
    const STIMME* unten = NamensStimme(partitur, nummer, zellen, darunter);
    if (!oben || !unten || !GleicheArt(HoleTextfeld(oben->name), HoleTextfeld(unten->name)) ||
        IstTastenstimme(partitur, nummer, *oben))
        return;
    const int neu = static_cast<int>(satz.instrumente.size());
    if (!satz.klammern.empty() && satz.klammern.back().oben == neu - 1)
        satz.klammern.back().oben = neu;
    else
        satz.klammern.push_back({neu - 1, neu});
}

// The staffs of a system, its lowest first, as the next staffs of the instrument.
void FuegeSystemAn(SATZ_ZUSTAND& satz, const MVF& partitur, uint8_t nummer,
                   const std::array<std::vector<int>, maxSystemeProInstrument>& zeile,
                   INSTRUMENT& ins) {
    for (int unter = maxSystemeProInstrument; unter-- > 0;) {
        const std::vector<int>& stimmen = zeile[unter];
        if (stimmen.empty()) continue;
        int liedZeilen = 0;
        for (size_t i = 0; i < stimmen.size(); ++i) {
            SLOT slot = NeuerSlot(partitur, nummer, static_cast<uint8_t>(stimmen[i]),
                                  static_cast<int>(satz.instrumente.size()));
            slot.system = ins.systemAnzahl;
            // Voices share a staff as engravers write them: the first and third with their
            // stems up, the second and fourth down; the rests of the outer pair step further out.
            if (stimmen.size() > 1) {
                const bool auf = i % 2 == 0;
                const int8_t hub = static_cast<int8_t>(pausenHub * (i < 2 ? 1 : 2));
                slot.halsRichtung = auf ? 1 : 2;
                slot.pausenHub = auf ? hub : static_cast<int8_t>(-hub);
            }
            slot.zweiteStimme = i > 0;
            if (HatLiedtextUnten(slot)) slot.liedZeile = liedZeilen++;
            satz.alleSlots.push_back(std::move(slot));
            ++ins.slotAnzahl;
        }
        ++ins.systemAnzahl;
    }
}

// An instrument whose voices all play on the drum channel is printed as drummers read it: a
// percussion staff, each stroke at its drum's place. A lone voice on a drum staff has its
// stems up, as drum parts are written.
void MarkiereSchlagzeug(SATZ_ZUSTAND& satz, int instrument) {
    const INSTRUMENT& ins = satz.instrumente[instrument];
    for (int n = 0; n < ins.slotAnzahl; ++n)
        if (!SpieltSchlagzeug(*satz.Slot(instrument, n).stimme)) return;
    for (int n = 0; n < ins.slotAnzahl; ++n) {
        SLOT& slot = satz.Slot(instrument, n);
        slot.schlagzeug = true;
        if (slot.halsRichtung == 0) slot.halsRichtung = 1;
    }
}

// Music that stops without a bar line of its own still ends with the final bar line.
const char* SchlussText(const SATZ_ZUSTAND& satz) {
    if (satz.schlussstrich) return "\n\\stoppiece\n\n";
    if (satz.taktAmEnde || satz.instrumente.empty()) return "\n\\zstoppiece\n\n";
    return "\n\\setdoubleBAR\\stoppiece\n\n";
}

} // namespace

std::string DynamikSchrift(uint8_t groesse, int prozent) {
    const bool voll = prozent == 100;
    const bool gross = prozent >= 80;
    switch (groesse) {
    case 16:
        return "\\ppffsixteen";
    case 24:
        return voll ? "\\ppfftwentyfour" : gross ? "\\ppfftwenty" : "\\ppffsixteen";
    case 28:
        return voll || gross ? "\\ppfftwentyfour" : "\\ppfftwenty";
    default:
        return voll ? "\\ppfftwenty" : "\\ppffsixteen";
    }
}

void BaueSlots(SATZ_ZUSTAND& satz, const MVF& partitur, const AUSGABE& ausgabe, uint8_t nummer) {
    ZELLEN zellen;
    for (int16_t v = HoleLetzteStimmenNummer(ausgabe, nummer); v >= 0;
         v = HoleVorigeStimmenNummer(ausgabe, nummer, v)) {
        const STIMME* stimme = partitur.HoleStimme(nummer, static_cast<uint8_t>(v));
        if (stimme && stimme->system >= 1 && stimme->system <= maxInstrumente &&
            stimme->untersystem >= 1 && stimme->untersystem <= maxSystemeProInstrument)
            zellen[stimme->system - 1][stimme->untersystem - 1].insert(
                zellen[stimme->system - 1][stimme->untersystem - 1].begin(), v);
    }
    WaehleStimmen(zellen, partitur, ausgabe, nummer);
    INSTRUMENT ins;
    int darunter = keinWert; // the system the instrument being built ends with at its top
    for (int system = maxInstrumente; system-- > 0;) {
        const int staffs =
            static_cast<int>(std::count_if(zellen[system].begin(), zellen[system].end(),
                                           [](const auto& z) { return !z.empty(); }));
        if (staffs == 0) continue;
        if (ins.slotAnzahl > 0 &&
            !(ins.systemAnzahl + staffs <= maxSystemeProInstrument &&
              GehoertDazu(satz, partitur, nummer, zellen, system, darunter))) {
            satz.instrumente.push_back(ins);
            ins = INSTRUMENT{};
            KlammereGleicheArt(satz, partitur, nummer, zellen, system, darunter);
        }
        if (ins.slotAnzahl == 0) ins.erstesSlot = static_cast<int>(satz.alleSlots.size());
        FuegeSystemAn(satz, partitur, nummer, zellen[system], ins);
        darunter = system;
    }
    if (ins.slotAnzahl > 0) satz.instrumente.push_back(ins);
    for (int k = 0; k < static_cast<int>(satz.instrumente.size()); ++k) MarkiereSchlagzeug(satz, k);
    BereiteDruckVor(satz.alleSlots);
}

void SchreibeSatzAnfang(SATZ_ZUSTAND& satz, const SATZ& daten) {
    TEXDATEI& datei = satz.datei;
    datei << "{\\parindent" + std::to_string(satz.systeme.einrueckung) + "mm\n";
    datei << "\\rule{0cm}{0cm}{" + TeXText(HoleTextfeld(daten.titel)) + "}\\hfill{" +
                 TeXText(HoleTextfeld(daten.komponist)) + "}\\rule{0cm}{0cm}\n\\nopagebreak\n\n";
    datei << "\\begin{music}\n" << Abstaende(satz);
    const int instrumente = static_cast<int>(satz.instrumente.size());
    for (int k = 0; k < instrumente; ++k)
        datei << InstrumentKopf(satz, k) + "\\setstaffs" + std::to_string(k + 1) + "{" +
                     std::to_string(satz.instrumente[k].systemAnzahl) + "}%\n";
    datei << "\\instrumentnumber{" + std::to_string(instrumente) + "}%\n";
    for (size_t g = 0; g < satz.klammern.size(); ++g)
        datei << "\\mvklammer{" + std::to_string(g + 1) + "}{" +
                     std::to_string(satz.klammern[g].unten + 1) + "}{" +
                     std::to_string(satz.klammern[g].oben + 1) + "}%\n";
    datei << LiedtextSysteme(satz);
    LiesVorspann(satz);
    datei << AllgemeineSignatur(satz) << InstrumentSignaturen(satz) << Notenabstand(satz.erzeugung)
          << "\\startpiece%\n%";
    satz.tempoAmAnfang = satz.erzeugung.layout.geschwindigkeitAusgeben;
}

void SchreibeSatzEnde(SATZ_ZUSTAND& satz, const std::optional<std::string>* strophentext,
                      bool weitererSatz) {
    TEXDATEI& datei = satz.datei;
    datei << SchlussText(satz) << "\\end{music}\n}\n";
    if (strophentext && *strophentext)
        datei << "\n\\begin{verse}\n" << StrophenText(**strophentext) << "\\end{verse}\n";
    if (weitererSatz && satz.erzeugung.layout.neueSeiteNachSatz) datei << "\n\\pagebreak\n\n";
}
