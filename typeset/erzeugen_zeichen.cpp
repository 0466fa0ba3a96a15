#include "typeset/erzeugen_zeichen.h"

#include "typeset/erzeugen_tonhoehe.h"
#include "typeset/erzeugen_ueberbindung.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// MusiXTeX keeps six beams and six slurs open at a time, shared by all staffs.
constexpr int8_t nummernAnzahl = 6;

int8_t FreieNummer(const std::vector<SLOT>& alleSlots,
                   const std::function<int8_t(const SLOT&)>& belegt) {
    for (int8_t nummer = 0; nummer < nummernAnzahl; ++nummer)
        if (std::none_of(alleSlots.begin(), alleSlots.end(),
                         [&](const SLOT& s) { return belegt(s) == nummer; }))
            return nummer;
    return keinWert;
}

// Slurs and ties share MusiXTeX's numbers.
int8_t FreieBogenNummer(const std::vector<SLOT>& alleSlots) {
    for (int8_t nummer = 0; nummer < nummernAnzahl; ++nummer)
        if (std::none_of(alleSlots.begin(), alleSlots.end(), [&](const SLOT& s) {
                return s.bogenNummer == nummer ||
                       std::any_of(s.offeneBindungen.begin(), s.offeneBindungen.end(),
                                   [&](const auto& offen) { return offen.second == nummer; });
            }))
            return nummer;
    return keinWert;
}

// Number of beam lines of a note value, 0 for values that take no beam.
int8_t BalkenLinien(uint8_t laenge) {
    switch (laenge) {
    case 8:
    case 12:
        return 1;
    case 16:
    case 24:
        return 2;
    case 32:
    case 48:
        return 3;
    case 64:
    case 96:
        return 4;
    default:
        return 0;
    }
}

bool GleicheGruppe(const SLOT& slot, uint32_t a, uint32_t b) {
    return slot.balkenGruppen.empty() || slot.balkenGruppen[a] == slot.balkenGruppen[b];
}

struct BALKEN_MASS {
    int richtung = 0; // sum of the distances from the middle line; negative: stems up
    int schritte = 0; // time steps of the run, the step to the entry after it included
    int ersteTiefste = hoechstePosition, ersteHoechste = 0;
    int spaetereTiefste = hoechstePosition, spaetereHoechste = 0;
    std::vector<std::pair<int, int>> momente; // lowest and highest position of each moment
};

// Measures the run of notes of the same value and dots that begins at `index`.
BALKEN_MASS MissBalken(const SLOT& slot, uint32_t index) {
    const NOTE& erste = slot.noten[index];
    const uint8_t hals = slot.halsRichtung;
    const int mitte = MittelLinie(slot.schluessel);
    BALKEN_MASS mass;
    mass.richtung = hals == 1 ? -1 : 0;
    for (uint32_t i = index;;) {
        const NOTE& n = slot.noten[i];
        if (!n.IstNote() || n.laenge() != erste.laenge() ||
            n.punktierung() != erste.punktierung() || !GleicheGruppe(slot, index, i))
            break;
        const int position = Position(n, slot.oktavVerschiebung);
        int& tiefste = mass.schritte == 0 ? mass.ersteTiefste : mass.spaetereTiefste;
        int& hoechste = mass.schritte == 0 ? mass.ersteHoechste : mass.spaetereHoechste;
        tiefste = std::min(tiefste, position);
        hoechste = std::max(hoechste, position);
        if (mass.momente.size() <= static_cast<size_t>(mass.schritte))
            mass.momente.push_back({position, position});
        auto& [momentTiefste, momentHoechste] = mass.momente.back();
        momentTiefste = std::min(momentTiefste, position);
        momentHoechste = std::max(momentHoechste, position);
        if (hals == 0) mass.richtung += position - mitte;
        bool schritt = false;
        for (++i; i < slot.anzahl && slot.noten[i].typ() == TYP_LIEDTEXT; ++i)
            schritt |= slot.noten[i].abstandZaehler() != 0;
        if (i >= slot.anzahl) break;
        if (schritt || slot.noten[i].abstandZaehler() != 0) ++mass.schritte;
    }
    return mass;
}

// Start and end height of the beam, as positions of the notes its stems start from. The beam
// rises or falls from the first notes toward the furthest of the later ones; when a note in
// between stands out beyond that line, the beam would cut through its head, so it runs level
// at the furthest note of the run instead.
std::pair<int, int> BalkenHoehen(const BALKEN_MASS& mass, bool auf) {
    constexpr int kopfRaum = 3; // a head further beyond the line leaves too short a stem
    const int anfang = auf ? mass.ersteHoechste : mass.ersteTiefste;
    const int ende = auf ? mass.spaetereHoechste : mass.spaetereTiefste;
    const int richtung = auf ? 1 : -1;
    for (size_t j = 1; j < mass.momente.size(); ++j) {
        const auto [tiefste, hoechste] = mass.momente[j];
        const int kopf = auf ? hoechste : tiefste;
        // the beam line at moment j, with the heads measured toward the stems
        const int linie = anfang * mass.schritte + (ende - anfang) * static_cast<int>(j);
        if (richtung * (kopf * mass.schritte - linie) > kopfRaum * mass.schritte) {
            const int aussen = auf ? std::max(anfang, ende) : std::min(anfang, ende);
            return {aussen, aussen};
        }
    }
    return {anfang, ende};
}

void SchliesseBalken(SLOT& slot, std::string& text) {
    text += slot.balkenRichtung < 0 ? "\\tbu" : "\\tbl";
    text += std::to_string(slot.balkenNummer);
    slot.balkenZustand = keinWert;
}

// Where a slur starts or, with the stem direction unchanged, ends: off the ornament, if any.
int BogenPunkt(int anker, bool halsAuf, bool mitOrnament) {
    if (!mitOrnament) return anker;
    return halsAuf ? anker - 3 : anker + 3;
}

} // namespace

void BalkenEnde(SLOT& slot, uint32_t index, std::string& text) {
    bool weiter = false;
    if (slot.anzahl - index > 1) {
        uint32_t f = index + 1;
        while (f + 1 < slot.anzahl && slot.noten[f].typ() == TYP_LIEDTEXT) ++f;
        const NOTE& naechste = slot.noten[f];
        weiter = naechste.IstNote() && naechste.laenge() == slot.noten[index].laenge() &&
                 GleicheGruppe(slot, index, f);
    }
    if (!weiter) SchliesseBalken(slot, text);
}

bool BalkenRegel(std::vector<SLOT>& alleSlots, SLOT& slot, uint32_t index, std::string& text) {
    const NOTE& note = slot.noten[index];
    if (note.laenge() <= 7) return false;
    if (slot.balkenZustand > 0) {
        BalkenEnde(slot, index, text);
        return true;
    }
    const int8_t linien = BalkenLinien(note.laenge());
    if (linien == 0) return false;
    const BALKEN_MASS mass = MissBalken(slot, index);
    if (mass.schritte < 2) return false;
    const int8_t nummer = FreieNummer(alleSlots, [](const SLOT& s) {
        return s.balkenZustand != keinWert ? s.balkenNummer : int8_t{keinWert};
    });
    if (nummer == keinWert) return false;
    slot.balkenNummer = nummer;
    slot.balkenZustand = linien;
    const bool auf = mass.richtung < 0;
    slot.balkenRichtung = auf ? -1 : 1;
    text += "\\I" + std::string(linien, 'b') + (auf ? "u" : "l") + std::to_string(nummer);
    const auto [anfang, ende] = BalkenHoehen(mass, auf);
    text += TonhoeheText(anfang) + TonhoeheText(ende);
    // TeX reads one digit as the argument; a longer count needs its braces.
    const std::string schritte = std::to_string(mass.schritte);
    text += mass.schritte < 10 ? schritte : "{" + schritte + "}";
    return true;
}

void BogenRegel(std::vector<SLOT>& alleSlots, SLOT& slot, uint8_t bindung, int anker, bool halsAuf,
                bool mitOrnament, std::string& text) {
    if (bindung == 0 && slot.bogenNummer == keinWert) {
        const int8_t nummer = FreieBogenNummer(alleSlots);
        if (nummer == keinWert) return;
        slot.bogenNummer = nummer;
        slot.bogenHalsAuf = halsAuf;
        text += halsAuf ? "\\islurd" : "\\isluru";
        text += std::to_string(nummer);
        text += TonhoeheText(std::max(BogenPunkt(anker, halsAuf, mitOrnament), 0));
    } else if (bindung == 2 && slot.bogenNummer != keinWert) {
        const int ende = halsAuf == slot.bogenHalsAuf ? BogenPunkt(anker, halsAuf, mitOrnament)
                                                      : (halsAuf ? anker + 7 : anker - 7);
        text += "\\tslur" + std::to_string(slot.bogenNummer) + TonhoeheText(ende);
        slot.bogenNummer = keinWert;
    }
}

void BindungRegel(std::vector<SLOT>& alleSlots, SLOT& slot, uint8_t bindung,
                  const std::vector<int>& positionen, bool halsAuf, std::string& text) {
    if (bindung & bindungVomVorigen) {
        for (const auto& [position, nummer] : slot.offeneBindungen)
            text += "\\ttie" + std::to_string(nummer);
        slot.offeneBindungen.clear();
    }
    if (!(bindung & bindungZumNaechsten) || positionen.empty()) return;
    const auto [tief, hoch] = std::minmax_element(positionen.begin(), positionen.end());
    for (const int position : positionen) {
        const int8_t nummer = FreieBogenNummer(alleSlots);
        if (nummer == keinWert) return;
        const bool oben = positionen.size() == 1 ? !halsAuf : 2 * position > *tief + *hoch;
        text += (oben ? "\\itieu" : "\\itied") + std::to_string(nummer) + TonhoeheText(position);
        slot.offeneBindungen.emplace_back(position, nummer);
    }
}

int OrnamentHoehe(int anker, bool halsAuf) {
    return halsAuf ? anker + 10 : anker + 3;
}

void OrnamentRegel(uint8_t ornament, int anker, bool halsAuf, std::string& text) {
    const int triller = OrnamentHoehe(anker, halsAuf);
    const int zeichen = halsAuf ? anker - 4 : anker + 3;
    const char* const seite = halsAuf ? "\\l" : "\\u";
    auto mit = [&](const char* makro, int position) { text += makro + TonhoeheText(position); };
    auto akzent = [&](const char* name) {
        text += seite + std::string(name) + TonhoeheText(anker);
    };
    switch (ornament) {
    case 1:
    case 14:
    case 15:
    case 16:
        mit("\\TrilleX ", triller);
        text += ornament == 1 ? '1' : static_cast<char>('2' + ornament - 14);
        break;
    case 17:
    case 18:
    case 19:
    case 20:
        mit("\\trilleX ", triller);
        text += static_cast<char>('1' + ornament - 17);
        break;
    case 2:
        mit("\\mordent ", zeichen);
        break;
    case 3:
        mit("\\shake ", zeichen);
        break;
    case 4:
        mit("\\Shake ", zeichen);
        break;
    case 5:
        mit("\\turn ", zeichen);
        break;
    case 6:
        mit("\\backturn ", zeichen);
        break;
    case 7:
        akzent("pz ");
        break;
    case 8:
        akzent("sf ");
        break;
    case 9:
        akzent("st ");
        break;
    case 10:
        akzent("ppz ");
        break;
    case 11:
        mit(halsAuf ? "\\fermatadown " : "\\fermataup ", anker);
        break;
    case 12:
        text += "\\DEP";
        break;
    case 13:
        text += "\\PED";
        break;
    case 21:
        mit("\\Shakel ", zeichen);
        break;
    case 22:
        mit("\\Shakesw ", zeichen);
        break;
    case 23:
        mit("\\Shakene ", zeichen);
        break;
    case 24:
        mit("\\Shakenw ", zeichen);
        break;
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30: {
        const int hoehe = ornament - 24;
        mit("\\arpeggio ", anker - hoehe);
        text += static_cast<char>('0' + hoehe);
        break;
    }
    case 31:
        mit("\\Mordent ", zeichen);
        break;
    case 32:
        akzent("pzst ");
        break;
    case 33:
        mit("\\flageolett ", halsAuf ? anker - 5 : anker);
        break;
    case 34:
        mit("\\zcharnote ", halsAuf ? anker + 9 : anker + 2);
        text += "{\\upbow}";
        break;
    case 35:
        mit("\\zcharnote ", halsAuf ? anker + 9 : anker + 2);
        text += "{\\downbow}";
        break;
    default:
        break;
    }
}

namespace {

float Viertel(const NOTE& note) {
    if (note.abstandNenner() == 0) return 0.0f;
    return 4.0f * static_cast<float>(note.abstandZaehler()) /
           static_cast<float>(note.abstandNenner());
}

// Length in quarter notes that a hairpin beginning at `index` covers: as long as the first
// note lasts, and on to the last note of the run that carries the same mark. Bar lines, lyrics
// and the like carry no mark of their own and do not end the run.
int GabelLaenge(const SLOT& slot, uint32_t index) {
    const uint8_t dynamik = slot.noten[index].dynamik();
    float zeit = 0.0f, bisLetzte = 0.0f;
    std::optional<float> erste;
    for (uint32_t i = index + 1; i < slot.anzahl; ++i) {
        const NOTE& n = slot.noten[i];
        zeit += Viertel(n);
        if (!n.IstNoteOderPause()) continue;
        if (!erste) erste = zeit;
        if (n.dynamik() != dynamik) break;
        bisLetzte = zeit;
    }
    const float laenge = erste.value_or(zeit) + bisLetzte;
    return static_cast<int>(std::min(laenge, 1.0e6f));
}

struct LAUF {
    uint32_t letzte = 0; // last note of the run
    uint32_t danach = 0; // the note or rest after it; 0 when the voice ends with the run
};

// The run of notes carrying the mark `dynamik` from `index` on. Chord members (a note at no
// distance from the note before it, lyrics between them aside) belong to their chord's first
// note.
LAUF GabelLauf(const SLOT& slot, uint32_t index, uint8_t dynamik) {
    LAUF lauf{index, 0};
    bool nachNote = true;
    for (uint32_t i = index + 1; i < slot.anzahl; ++i) {
        const NOTE& n = slot.noten[i];
        if (n.typ() == TYP_LIEDTEXT) continue;
        const bool akkordTeil = nachNote && n.abstandZaehler() == 0;
        nachNote = n.IstNoteOderPause();
        if (!nachNote || akkordTeil) continue;
        if (n.dynamik() != dynamik) {
            lauf.danach = i;
            break;
        }
        lauf.letzte = i;
    }
    return lauf;
}

} // namespace

void DynamikRegel(SLOT& slot, uint32_t index, uint8_t dynamik, int anker,
                  const std::string& dynamikSchrift, std::string& text) {
    static const char* const zeichen[] = {"{\\ppp}", "{\\pp}", "{\\p}", "{\\mp}", nullptr,  nullptr,
                                          nullptr,   "{\\mf}", "{\\f}", "{\\ff}", "{\\fff}"};
    const int mitte = MittelLinie(slot.schluessel);
    const int position = std::max(0, std::min(mitte - 10, anker - 5));
    const bool gabel = dynamik == 4 || dynamik == 6;
    if (dynamik < std::size(zeichen) && zeichen[dynamik]) {
        text += "\\zcharnote " + TonhoeheText(position) + zeichen[dynamik];
    } else if (gabel && slot.letzteDynamik != dynamik) {
        const bool cresc = dynamik == 6;
        text += "\\zcharnote " + TonhoeheText(position);
        const int viertel = GabelLaenge(slot, index);
        const LAUF lauf = GabelLauf(slot, index, dynamik);
        if (viertel <= 4 && lauf.danach != 0) {
            // drawn by the TeX macros from here to the note after the run, so that it ends
            // with its last note however the line is spaced
            text += "{\\mvgabel}";
            slot.gabelEnde = "\\zcharnote " + TonhoeheText(position) +
                             (cresc ? "{\\mvcrescende}" : "{\\mvdecrescende}");
            slot.gabelEndeBei = lauf.danach;
            slot.gabelLetzte = lauf.letzte;
        } else if (viertel <= 4) {
            text += cresc ? "{\\crescendo{" : "{\\decrescendo{";
            text += std::to_string(4 * std::max(viertel, 1)) + "\\elemskip}}";
        } else {
            text += "{" + dynamikSchrift + (cresc ? " cres.}" : " decres.}");
        }
    }
    slot.letzteDynamik = dynamik;
}

namespace {

// End of the moment that begins at `anfang`, or nothing when one of its entries is neither a
// note or rest of value `laenge` nor a lyric reference.
std::optional<uint32_t> TriolenMoment(const SLOT& slot, uint32_t anfang, uint8_t laenge) {
    uint32_t i = anfang;
    do {
        const NOTE& n = slot.noten[i];
        if (n.typ() != TYP_LIEDTEXT && !(n.IstNoteOderPause() && n.laenge() == laenge))
            return std::nullopt;
        ++i;
    } while (i < slot.anzahl && slot.noten[i].Abstand384() == 0);
    return i;
}

} // namespace

void TriolenRegel(const SLOT& slot, uint32_t index, int hauptPosition, bool halsAuf,
                  std::string& text) {
    const uint8_t laenge = slot.noten[index].laenge();
    if (laenge == 0 || laenge % 3 != 0) return;
    auto zweiter = TriolenMoment(slot, index, laenge);
    if (!zweiter || *zweiter >= slot.anzahl) return;
    auto dritter = TriolenMoment(slot, *zweiter, laenge);
    if (!dritter || *dritter >= slot.anzahl) return;
    auto vierter = TriolenMoment(slot, *dritter, laenge);
    if (!vierter) return;
    uint32_t k = *vierter;
    while (k < slot.anzahl && slot.noten[k].typ() == TYP_LIEDTEXT) ++k;
    const bool lauf =
        k < slot.anzahl && slot.noten[k].IstNoteOderPause() && slot.noten[k].laenge() == laenge;
    if ((lauf ? slot.gleicheLaengen[k] : 0) % 3 != 0) return;
    const int abstand = 11 + laenge / 24;
    text +=
        "\\triolet  " + TonhoeheText(halsAuf ? hauptPosition + abstand : hauptPosition - abstand);
}

std::vector<uint32_t> ZaehleGleicheLaengen(const NOTE* noten, uint32_t anzahl) {
    std::vector<uint32_t> lauf(anzahl + 1, 0);
    uint32_t naechste = anzahl; // next entry that is no lyric reference
    for (uint32_t i = anzahl; i-- > 0;) {
        const NOTE& n = noten[i];
        if (n.typ() == TYP_LIEDTEXT) {
            lauf[i] = lauf[i + 1];
            continue;
        }
        if (n.IstNoteOderPause()) {
            const bool gleich = naechste < anzahl && noten[naechste].IstNoteOderPause() &&
                                noten[naechste].laenge() == n.laenge();
            lauf[i] = 1 + (gleich ? lauf[naechste] : 0);
        }
        naechste = i;
    }
    return lauf;
}
