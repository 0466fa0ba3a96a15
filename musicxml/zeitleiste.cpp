/*
 * Lays a voice's entries out on absolute time: BaueStimmzeile adds each entry's distance to a
 * running time, gathers notes and rests that start together into chord groups, hangs lyric
 * syllables on the latest group and files control entries with per-kind indices. Afterwards chord
 * notes longer than the chord's shortest are moved to separate lines. Letzte searches the per-kind
 * indices for the entry in force at a time, and Taktgrenzen derives measure boundaries from a
 * voice's bar lines and meters.
 */
#include "musicxml/zeitleiste.h"

#include <algorithm>

namespace {

constexpr uint8_t punktierterStrich = 9;

int Abstand768(const NOTE& n) {
    // Rounded to the nearest 768th, e.g. a distance of 1/3: (768 + 1) / 3 = 256; a zero
    // denominator means no advance.
    if (n.abstandNenner() == 0) return 0;
    return static_cast<int>((n.abstandZaehler() * ganzeNote + n.abstandNenner() / 2) /
                            n.abstandNenner());
}

// Verse number of a lyric reference's position: below, "Oben (1)", "Oben (2)".
int Strophe(const NOTE& n) {
    switch (n.textPosition()) {
    case 2:
        return 2;
    case 1:
        return 3;
    default:
        return 1;
    }
}

// The first value other than `keiner` among the chord's notes.
void UebernimmZeichen(ZEITGRUPPE& g, const NOTE& n) {
    if (g.bindung == BINDUNG_KEINE) g.bindung = n.bindung();
    if (g.ornament == 0) g.ornament = n.ornament();
    if (g.dynamik == DYNAMIK_KEINE) g.dynamik = n.dynamik();
}

ZEITGRUPPE NeueGruppe(int zeit, const NOTE& n) {
    ZEITGRUPPE g;
    g.zeit = zeit;
    g.wert = {n.laenge(), n.punktierung()};
    g.pause = n.IstPause();
    if (!g.pause) {
        g.noten.push_back(n);
        UebernimmZeichen(g, n);
    }
    return g;
}

void SetzeNote(STIMMZEILE& z, int zeit, const NOTE& n) {
    // An entry of length 0 makes no group.
    if (n.laenge() == 0) return;
    // Something already starts at this time: a rest is dropped, a note joins the chord, or a note
    // replaces the rest while keeping the syllables already hung on it.
    if (!z.gruppen.empty() && z.gruppen.back().zeit == zeit) {
        ZEITGRUPPE& letzte = z.gruppen.back();
        if (n.IstPause()) return;
        if (!letzte.pause) {
            letzte.noten.push_back(n);
            UebernimmZeichen(letzte, n);
            return;
        }
        auto silben = std::move(letzte.silben);
        letzte = NeueGruppe(zeit, n);
        letzte.silben = std::move(silben);
        return;
    }
    z.gruppen.push_back(NeueGruppe(zeit, n));
}

void SetzeWoerter(STIMMZEILE& z, const NOTE& n, const std::vector<std::string>& woerter) {
    // Words before any note or rest have no group and are dropped.
    if (z.gruppen.empty()) return;
    for (int i = 0; i < n.wortAnzahl(); ++i) {
        const std::size_t index = n.erstesWort() + static_cast<std::size_t>(i);
        // Element 0 is the blank; out-of-range indices and entries equal to "{}" are skipped as
        // well.
        if (index == 0 || index >= woerter.size() || woerter[index] == "{}") continue;
        z.gruppen.back().silben.push_back({Strophe(n), woerter[index]});
    }
}

// A note goes to the first line where it joins a group of its time and value or follows the
// last group; a new line when there is none.
void SetzeAndereLaenge(std::vector<std::vector<ZEITGRUPPE>>& linien, int zeit, NOTE n) {
    n.dynamik(DYNAMIK_KEINE); // dynamics and ornaments are the chord's, shown once
    n.ornament(0);
    const NOTENWERT wert{n.laenge(), n.punktierung()};
    for (auto& linie : linien) {
        // Every line starts with one group, so back() is always valid.
        ZEITGRUPPE& letzte = linie.back();
        if (letzte.zeit == zeit && letzte.wert == wert) {
            letzte.noten.push_back(n);
            return;
        }
        // A line whose last group starts at this time with another value cannot take the note, so
        // the next line is tried.
        if (letzte.zeit < zeit) {
            linie.push_back(NeueGruppe(zeit, n));
            return;
        }
    }
    linien.push_back({NeueGruppe(zeit, n)});
}

// The shortest value of a chord stays in it; the others move to lines of their own.
void TrenneAndereLaengen(STIMMZEILE& z) {
    for (ZEITGRUPPE& g : z.gruppen) {
        // Rests and single notes keep their value.
        if (g.pause || g.noten.size() < 2) continue;
        const auto kuerzeste =
            std::min_element(g.noten.begin(), g.noten.end(), [](const NOTE& a, const NOTE& b) {
                return Dauer768({a.laenge(), a.punktierung()}) <
                       Dauer768({b.laenge(), b.punktierung()});
            });
        // min_element takes the first of equally short notes; every note of that value stays.
        g.wert = {kuerzeste->laenge(), kuerzeste->punktierung()};
        std::vector<NOTE> bleiben;
        for (const NOTE& n : g.noten)
            if (NOTENWERT{n.laenge(), n.punktierung()} == g.wert)
                bleiben.push_back(n);
            else
                SetzeAndereLaenge(z.andereLaengen, g.zeit, n);
        g.noten = std::move(bleiben);
    }
}

} // namespace

STIMMZEILE BaueStimmzeile(const std::vector<NOTE>& noten, const std::vector<std::string>& woerter) {
    STIMMZEILE z;
    z.gruppen.reserve(noten.size());
    int zeit = 0;
    for (const NOTE& n : noten) {
        zeit += Abstand768(n);
        if (n.IstNoteOderPause())
            SetzeNote(z, zeit, n);
        else if (n.typ() == TYP_LIEDTEXT)
            SetzeWoerter(z, n, woerter);
        else if (n.typ() >= TYP_SCHLUESSEL && n.typ() <= TYP_TEMPO) {
            // The index is taken before the push, so it is the new entry's; Letzte's upper_bound
            // relies on these lists being in time order.
            z.nachArt[n.typ() - TYP_SCHLUESSEL].push_back(z.steuerungen.size());
            z.steuerungen.push_back({zeit, n});
        }
    }
    // Measured before the split, and again over the moved notes below, since those last longer
    // than their chord.
    for (const ZEITGRUPPE& g : z.gruppen) z.ende = std::max(z.ende, g.zeit + Dauer768(g.wert));
    TrenneAndereLaengen(z);
    for (const auto& linie : z.andereLaengen)
        for (const ZEITGRUPPE& g : linie) z.ende = std::max(z.ende, g.zeit + Dauer768(g.wert));
    return z;
}

const STEUERUNG* Letzte(const STIMMZEILE& z, uint8_t typ, int zeit) {
    if (typ < TYP_SCHLUESSEL || typ > TYP_TEMPO) return nullptr;
    const auto& stellen = z.nachArt[typ - TYP_SCHLUESSEL];
    const auto danach =
        std::upper_bound(stellen.begin(), stellen.end(), zeit, [&z](int t, std::size_t stelle) {
            return t < z.steuerungen[stelle].zeit;
        });
    return danach == stellen.begin() ? nullptr : &z.steuerungen[*std::prev(danach)];
}

int TaktLaenge(const NOTE& takt) {
    // A meter without numerator or denominator counts as a whole note.
    if (takt.IstTaktCOderAllaBreve() || takt.taktZaehler() == 0 || takt.taktNenner() == 0)
        return ganzeNote;
    // 3/4 gives 3 * 768 / 4 = 576; the minimum of 1 keeps a tiny meter from a zero-length measure,
    // which would never advance the loop in Taktgrenzen.
    return std::max(1, takt.taktZaehler() * ganzeNote / takt.taktNenner());
}

std::vector<int> Taktgrenzen(const STIMMZEILE& referenz, int ende) {
    std::vector<int> striche;
    // A whole note applies from time 0 until the first meter entry.
    std::vector<std::pair<int, int>> laengen{{0, ganzeNote}};
    for (const STEUERUNG& s : referenz.steuerungen) {
        if (s.eintrag.typ() == TYP_TAKTSTRICH && s.eintrag.taktstrich() != punktierterStrich)
            striche.push_back(s.zeit);
        if (s.eintrag.typ() == TYP_TAKT) laengen.push_back({s.zeit, TaktLaenge(s.eintrag)});
    }
    auto laengeBei = [&](int zeit) {
        int l = ganzeNote;
        for (const auto& [ab, laenge] : laengen)
            if (ab <= zeit) l = laenge;
        return l;
    };
    std::vector<int> grenzen{0};
    std::size_t strich = 0;
    // Bar lines beyond `ende` still make measures until all are used.
    while (grenzen.back() < ende || (strich < striche.size() && striche[strich] > grenzen.back())) {
        const int anfang = grenzen.back();
        while (strich < striche.size() && striche[strich] <= anfang) ++strich;
        int naechste = anfang + laengeBei(anfang);
        // A bar line before the full measure ends it early: in 4/4 with a bar line at 192, the
        // boundaries are 0, 192, 960.
        if (strich < striche.size()) naechste = std::min(naechste, striche[strich]);
        grenzen.push_back(naechste);
    }
    // A voice that ends at 0 still gets one measure.
    if (grenzen.size() == 1) grenzen.push_back(laengeBei(0));
    return grenzen;
}
