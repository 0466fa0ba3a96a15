#include "typeset/erzeugen_note.h"

#include "typeset/erzeugen_schlagzeug.h"
#include "typeset/erzeugen_text.h"
#include "typeset/erzeugen_tonhoehe.h"
#include "typeset/erzeugen_ueberbindung.h"
#include "typeset/erzeugen_zeichen.h"

#include <algorithm>
#include <vector>

namespace {

struct AKKORDTON {
    const NOTE* note;
    int position;
};

// The notes sounding together from the read position on. Members off the staff are left out
// of `toene` but still belong to the chord's entries.
struct AKKORD {
    uint32_t eintraege = 0;
    // In the order heads are written: from the end of the stem (the highest note of an upward
    // stem, the lowest of a downward one) towards its root.
    std::vector<AKKORDTON> toene;
    std::vector<bool> versetzt; // head on the far side of the stem, beside its second
    std::size_t haupt = 0;      // the stemmed note
    bool halsAuf = false;
    bool imBalken = false;

    const AKKORDTON& Haupt() const { return toene[haupt]; }
    // Marks sit below an upward chord and above a downward one.
    int Anker() const {
        auto [tief, hoch] = std::minmax(toene.front().position, toene.back().position);
        return halsAuf ? tief : hoch;
    }
};

// Lyric references that sound with the entry at the read position; returns how many.
uint32_t HaengeBegleitendeTexteAn(const SATZ_ZUSTAND& satz, const SLOT& slot, GRUPPE& gruppe) {
    uint32_t anzahl = 0;
    for (uint32_t i = slot.position + 1; i < slot.anzahl && slot.noten[i].Abstand384() == 0; ++i)
        if (slot.noten[i].typ() == TYP_LIEDTEXT) {
            HaengeLiedtextAn(satz.woerter, slot.noten[i], slot.liedZeile, gruppe);
            ++anzahl;
        }
    return anzahl;
}

const char* Punkte(uint8_t punktierung) {
    return punktierung == 1 ? "\\pt" : punktierung == 2 ? "\\ppt" : nullptr;
}

void SchreibeRuhendePause(const SLOT& slot, const NOTE& pause, std::string& text) {
    if (const char* punkte = Punkte(pause.punktierung())) {
        const int mitte = MittelLinie(slot.schluessel);
        text += punkte + TonhoeheText(pause.laenge() <= 2 ? mitte - 1 : mitte + 1);
    }
    switch (pause.laenge()) {
    case 1:
        text += "\\pause";
        break;
    case 2:
    case 3:
        text += "\\hpause";
        break;
    case 4:
    case 6:
        text += "\\qp";
        break;
    case 8:
    case 12:
        text += "\\ds";
        break;
    case 16:
    case 24:
        text += "\\qs";
        break;
    case 32:
    case 48:
        text += "\\hs";
        break;
    case 64:
    case 96:
        text += "\\qqs";
        break;
    default:
        break;
    }
}

// Of two voices on a staff, the upper one's rests stand higher and the lower one's lower, out
// of the way of the other voice's notes.
void SchreibePause(const SLOT& slot, const NOTE& pause, std::string& text) {
    if (slot.pausenHub == 0) return SchreibeRuhendePause(slot, pause, text);
    text += "\\mvpause{" + std::to_string(slot.pausenHub) + "}{";
    SchreibeRuhendePause(slot, pause, text);
    text += "}";
}

} // namespace

void SchreibeTaktpause(const SLOT& slot, int halbe, std::string& text) {
    const std::string pause =
        "\\mvtaktpause{" + std::to_string(halbe / 2) + (halbe % 2 ? ".5" : "") + "}";
    if (slot.pausenHub == 0) {
        text += pause;
        return;
    }
    text += "\\mvpause{" + std::to_string(slot.pausenHub) + "}{" + pause + "}";
}

namespace {

AKKORD SammleAkkord(const SLOT& slot) {
    AKKORD akkord;
    uint32_t i = slot.position;
    do {
        const NOTE& n = slot.noten[i];
        const int position = Position(n, slot.oktavVerschiebung);
        if (position >= 0 && position <= hoechstePosition) akkord.toene.push_back({&n, position});
        ++i;
    } while (i < slot.anzahl && slot.noten[i].Abstand384() == 0 &&
             slot.noten[i].IstNoteOderPause());
    akkord.eintraege = i - slot.position;
    std::stable_sort(
        akkord.toene.begin(), akkord.toene.end(),
        [](const AKKORDTON& a, const AKKORDTON& b) { return a.position < b.position; });
    return akkord;
}

bool HalsAuf(const SLOT& slot, const AKKORD& akkord) {
    if (akkord.imBalken) return slot.balkenRichtung < 0;
    const uint8_t richtung = slot.halsRichtung;
    if (richtung != 0) return richtung == 1;
    int summe = 0;
    for (const AKKORDTON& ton : akkord.toene) summe += ton.position;
    const int mittel = summe / static_cast<int>(akkord.toene.size());
    return mittel < MittelLinie(slot.schluessel);
}

uint8_t Marke(const SLOT& slot) {
    return slot.marken.empty() ? 0 : slot.marken[slot.position];
}

// The pitch of a written note, with its accidental when the staff's bar needs it. A note tied
// over the bar line from the one before takes its accidental from it and sets none for the bar.
std::string TonText(SATZ_ZUSTAND& satz, SLOT& slot, const AKKORDTON& ton) {
    const NOTE& n = *ton.note;
    if (slot.schlagzeug || (Marke(slot) & bindungVomVorigen)) return TonhoeheText(ton.position);
    if (VersetzungZeigen(slot.versetzungen, satz.Tonart(slot).versetzungen, n.typ(),
                         n.versetzung()))
        return TonhoeheText(ton.position, n.versetzung());
    return TonhoeheText(ton.position);
}

char KopfArt(uint8_t laenge) {
    return laenge == 1 ? 'w' : laenge == 2 || laenge == 3 ? 'h' : 'q';
}

// Of two heads a second apart, engravers put the one nearer the stem's root on the usual side
// and the other beside it on the far side of the stem: right of an upward stem, left of a
// downward one, so the upper note of a second always stands to the right. The stemmed note is
// the head nearest the end of the stem that stays on the usual side, so that no head is drawn
// twice.
void OrdneKoepfe(AKKORD& akkord) {
    if (akkord.halsAuf) std::reverse(akkord.toene.begin(), akkord.toene.end());
    const std::size_t anzahl = akkord.toene.size();
    akkord.versetzt.assign(anzahl, false);
    for (std::size_t i = anzahl - 1; i-- > 0;)
        akkord.versetzt[i] =
            std::abs(akkord.toene[i].position - akkord.toene[i + 1].position) <= 1 &&
            !akkord.versetzt[i + 1];
    akkord.haupt = 0;
    while (akkord.versetzt[akkord.haupt]) ++akkord.haupt;
}

// Stemless heads of every chord member.
void SchreibeKoepfe(SATZ_ZUSTAND& satz, SLOT& slot, const AKKORD& akkord, const NOTE& erste,
                    std::string& text) {
    for (std::size_t i = 0; i < akkord.toene.size(); ++i) {
        const AKKORDTON& ton = akkord.toene[i];
        if (const char* punkte = Punkte(erste.punktierung()))
            text += punkte + TonhoeheText(ton.position);
        std::string kopf = akkord.versetzt[i] ? (akkord.halsAuf ? "\\r" : "\\l") : "\\z";
        const KOPF art = Kopf(slot, *ton.note);
        // A drum's own head has no whole form; its open form stands for every long value.
        kopf += art != KOPF::Normal && erste.laenge() == 1 ? 'h' : KopfArt(erste.laenge());
        text += MitKopf(art, kopf + TonText(satz, slot, ton));
    }
}

// The last value of a field that differs from its default, the stemmed note's own first.
template <typename FELD> uint8_t Wirksam(const AKKORD& akkord, uint8_t standard, FELD feld) {
    const uint8_t eigen = feld(*akkord.Haupt().note);
    if (eigen != standard) return eigen;
    uint8_t wert = standard;
    for (const AKKORDTON& ton : akkord.toene)
        if (feld(*ton.note) != standard) wert = feld(*ton.note);
    return wert;
}

void SchreibeZeichen(SATZ_ZUSTAND& satz, SLOT& slot, const AKKORD& akkord, std::string& text) {
    const uint32_t index = slot.position;
    const int anker = akkord.Anker();
    const uint8_t ornament = Wirksam(akkord, 0, [](const NOTE& n) { return n.ornament(); });
    const uint8_t bindung =
        Wirksam(akkord, BINDUNG_KEINE, [](const NOTE& n) { return n.bindung(); });
    const uint8_t dynamik =
        Wirksam(akkord, DYNAMIK_KEINE, [](const NOTE& n) { return n.dynamik(); });
    const bool mitOrnament = slot.noten[index].ornament() != 0;
    OrnamentRegel(ornament, anker, akkord.halsAuf, text);
    BogenRegel(satz.alleSlots, slot, bindung, anker, akkord.halsAuf, mitOrnament, text);
    DynamikRegel(slot, index, dynamik, anker, satz.instrumente[slot.instrument].dynamikSchrift,
                 text);
    TriolenRegel(slot, index, akkord.Haupt().position, akkord.halsAuf, text);
}

// How high the chord reaches: its top note, an upward stem, an ornament over it (the tempo
// mark must clear them all).
void MerkeHoehe(SLOT& slot, const AKKORD& akkord) {
    constexpr int halsLaenge = 7;
    constexpr int zeichenHoehe = 3;
    if (akkord.toene.empty()) return;
    int hoehe = akkord.toene.back().position + (akkord.halsAuf ? halsLaenge : 0);
    if (Wirksam(akkord, 0, [](const NOTE& n) { return n.ornament(); }) != 0)
        hoehe = std::max(hoehe, OrnamentHoehe(akkord.Anker(), akkord.halsAuf) + zeichenHoehe);
    slot.hoehe = std::max(slot.hoehe, hoehe);
}

void MerkeKoepfe(SLOT& slot, const AKKORD& akkord) {
    if (akkord.toene.empty()) return;
    const auto [tief, hoch] = std::minmax_element(
        akkord.toene.begin(), akkord.toene.end(),
        [](const AKKORDTON& x, const AKKORDTON& y) { return x.position < y.position; });
    slot.kopfTief = tief->position;
    slot.kopfHoch = hoch->position;
    slot.kopfImBalken = akkord.imBalken;
}

// The stemmed note's macro; empty for a value that has none.
std::string HalsNote(const SLOT& slot, const AKKORD& akkord, uint8_t laenge) {
    if (akkord.imBalken) return "\\qb" + std::to_string(slot.balkenNummer);
    std::string makro;
    switch (laenge) {
    case 1:
        return Kopf(slot, *akkord.Haupt().note) == KOPF::Normal ? "\\wh" : "\\nh";
    case 2:
    case 3:
        makro = "\\h";
        break;
    case 4:
    case 6:
        makro = "\\q";
        break;
    case 8:
    case 12:
        makro = "\\c";
        break;
    case 16:
    case 24:
        makro = "\\cc";
        break;
    case 32:
    case 48:
        makro = "\\ccc";
        break;
    case 64:
    case 96:
        makro = "\\cccc";
        break;
    default:
        return {};
    }
    return makro + (akkord.halsAuf ? 'u' : 'l');
}

void SchreibeAkkord(SATZ_ZUSTAND& satz, SLOT& slot, AKKORD& akkord, std::string& text) {
    const uint32_t index = slot.position;
    const NOTE& erste = slot.noten[index];
    akkord.imBalken = BalkenRegel(satz.alleSlots, slot, index, text);
    akkord.halsAuf = HalsAuf(slot, akkord);
    for (uint32_t i = index; i < index + akkord.eintraege && slot.balkenZustand > 0; ++i)
        BalkenEnde(slot, i, text);
    OrdneKoepfe(akkord);
    if (akkord.toene.size() > 1) SchreibeKoepfe(satz, slot, akkord, erste, text);
    SchreibeZeichen(satz, slot, akkord, text);
    std::vector<int> positionen;
    for (const AKKORDTON& ton : akkord.toene) positionen.push_back(ton.position);
    BindungRegel(satz.alleSlots, slot, Marke(slot), positionen, akkord.halsAuf, text);
    MerkeHoehe(slot, akkord);
    MerkeKoepfe(slot, akkord);
    const std::string makro = HalsNote(slot, akkord, erste.laenge());
    if (makro.empty()) return;
    if (const char* punkte = Punkte(erste.punktierung()))
        text += punkte + TonhoeheText(akkord.Haupt().position);
    text += MitKopf(Kopf(slot, *akkord.Haupt().note), makro + TonText(satz, slot, akkord.Haupt()));
}

} // namespace

void SchreibeNoteOderPause(SATZ_ZUSTAND& satz, SLOT& slot, GRUPPE& gruppe) {
    const NOTE& note = slot.Aktuell();
    if (!slot.gabelEnde.empty() && slot.position == slot.gabelEndeBei) {
        gruppe.noten += slot.gabelEnde;
        slot.gabelEnde.clear();
    }
    const uint32_t texte = HaengeBegleitendeTexteAn(satz, slot, gruppe);
    if (note.IstPause()) {
        if (Marke(slot) & ganzeTaktpause)
            slot.ganzePause = true;
        else
            SchreibePause(slot, note, gruppe.noten);
        slot.position += texte;
        return;
    }
    const int position = Position(note, slot.oktavVerschiebung);
    if (position < 0 || position > hoechstePosition) {
        slot.position += texte;
        return;
    }
    AKKORD akkord = SammleAkkord(slot);
    SchreibeAkkord(satz, slot, akkord, gruppe.noten);
    slot.position += akkord.eintraege - 1 + texte;
}
