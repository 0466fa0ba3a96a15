#include "typeset/erzeugen_ueberbindung.h"

#include "tools/takt.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace {

struct WERT {
    uint8_t laenge;
    uint8_t punkte;
    int dauer; // in 1/384 of a whole note
};

// Plain and dotted values, longest first.
constexpr WERT werte[] = {{1, 1, 576}, {1, 0, 384}, {2, 1, 288}, {2, 0, 192}, {4, 1, 144},
                          {4, 0, 96},  {8, 1, 72},  {8, 0, 48},  {16, 1, 36}, {16, 0, 24},
                          {32, 1, 18}, {32, 0, 12}, {64, 0, 6}};

// The values that fill `dauer` from `stelle` (time since the bar line) on, each as long as it
// can be while it starts on a multiple of its own length, as musicians keep the beats
// visible: after a quarter in 4/4 a quarter rest and a half rest, not a dotted half. Rests
// take plain values only. Empty when they do not add up to it exactly.
std::vector<WERT> Zerlege(int64_t stelle, int64_t dauer, bool punktiert = true) {
    std::vector<WERT> teile;
    while (dauer > 0) {
        const auto passt = std::find_if(std::begin(werte), std::end(werte), [&](const WERT& w) {
            return w.dauer <= dauer && stelle % w.dauer == 0 && (punktiert || w.punkte == 0);
        });
        if (passt == std::end(werte)) return {};
        teile.push_back(*passt);
        stelle += passt->dauer;
        dauer -= passt->dauer;
    }
    return teile;
}

bool IstZweierWert(uint8_t laenge) {
    return laenge != 0 && (laenge & (laenge - 1)) == 0 && laenge <= 64;
}

// One printed entry: its time, where it stands among the entries of that time, its tie marks.
struct EINTRAG {
    int64_t zeit;
    uint32_t nach;  // the original entry it follows (itself for an original one)
    uint32_t reihe; // 0 for an original entry, counting up for the pieces behind it
    NOTE note;
    uint8_t marke = 0;
};

// A chord (or a single note or rest) with the lyric references that sound with it.
struct BLOCK {
    uint32_t anfang, ende;
};

BLOCK BlockAb(const NOTE* noten, uint32_t anzahl, uint32_t i) {
    uint32_t k = i + 1;
    while (k < anzahl && noten[k].Abstand384() == 0 &&
           (noten[k].IstNoteOderPause() || noten[k].typ() == TYP_LIEDTEXT))
        ++k;
    return {i, k};
}

// The times of the pieces of the block starting at `block.anfang`: its onset, the bar lines
// it sounds across, its end. Fewer than three when it stays within its bar or cannot be split.
std::vector<int64_t> Grenzen(const NOTE* noten, uint32_t anzahl, const std::vector<int64_t>& zeit,
                             BLOCK block, uint32_t& weiter) {
    const NOTE& haupt = noten[block.anfang];
    const int64_t anfang = zeit[block.anfang];
    const int64_t ende = anfang + haupt.Dauer384();
    std::vector<int64_t> grenzen{anfang};
    uint32_t j = block.ende;
    for (; j < anzahl && !noten[j].IstNoteOderPause() && zeit[j] < ende; ++j)
        if (noten[j].typ() == TYP_TAKTSTRICH && noten[j].taktstrich() <= 6 &&
            zeit[j] > grenzen.back())
            grenzen.push_back(zeit[j]);
    weiter = j;
    const bool ueberlappt = j < anzahl && noten[j].IstNoteOderPause() && zeit[j] < ende;
    if (grenzen.size() == 1 || ueberlappt || !IstZweierWert(haupt.laenge())) return {};
    grenzen.push_back(ende);
    return grenzen;
}

// The values of every piece in the order they are printed; empty when one has none. The
// first piece starts `stelle` after its bar line, the others at one.
std::vector<std::vector<WERT>> Stuecke(const std::vector<int64_t>& grenzen, int64_t stelle) {
    std::vector<std::vector<WERT>> stuecke;
    for (std::size_t s = 0; s + 1 < grenzen.size(); ++s) {
        std::vector<WERT> teile = Zerlege(s == 0 ? stelle : 0, grenzen[s + 1] - grenzen[s]);
        if (teile.empty()) return {};
        stuecke.push_back(std::move(teile));
    }
    return stuecke;
}

NOTE MitWert(NOTE note, const WERT& wert) {
    note.laenge(wert.laenge);
    note.punktierung(wert.punkte);
    return note;
}

// Writes the pieces of a block whose values are known: the block itself takes the first
// value, each further piece repeats its notes or rests behind every entry of its time.
void SchreibeStuecke(const NOTE* noten, const std::vector<int64_t>& zeit, BLOCK block,
                     uint32_t weiter, const std::vector<int64_t>& grenzen,
                     const std::vector<std::vector<WERT>>& stuecke, std::vector<EINTRAG>& aus) {
    const bool bogenEnde = noten[block.anfang].bindung() == 2;
    std::size_t gesamt = 0;
    for (const auto& teile : stuecke) gesamt += teile.size();
    std::size_t nummer = 0;
    uint32_t reihe = 0;
    for (std::size_t s = 0; s < stuecke.size(); ++s) {
        int64_t t = grenzen[s];
        for (const WERT& wert : stuecke[s]) {
            const bool letztes = ++nummer == gesamt;
            for (uint32_t i = block.anfang; i < block.ende; ++i) {
                const NOTE& n = noten[i];
                if (nummer == 1) {
                    NOTE erste = n.IstNoteOderPause() ? MitWert(n, wert) : n;
                    if (n.IstNoteOderPause() && bogenEnde && !letztes) erste.bindung(1);
                    aus.push_back({zeit[i], i, 0, erste,
                                   n.IstNote() && !letztes ? bindungZumNaechsten : uint8_t{0}});
                    continue;
                }
                if (!n.IstNoteOderPause()) continue;
                NOTE stueck = MitWert(n, wert);
                stueck.ornament(0);
                stueck.dynamik(DYNAMIK_KEINE);
                stueck.vMarke(0);
                stueck.bindung(letztes && bogenEnde ? 2 : BINDUNG_KEINE);
                uint8_t bindung = 0;
                if (n.IstNote()) bindung = bindungVomVorigen | (letztes ? 0 : bindungZumNaechsten);
                aus.push_back({t, weiter - 1, ++reihe, stueck, bindung});
            }
            t += wert.dauer;
        }
    }
}

// The distance of an entry as the fields hold it; false when they cannot.
bool SetzeAbstand(NOTE& note, int64_t abstand) {
    if (abstand == note.Abstand384()) return true;
    const int64_t teiler = std::gcd(abstand, int64_t{384});
    const int64_t zaehler = abstand / teiler, nenner = 384 / teiler;
    if (abstand < 0 || zaehler > 511) return false;
    note.abstandZaehler(static_cast<uint16_t>(zaehler));
    note.abstandNenner(static_cast<uint16_t>(nenner));
    return true;
}

// At one moment the bar line comes first, then clef, key and meter changes, then the notes:
// a change entered after a note of its moment still opens that note's bar.
int Rang(const NOTE& eintrag) {
    switch (eintrag.typ()) {
    case TYP_TAKTSTRICH:
        return 0;
    case TYP_SCHLUESSEL:
    case TYP_VORZEICHEN:
    case TYP_TAKT:
        return 1;
    default:
        return 2;
    }
}

int64_t TaktLaenge(const NOTE& takt) {
    if (takt.IstTaktCOderAllaBreve() || takt.taktNenner() == 0) return 384;
    return int64_t{384} * takt.taktZaehler() / takt.taktNenner();
}

// Where a voice is silent: rests from where its last note ends up to the next bar line or
// note. A whole bar of silence takes one whole rest, centred in the bar.
struct STILLE {
    int64_t klingtBis = 0;  // the end of the last note or rest
    int64_t taktAnfang = 0; // the last bar line
    int64_t taktLaenge = 384;

    bool Fuelle(int64_t bis, bool taktende, uint32_t nach, std::vector<EINTRAG>& aus) {
        const int64_t dauer = bis - klingtBis;
        if (dauer <= 0) return false;
        const bool ganzerTakt =
            taktende && klingtBis == taktAnfang && (klingtBis > 0 || dauer == taktLaenge);
        const std::vector<WERT> teile = ganzerTakt ? std::vector<WERT>{{1, 0, 384}}
                                                   : Zerlege(klingtBis - taktAnfang, dauer, false);
        int64_t t = klingtBis;
        uint32_t reihe = 0;
        for (const WERT& wert : teile) {
            aus.push_back({t, nach, ++reihe, MitWert(NeuePause(wert.laenge), wert),
                           ganzerTakt ? ganzeTaktpause : uint8_t{0}});
            t += wert.dauer;
        }
        return !teile.empty();
    }

    // A voice that ends early rests bar by bar to the end of the piece, its bar lines computed
    // from its meter; the piece's own closing line comes from the voices still going.
    bool BisZumEnde(int64_t satzEnde, uint32_t nach, std::vector<EINTRAG>& aus) {
        bool gefuellt = false;
        uint32_t reihe = 0;
        while (klingtBis < satzEnde && taktAnfang + taktLaenge > klingtBis) {
            const int64_t strich = taktAnfang + taktLaenge;
            const int64_t bis = std::min(strich, satzEnde);
            gefuellt |= Fuelle(bis, bis == strich, nach, aus);
            if (bis < strich) break;
            if (strich < satzEnde)
                aus.push_back({strich, nach, ++reihe, NeuerTaktstrich(taktstrichBerechnet)});
            klingtBis = taktAnfang = strich;
        }
        return gefuellt;
    }
};

} // namespace

int64_t KlingEnde(const NOTE* noten, uint32_t anzahl) {
    int64_t zeit = 0, ende = 0;
    for (uint32_t i = 0; i < anzahl; ++i) {
        zeit += noten[i].Abstand384();
        ende = std::max(ende, zeit + (noten[i].IstNoteOderPause() ? noten[i].Dauer384() : 0));
    }
    return ende;
}

std::optional<GETEILTE_NOTEN> TeileAmTakt(const NOTE* noten, uint32_t anzahl, int64_t satzEnde) {
    std::vector<int64_t> zeit(anzahl);
    int64_t jetzt = 0;
    for (uint32_t i = 0; i < anzahl; ++i) zeit[i] = jetzt += noten[i].Abstand384();

    std::vector<EINTRAG> aus;
    aus.reserve(anzahl);
    bool geteilt = false;
    STILLE stille;
    for (uint32_t i = 0; i < anzahl;) {
        const NOTE& eintrag = noten[i];
        geteilt |= i > 0 && eintrag.Abstand384() == 0 && Rang(eintrag) < Rang(noten[i - 1]);
        if (!eintrag.IstNoteOderPause()) {
            if (eintrag.typ() == TYP_TAKTSTRICH && eintrag.taktstrich() <= 6 &&
                zeit[i] >= stille.klingtBis) {
                geteilt |= i > 0 && stille.Fuelle(zeit[i], true, i - 1, aus);
                stille.klingtBis = stille.taktAnfang = zeit[i];
            }
            if (eintrag.typ() == TYP_TAKT) stille.taktLaenge = TaktLaenge(eintrag);
            aus.push_back({zeit[i], i, 0, eintrag});
            ++i;
            continue;
        }
        if (i > 0) geteilt |= stille.Fuelle(zeit[i], false, i - 1, aus);
        stille.klingtBis = std::max(stille.klingtBis, zeit[i] + eintrag.Dauer384());
        const BLOCK block = BlockAb(noten, anzahl, i);
        uint32_t weiter = block.ende;
        const std::vector<int64_t> grenzen = Grenzen(noten, anzahl, zeit, block, weiter);
        const auto stuecke = grenzen.empty() ? std::vector<std::vector<WERT>>{}
                                             : Stuecke(grenzen, zeit[i] - stille.taktAnfang);
        if (stuecke.empty()) {
            for (uint32_t k = block.anfang; k < block.ende; ++k)
                aus.push_back({zeit[k], k, 0, noten[k]});
        } else {
            SchreibeStuecke(noten, zeit, block, weiter, grenzen, stuecke, aus);
            geteilt = true;
        }
        i = block.ende;
    }
    geteilt |= stille.BisZumEnde(satzEnde, anzahl, aus);
    if (!geteilt) return std::nullopt;

    std::stable_sort(aus.begin(), aus.end(), [](const EINTRAG& a, const EINTRAG& b) {
        if (a.zeit != b.zeit) return a.zeit < b.zeit;
        if (Rang(a.note) != Rang(b.note)) return Rang(a.note) < Rang(b.note);
        return a.nach != b.nach ? a.nach < b.nach : a.reihe < b.reihe;
    });
    GETEILTE_NOTEN ergebnis;
    ergebnis.noten.reserve(aus.size());
    ergebnis.marken.reserve(aus.size());
    int64_t vorher = 0;
    for (EINTRAG& eintrag : aus) {
        if (!SetzeAbstand(eintrag.note, eintrag.zeit - vorher)) return std::nullopt;
        vorher = eintrag.zeit;
        ergebnis.noten.push_back(eintrag.note);
        ergebnis.marken.push_back(eintrag.marke);
    }
    return ergebnis;
}
