#include "typeset/erzeugen_musik.h"

#include "typeset/erzeugen_datei.h"
#include "typeset/erzeugen_note.h"
#include "typeset/erzeugen_signatur.h"
#include "typeset/erzeugen_spalte.h"
#include "typeset/erzeugen_text.h"
#include "typeset/erzeugen_verschiebung.h"

#include <algorithm>

namespace {

bool IstWechsel(const NOTE& eintrag) {
    return eintrag.typ() == TYP_SCHLUESSEL || eintrag.typ() == TYP_VORZEICHEN ||
           eintrag.typ() == TYP_TAKT;
}

// The next entry is a bar line, or a clef, key or meter change that stands right before one
// (at the end of its bar): both are taken at once after the entry before them, so that the
// change shows at that bar line and the bar gets no empty group of its own.
bool NaechsterGehoertZumTakt(const SLOT& slot) {
    for (uint32_t i = slot.position; i < slot.anzahl; ++i) {
        const NOTE& eintrag = slot.noten[i];
        const bool gleichzeitig = i == slot.position || eintrag.Abstand384() == 0;
        if (eintrag.typ() == TYP_TAKTSTRICH) return gleichzeitig;
        if (!IstWechsel(eintrag) || !gleichzeitig) return false;
    }
    return false;
}

// A drum staff keeps its percussion clef: its strokes stand at their drums' places, whatever
// clef the voice was entered under.
void StelleSchluessel(SLOT& slot, const NOTE& eintrag) {
    if (slot.schlagzeug) return;
    slot.schluessel = eintrag.schluessel() < 7 ? eintrag.schluessel() : 0;
    slot.oktavVerschiebung = eintrag.oktavVerschiebung();
}

// A new key signature states every letter afresh, also those it no longer alters: after
// G major and then C major an F sharp needs its sign again. It holds for every staff of the
// instrument, as MusiXTeX prints it on all of them. Drums sound at no pitch: no key.
void StelleTonart(SATZ_ZUSTAND& satz, SLOT& slot, const NOTE& eintrag) {
    TONART& tonart = satz.Tonart(slot);
    tonart.vorzeichen = slot.schlagzeug ? int8_t{0} : eintrag.vorzeichen();
    tonart.versetzungen = TonartVersetzungen(tonart.vorzeichen);
    const INSTRUMENT& ins = satz.instrumente[slot.instrument];
    for (int s = 0; s < ins.slotAnzahl; ++s) {
        VERSETZUNGS_STAND& stand = satz.Slot(slot.instrument, s).versetzungen;
        stand.takt = stand.letzte = tonart.versetzungen;
    }
}

// State changes of the control entries, shared by the lead-in and the music.
void StelleEin(SATZ_ZUSTAND& satz, SLOT& slot, const NOTE& eintrag) {
    switch (eintrag.typ()) {
    case TYP_SCHLUESSEL:
        StelleSchluessel(slot, eintrag);
        break;
    case TYP_VORZEICHEN:
        StelleTonart(satz, slot, eintrag);
        break;
    case TYP_TAKT:
        slot.taktZaehler = eintrag.taktZaehler();
        slot.taktNenner = eintrag.taktNenner();
        break;
    case TYP_TEMPO:
        satz.erzeugung.tempo = {eintrag.geschwindigkeit(), eintrag.tempoLaenge()};
        break;
    default:
        break;
    }
}

void BehandleTaktstrich(SLOT& slot, const TONART& tonart) {
    const int stil = slot.Aktuell().taktstrich();
    if (stil <= 6) {
        slot.taktstrich = stil;
        slot.versetzungen.takt = tonart.versetzungen;
        if (slot.position + 1 < slot.anzahl) {
            const NOTE& naechster = slot.noten[slot.position + 1];
            if (naechster.typ() == TYP_TAKTSTRICH && naechster.taktstrich() > 6) {
                slot.volta = naechster.taktstrich();
                ++slot.position;
                slot.countdown = std::max(slot.countdown, 0) + naechster.Abstand384();
            }
        }
    } else if ((stil == 7 || stil == 8) && slot.position != slot.voltaGeschrieben) {
        slot.volta = stil;
    }
}

// A key or clef change that comes before its time belongs to the coming bar line: it follows
// the group's notes and is shown with that bar line.
void BehandleEintrag(SATZ_ZUSTAND& satz, SLOT& slot, GRUPPE& gruppe) {
    const NOTE& eintrag = slot.Aktuell();
    const bool amTaktende = slot.countdown > 0;
    switch (eintrag.typ()) {
    case TYP_C:
    case TYP_D:
    case TYP_E:
    case TYP_F:
    case TYP_G:
    case TYP_A:
    case TYP_H:
    case TYP_PAUSE:
        SchreibeNoteOderPause(satz, slot, gruppe);
        break;
    case TYP_SCHLUESSEL:
        if (slot.schlagzeug) break;
        StelleSchluessel(slot, eintrag);
        if (amTaktende) {
            gruppe.anhang += SchluesselListe(satz, slot.instrument);
            satz.wechselAmTakt = true;
        } else {
            satz.datei << SchluesselListe(satz, slot.instrument);
            gruppe.schluesselNeu = true;
        }
        break;
    case TYP_VORZEICHEN:
        if (slot.schlagzeug) break;
        StelleTonart(satz, slot, eintrag);
        if (amTaktende) {
            gruppe.anhang += VorzeichenText(slot.instrument, eintrag.vorzeichen());
            satz.wechselAmTakt = true;
        } else {
            satz.datei << VorzeichenText(slot.instrument, eintrag.vorzeichen());
            gruppe.tonartNeu = true;
        }
        break;
    case TYP_TAKT:
        StelleEin(satz, slot, eintrag);
        slot.taktGelesen = true;
        satz.wechselAmTakt |= amTaktende;
        break;
    case TYP_TAKTSTRICH:
        BehandleTaktstrich(slot, satz.Tonart(slot));
        break;
    case TYP_TEMPO:
        StelleEin(satz, slot, eintrag);
        gruppe.tempoNeu = true;
        break;
    case TYP_LIEDTEXT:
        HaengeLiedtextAn(satz.woerter, eintrag, slot.liedZeile, gruppe);
        break;
    default:
        break;
    }
}

// Handles the entries of one staff that are due in this group. A bar line is taken at once
// after the entry before it, and the staff then waits until every staff has reached its bar.
void BehandleSlot(SATZ_ZUSTAND& satz, SLOT& slot, GRUPPE& gruppe) {
    if (slot.countdown <= 0 || NaechsterGehoertZumTakt(slot)) {
        for (;;) {
            if (!slot.HatNoten()) {
                slot.countdown = 0;
                break;
            }
            if (slot.taktstrich != keinWert) break;
            BehandleEintrag(satz, slot, gruppe);
            ++slot.position;
            slot.countdown =
                slot.HatNoten() ? std::max(slot.countdown, 0) + slot.Aktuell().Abstand384() : 0;
            if (slot.countdown > 0 && !NaechsterGehoertZumTakt(slot)) break;
        }
    }
    if (!slot.HatNoten()) return;
    gruppe.mehr = true;
    if (slot.countdown > 0 &&
        (gruppe.kleinsterCountdown == 0 || slot.countdown < gruppe.kleinsterCountdown))
        gruppe.kleinsterCountdown = slot.countdown;
}

// "\setmeter" for an instrument whose staffs read a meter entry in this group.
void HaengeTaktwechselAn(SATZ_ZUSTAND& satz, int instrument, GRUPPE& gruppe) {
    const INSTRUMENT& ins = satz.instrumente[instrument];
    for (int s = 0; s < ins.slotAnzahl; ++s)
        if (satz.Slot(instrument, s).taktGelesen) {
            gruppe.anhang += TaktListe(satz, instrument, true);
            return;
        }
}

std::string AbstandsFaktor(int halbe) {
    return "}{" + std::to_string(halbe / 2) + (halbe % 2 ? ".5" : "");
}

bool AlleAmTakt(const SATZ_ZUSTAND& satz) {
    return std::all_of(satz.alleSlots.begin(), satz.alleSlots.end(),
                       [](const SLOT& s) { return !s.HatNoten() || s.taktstrich != keinWert; });
}

// Clef, key and meter changes that open the next bar belong to the bar line every staff has
// reached: they are read now and shown by it, not one bar late.
void LiesTaktanfang(SATZ_ZUSTAND& satz) {
    for (SLOT& slot : satz.alleSlots) {
        slot.taktGelesen = false;
        while (slot.HatNoten() && IstWechsel(slot.Aktuell()) && slot.Aktuell().Abstand384() == 0) {
            const NOTE& eintrag = slot.Aktuell();
            if (eintrag.typ() == TYP_TAKT) {
                StelleEin(satz, slot, eintrag);
                slot.taktGelesen = true;
            } else if (eintrag.typ() == TYP_SCHLUESSEL) {
                StelleSchluessel(slot, eintrag);
                satz.datei << SchluesselListe(satz, slot.instrument);
            } else {
                StelleTonart(satz, slot, eintrag);
                satz.datei << VorzeichenText(slot.instrument, eintrag.vorzeichen());
            }
            satz.wechselAmTakt = true;
            ++slot.position;
            slot.countdown =
                slot.HatNoten() ? std::max(slot.countdown, 0) + slot.Aktuell().Abstand384() : 0;
        }
    }
    const int instrumente = static_cast<int>(satz.instrumente.size());
    for (int k = 0; k < instrumente; ++k) {
        GRUPPE takt;
        HaengeTaktwechselAn(satz, k, takt);
        satz.datei << takt.anhang;
    }
    for (SLOT& slot : satz.alleSlots) slot.taktGelesen = false;
}

// An ending marked inside the bar that follows, not right after its bar line, starts at this
// bar line: a volta can begin only at one. The mark itself is passed over when it is read.
void SchreibeVoltaImTakt(SATZ_ZUSTAND& satz) {
    for (SLOT& slot : satz.alleSlots)
        for (uint32_t i = slot.position; i < slot.anzahl; ++i) {
            const NOTE& eintrag = slot.noten[i];
            if (eintrag.typ() != TYP_TAKTSTRICH) continue;
            const int stil = eintrag.taktstrich();
            if (stil <= 6) break;
            if (stil != 7 && stil != 8) continue;
            satz.datei << (stil == 7 ? "\\setvolta1" : "\\setvolta2");
            slot.voltaGeschrieben = i;
            return;
        }
}

// Bar lines that draw no new context (repeats, an invisible bar) leave a pending change to be
// shown right after them.
bool ZeigtWechsel(int stil) {
    return stil >= 0 && stil <= 3;
}

// The bar line every staff has reached; the volta comes from the first staff that has one,
// the style from the top staff of the first instrument.
void SchreibeGemeinsamenTakt(SATZ_ZUSTAND& satz, bool mehr) {
    if (mehr) LiesTaktanfang(satz);
    bool volta = false;
    for (const SLOT& slot : satz.alleSlots) {
        if (slot.volta == keinWert || !slot.HatNoten()) continue;
        if (slot.volta == 7) satz.datei << "\\setvolta1";
        if (slot.volta == 8) satz.datei << "\\setvolta2";
        volta = true;
        break;
    }
    if (mehr && !volta) SchreibeVoltaImTakt(satz);
    // A voice that has already ended carries no bar line; the style comes from one still going.
    int stil = keinWert;
    for (const SLOT& slot : satz.alleSlots)
        if (slot.taktstrich != keinWert) {
            stil = slot.taktstrich;
            break;
        }
    switch (stil) {
    case 0:
    case 1:
        // A piece ends with the final bar line, thin and thick, whatever line the voice drew.
        satz.datei << (mehr ? "\\changecontext" : "\\setdoubleBAR");
        satz.schlussstrich |= !mehr;
        break;
    case 2:
        satz.datei << (mehr ? "\\setdoublebar\\changecontext" : "\\setdoublebar");
        satz.schlussstrich |= !mehr;
        break;
    case 3:
        satz.datei << (mehr ? "\\setdoubleBAR\\changecontext" : "\\setdoubleBAR");
        satz.schlussstrich |= !mehr;
        break;
    case 4:
        satz.datei << "\\leftrepeat";
        break;
    case 5:
        satz.datei << (mehr ? "\\rightrepeat" : "\\setrightrepeat");
        satz.schlussstrich |= !mehr;
        break;
    case 6:
        satz.datei << "\\leftrightrepeat";
        break;
    default:
        break;
    }
    satz.taktAmEnde = !mehr && stil != keinWert;
    if (mehr && satz.wechselAmTakt && !ZeigtWechsel(stil)) satz.datei << "\\zchangecontext";
    satz.wechselAmTakt = false;
}

// Staffs of an instrument are parted by "|". Returns where the voice's text begins.
size_t StimmenAnfang(std::string& text, const SLOT& slot, int n) {
    if (n > 0 && !slot.zweiteStimme) text += '|';
    return text.size();
}

// The lower voice of a staff writes its notes from the start of the group again, under the
// upper voice's notes of the same moment.
void StimmenEnde(std::string& text, const SLOT& slot, size_t anfang) {
    if (slot.zweiteStimme && text.size() > anfang) text.insert(anfang, "\\mvstimme ");
}

// Hairpins whose run is over end at the bar line rather than at the next note, which may
// stand on the next line; the rest of a silent bar is centred between its lines. Both are
// drawn in a group of no width before the bar line.
void SchliesseTakt(SATZ_ZUSTAND& satz) {
    std::string text;
    bool offen = false;
    const int instrumente = static_cast<int>(satz.instrumente.size());
    for (int k = 0; k < instrumente; ++k) {
        for (int n = 0; n < satz.instrumente[k].slotAnzahl; ++n) {
            SLOT& slot = satz.Slot(k, n);
            const size_t anfang = StimmenAnfang(text, slot, n);
            if (!slot.gabelEnde.empty() && slot.position > slot.gabelLetzte) {
                text += slot.gabelEnde;
                slot.gabelEnde.clear();
                offen = true;
            }
            if (slot.ganzePause) {
                SchreibeTaktpause(slot, satz.taktHalbe, text);
                slot.ganzePause = false;
                offen = true;
            }
            StimmenEnde(text, slot, anfang);
        }
        if (k + 1 < instrumente) text += '&';
    }
    if (offen) satz.datei << "\\znotes" << text << "\\enotes";
}

void SchreibeGruppe(SATZ_ZUSTAND& satz, GRUPPE& gruppe) {
    gruppe.Leere();
    for (SLOT& slot : satz.alleSlots) {
        slot.taktGelesen = false;
        slot.hoehe = slot.kopfTief = slot.kopfHoch = keinWert;
    }
    const int instrumente = static_cast<int>(satz.instrumente.size());
    std::vector<STIMMEN_TEXT> texte;
    for (int k = 0; k < instrumente; ++k) {
        // only staffs shared by voices can have heads in each other's way
        const bool geteilt = satz.instrumente[k].slotAnzahl > satz.instrumente[k].systemAnzahl;
        texte.clear();
        for (int n = 0; n < satz.instrumente[k].slotAnzahl; ++n) {
            SLOT& slot = satz.Slot(k, n);
            const size_t anfang = StimmenAnfang(gruppe.noten, slot, n);
            BehandleSlot(satz, slot, gruppe);
            StimmenEnde(gruppe.noten, slot, anfang);
            if (geteilt) texte.push_back({anfang, gruppe.noten.size()});
        }
        if (geteilt) RueckeKoepfe(satz, k, texte, gruppe.noten);
        HaengeTaktwechselAn(satz, k, gruppe);
        if (k + 1 < instrumente) gruppe.noten += '&';
    }
    const bool amTakt = AlleAmTakt(satz);
    if (gruppe.tonartNeu) satz.datei << "\\changesignature";
    if (gruppe.schluesselNeu) satz.datei << "\\changeclefs";
    const int halbe = SpaltenHalbe(gruppe.kleinsterCountdown);
    gruppe.abstand += AbstandsFaktor(halbe);
    satz.taktHalbe += halbe;
    if ((gruppe.tempoNeu && satz.erzeugung.layout.geschwindigkeitAusgeben) || satz.tempoAmAnfang)
        SchreibeTempo(satz);
    satz.tempoAmAnfang = false;
    satz.datei << "\n\\spacetextcount{" << gruppe.abstand << "}" << gruppe.noten << "\\enotes"
               << gruppe.anhang;
    if (amTakt) {
        SchliesseTakt(satz);
        satz.taktHalbe = 0;
        SchreibeGemeinsamenTakt(satz, gruppe.mehr);
        if (gruppe.mehr)
            for (SLOT& slot : satz.alleSlots) slot.taktstrich = slot.volta = keinWert;
    }
    for (SLOT& slot : satz.alleSlots) slot.countdown -= gruppe.kleinsterCountdown;
}

// Where the tempo mark stands over the top staff: at its usual height, or higher when the
// notes or marks of the group under it (a trill over a high note) reach up there.
std::string TempoHoehe(SATZ_ZUSTAND& satz) {
    constexpr int ueblich = 14; // half staff spaces above the bottom line
    constexpr int abstand = 4;
    if (satz.instrumente.empty()) return "\\Uptext";
    const int oben = static_cast<int>(satz.instrumente.size()) - 1;
    const int system = satz.instrumente[oben].systemAnzahl - 1;
    int hoehe = ueblich;
    for (int n = 0; n < satz.instrumente[oben].slotAnzahl; ++n) {
        const SLOT& slot = satz.Slot(oben, n);
        if (slot.system != system || slot.hoehe == keinWert) continue;
        const int untereLinie = MittelLinie(slot.schluessel) - 4;
        hoehe = std::max(hoehe, slot.hoehe - untereLinie + abstand);
    }
    return hoehe == ueblich ? "\\Uptext" : "\\zchar{" + std::to_string(hoehe) + "}";
}

} // namespace

void LiesVorspann(SATZ_ZUSTAND& satz) {
    for (SLOT& slot : satz.alleSlots) {
        for (; slot.HatNoten(); ++slot.position) {
            const NOTE& eintrag = slot.Aktuell();
            // An opening entry that takes time ends the opening: its distance belongs to the bars.
            if (eintrag.IstNoteOderPause() || eintrag.typ() == TYP_LIEDTEXT ||
                eintrag.Abstand384() != 0)
                break;
            StelleEin(satz, slot, eintrag);
        }
        slot.countdown = slot.HatNoten() ? slot.Aktuell().Abstand384() : 0;
    }
}

void SchreibeTempo(SATZ_ZUSTAND& satz) {
    static const std::pair<uint8_t, const char*> werte[] = {
        {1, "\\wh"},   {2, "\\hu"},    {4, "\\qu"},    {8, "\\cu"},
        {16, "\\ccu"}, {32, "\\cccu"}, {64, "\\ccccu"}};
    const TEMPO& tempo = satz.erzeugung.tempo;
    std::string text = "\n\\znotes";
    if (!satz.instrumente.empty()) {
        text.append(satz.instrumente.size() - 1, '&');
        text.append(satz.instrumente.back().systemAnzahl - 1, '|');
    }
    for (const auto& [laenge, makro] : werte)
        if (tempo.laenge == laenge)
            text += TempoHoehe(satz) + "{\\metron{" + std::string(makro) + "}{" +
                    std::to_string(tempo.geschwindigkeit) + "}}";
    satz.datei << text + "\\enotes";
}

void ErzeugeMusik(SATZ_ZUSTAND& satz, const std::function<bool()>& abgebrochen) {
    GRUPPE gruppe;
    auto hatNoten = [](const SLOT& s) { return s.HatNoten(); };
    while (std::any_of(satz.alleSlots.begin(), satz.alleSlots.end(), hatNoten) &&
           !(abgebrochen && abgebrochen()))
        SchreibeGruppe(satz, gruppe);
}
