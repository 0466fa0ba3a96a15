#include "midi/schlagverfolgung.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double rahmen = 0.01;                       // seconds a frame of the onset signal
constexpr double langsamstes = 50, schnellstes = 180; // beats a minute a musician writes
constexpr double mittleresTempo = 100;                // where the preference for a level peaks
constexpr double straffheit = 100;                    // how hard a beat resists a changing period
constexpr std::size_t wenigsteAnschlaege = 12;
constexpr double laengstesStueck = 3 * 3600; // seconds

double Gewicht(const ANSCHLAG& a) {
    return a.staerke / 127.0 + 3 * std::min(a.dauer, 1.0) + (a.taste < 55 ? 0.5 : 0.0);
}

// Onsets weighted and spread over a few frames, so that notes of a chord or a beat played a
// little unevenly still add up at one place.
std::vector<double> Einsatzsignal(const std::vector<ANSCHLAG>& anschlaege, std::size_t n) {
    std::vector<double> roh(n);
    for (const ANSCHLAG& a : anschlaege) {
        const auto i = static_cast<std::size_t>(std::max(0L, std::lround(a.zeit / rahmen)));
        if (i < n) roh[i] += Gewicht(a);
    }
    constexpr int breite = 3;
    std::vector<double> o(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (roh[i] == 0) continue;
        for (int d = -breite; d <= breite; ++d) {
            const auto j = static_cast<std::ptrdiff_t>(i) + d;
            if (j >= 0 && j < static_cast<std::ptrdiff_t>(n))
                o[std::size_t(j)] += roh[i] * (breite + 1 - std::abs(d));
        }
    }
    return o;
}

// The onsets in units of their spread, so that the steadiness of the beat weighs the same
// against them in loud and soft, dense and sparse music.
std::vector<double> Genormt(std::vector<double> o) {
    double summe = 0, quadrate = 0;
    for (double x : o) summe += x, quadrate += x * x;
    const double mittel = summe / double(o.size());
    const double streuung =
        std::sqrt(std::max(quadrate / double(o.size()) - mittel * mittel, 1e-12));
    for (double& x : o) x /= streuung;
    return o;
}

std::vector<double> Autokorrelation(const std::vector<double>& o, std::size_t laengste) {
    const double mittel = std::accumulate(o.begin(), o.end(), 0.0) / double(o.size());
    std::vector<double> z(o.size());
    for (std::size_t i = 0; i < o.size(); ++i) z[i] = o[i] - mittel;
    std::vector<double> ak(laengste + 1);
    for (std::size_t l = 1; l <= laengste && l < z.size(); ++l) {
        double s = 0;
        for (std::size_t i = 0; i + l < z.size(); ++i) s += z[i] * z[i + l];
        ak[l] = s / double(z.size() - l);
    }
    return ak;
}

// The beat period in frames: the lag where the onsets repeat best, together with their bar-level
// repetition at twice the lag, weighted towards a moderate tempo so that the level a musician
// counts wins over its halves and doubles.
double Periode(const std::vector<double>& o) {
    const auto kuerzeste = static_cast<std::size_t>(60 / schnellstes / rahmen);
    const auto laengste = static_cast<std::size_t>(std::ceil(60 / langsamstes / rahmen));
    const std::vector<double> ak = Autokorrelation(o, 2 * laengste + 2);
    const auto wert = [&](std::size_t l) { return l < ak.size() ? ak[l] : 0.0; };
    double beste = -1e300;
    std::size_t p = 0;
    for (std::size_t l = kuerzeste; l <= laengste; ++l) {
        const double oktaven = std::log2(60 / (double(l) * rahmen) / mittleresTempo);
        const double vorliebe = std::exp(-0.5 * oktaven * oktaven);
        const double s = (wert(l) + 0.5 * wert(2 * l)) * vorliebe;
        if (s > beste) beste = s, p = l;
    }
    if (p == 0 || wert(p) <= 0) return 0;
    // the peak between frames, for a period that does not drift away over a long piece
    const double a = wert(p - 1), b = wert(p), c = wert(p + 1);
    const double nenner = a - 2 * b + c;
    return double(p) + (nenner < 0 ? 0.5 * (a - c) / nenner : 0.0);
}

// The usual distance of one note to the next, chords as one: the music's running notes.
double Laufnoten(const std::vector<ANSCHLAG>& anschlaege) {
    std::vector<int> haeufigkeit(100);
    double vorige = -1;
    for (const ANSCHLAG& a : anschlaege) {
        const double abstand = a.zeit - vorige;
        if (abstand < 0.05) continue; // a chord struck unevenly
        if (vorige >= 0 && abstand < 1) ++haeufigkeit[std::size_t(abstand / rahmen)];
        vorige = a.zeit;
    }
    const auto it = std::max_element(haeufigkeit.begin(), haeufigkeit.end());
    return (double(it - haeufigkeit.begin()) + 0.5) * rahmen;
}

// Running notes faster than about four a second are written as sixteenths, four to a beat,
// rather than as eighths of a beat twice as fast.
double Notierte(double periode, const std::vector<ANSCHLAG>& anschlaege) {
    const double lauf = Laufnoten(anschlaege);
    const bool achtel = std::abs(periode * rahmen / lauf - 2) < 0.25;
    if (achtel && lauf < 0.25 && 2 * periode * rahmen <= 60 / langsamstes) return 2 * periode;
    return periode;
}

// Beats by dynamic programming: every frame's best chain of beats ending there, each step
// rewarded by the onsets it lands on and penalised by how far it strays from the local period.
std::vector<std::size_t> Schlagkette(const std::vector<double>& o,
                                     const std::vector<double>& periode) {
    const std::size_t n = o.size();
    std::vector<double> wert(n);
    std::vector<std::ptrdiff_t> vorher(n, -1);
    for (std::size_t t = 0; t < n; ++t) {
        const double p = periode[t];
        const auto von = static_cast<std::ptrdiff_t>(t) - std::lround(2 * p);
        const auto bis = static_cast<std::ptrdiff_t>(t) - std::lround(p / 2);
        double beste = 0;
        for (std::ptrdiff_t tau = std::max<std::ptrdiff_t>(von, 0); tau <= bis; ++tau) {
            const double abw = std::log(double(std::ptrdiff_t(t) - tau) / p);
            const double w = wert[std::size_t(tau)] - straffheit * abw * abw;
            if (w > beste) beste = w, vorher[t] = tau;
        }
        wert[t] = o[t] + beste;
    }
    const auto letzte = static_cast<std::size_t>(std::lround(periode.back()));
    std::size_t ende = n - 1;
    for (std::size_t t = n - std::min(n, letzte); t < n; ++t)
        if (wert[t] > wert[ende]) ende = t;
    std::vector<std::size_t> kette;
    for (std::ptrdiff_t t = std::ptrdiff_t(ende); t >= 0; t = vorher[std::size_t(t)])
        kette.push_back(std::size_t(t));
    std::reverse(kette.begin(), kette.end());
    return kette;
}

// The period around every frame from the beats found: the median of the nearby beats'
// distances, so a second pass follows a tempo that drifts.
std::vector<double> OertlichePeriode(const std::vector<std::size_t>& kette, std::size_t n,
                                     double global) {
    std::vector<double> periode(n, global);
    if (kette.size() < 3) return periode;
    constexpr std::size_t umkreis = 2;
    for (std::size_t k = 0; k + 1 < kette.size(); ++k) {
        std::vector<double> abstaende;
        for (std::size_t j = k > umkreis ? k - umkreis : 0;
             j + 1 < kette.size() && j <= k + umkreis; ++j)
            abstaende.push_back(double(kette[j + 1] - kette[j]));
        std::nth_element(abstaende.begin(), abstaende.begin() + long(abstaende.size() / 2),
                         abstaende.end());
        const double p = std::clamp(abstaende[abstaende.size() / 2], global / 1.5, global * 1.5);
        const std::size_t bis = k + 2 == kette.size() ? n : kette[k + 1];
        for (std::size_t t = k == 0 ? 0 : kette[k]; t < bis; ++t) periode[t] = p;
    }
    return periode;
}

// A beat lies where the player struck, not on the frame grid: the nearest onset close by.
double AufAnschlag(double schlag, double abstand, const std::vector<ANSCHLAG>& anschlaege) {
    const double fenster = std::min(0.07, abstand / 8);
    auto it = std::lower_bound(anschlaege.begin(), anschlaege.end(), schlag - fenster,
                               [](const ANSCHLAG& a, double t) { return a.zeit < t; });
    double beste = schlag;
    for (; it != anschlaege.end() && it->zeit <= schlag + fenster; ++it)
        if (beste == schlag || std::abs(it->zeit - schlag) < std::abs(beste - schlag))
            beste = it->zeit;
    return beste;
}

// Beats before the first and after the last note, at the neighbouring beats' distance, so that
// every note lies between two beats.
void Verlaengere(std::vector<double>& s, double anfang, double ende) {
    while (s.size() >= 2 && s.front() > anfang + 0.25 * (s[1] - s[0]))
        s.insert(s.begin(), 2 * s[0] - s[1]);
    while (s.size() >= 2 && s.back() < ende) s.push_back(2 * s.back() - s[s.size() - 2]);
}

// Where each note falls in its beat, 0 … 1.
template <typename F>
void ProNoteImSchlag(const SCHLAGFOLGE& f, const std::vector<ANSCHLAG>& a, F tue) {
    std::size_t k = 0;
    for (const ANSCHLAG& x : a) {
        while (k + 2 < f.schlaege.size() && f.schlaege[k + 1] <= x.zeit) ++k;
        const double laenge = f.schlaege[k + 1] - f.schlaege[k];
        tue(x, k, (x.zeit - f.schlaege[k]) / laenge, laenge);
    }
}

bool TeiltInDrei(const SCHLAGFOLGE& f, const std::vector<ANSCHLAG>& a) {
    int drei = 0, zwei = 0;
    ProNoteImSchlag(f, a, [&](const ANSCHLAG&, std::size_t, double r, double) {
        const auto nahe = [r](double p) { return std::abs(r - p) < 0.06; };
        drei += nahe(1.0 / 3) || nahe(2.0 / 3);
        zwei += nahe(0.5) || nahe(0.25) || nahe(0.75);
    });
    return drei >= 8 && drei > 2 * zwei;
}

// How strongly each beat is marked as a bar's first: by the loudest note struck on it, and above
// all by a note held long and a low one, which carry the harmony (a run's short notes fall on
// every beat); a chord adds a little. The strongest of its notes counts, not their number, so
// that the after-beat chords of a waltz do not outweigh its bass.
std::vector<double> Akzente(const SCHLAGFOLGE& f, const std::vector<ANSCHLAG>& a) {
    std::vector<double> lautstes(f.schlaege.size()), laengstes(f.schlaege.size()),
        tiefstes(f.schlaege.size()), noten(f.schlaege.size());
    ProNoteImSchlag(f, a, [&](const ANSCHLAG& x, std::size_t k, double r, double laenge) {
        if (r > 0.9) ++k, r -= 1; // struck a little early
        if (std::abs(r) > 0.1 || k >= lautstes.size()) return;
        const double gehalten = std::min(x.dauer / laenge, 4.0);
        const double tief = std::max(0, 72 - x.taste) / 12.0;
        lautstes[k] = std::max(lautstes[k], x.staerke / 127.0);
        laengstes[k] = std::max(laengstes[k], gehalten * gehalten / 4);
        tiefstes[k] = std::max(tiefstes[k], tief * std::min(gehalten, 2.0));
        ++noten[k];
    });
    std::vector<double> akzent(f.schlaege.size());
    for (std::size_t k = 0; k < akzent.size(); ++k)
        akzent[k] = lautstes[k] + laengstes[k] + tiefstes[k] + 0.1 * noten[k];
    return akzent;
}

// How long the piece's last chord is held, in seconds.
double SchlussGehalten(const std::vector<ANSCHLAG>& anschlaege) {
    const double letzter = anschlaege.back().zeit;
    double gehalten = 0;
    for (auto it = anschlaege.rbegin(); it != anschlaege.rend() && letzter - it->zeit < 0.05; ++it)
        gehalten = std::max(gehalten, it->dauer);
    return gehalten;
}

// A piece ends on a bar's first beat: the beat of the last chord, when that chord is held at
// least two beats as a final chord is.
std::optional<std::size_t> Schlussschlag(const SCHLAGFOLGE& f,
                                         const std::vector<ANSCHLAG>& anschlaege) {
    const double letzter = anschlaege.back().zeit;
    const auto naechster =
        std::min_element(f.schlaege.begin(), f.schlaege.end(), [&](double a, double b) {
            return std::abs(a - letzter) < std::abs(b - letzter);
        });
    const std::size_t k = std::size_t(naechster - f.schlaege.begin());
    const double schlag = k + 1 < f.schlaege.size() ? f.schlaege[k + 1] - f.schlaege[k]
                                                    : f.schlaege[k] - f.schlaege[k - 1];
    if (SchlussGehalten(anschlaege) < 2 * schlag || std::abs(*naechster - letzter) > schlag / 4)
        return std::nullopt;
    return k;
}

// A ritardando before the final chord can lead the tracker to a beat too many, so that the
// chord falls between two beats: the beat before it then belongs to the slowing and goes, and
// the chord takes its place.
void SchlussAufDenSchlag(std::vector<double>& s, const std::vector<ANSCHLAG>& anschlaege) {
    const double letzter = anschlaege.back().zeit;
    const auto danach = std::upper_bound(s.begin(), s.end(), letzter);
    if (danach == s.begin() || danach == s.end() || danach - s.begin() < 2) return;
    const double vorher = *std::prev(danach), laenge = *danach - vorher;
    const double lage = (letzter - vorher) / laenge;
    if (SchlussGehalten(anschlaege) < 2 * laenge || lage < 0.25 || lage > 0.75) return;
    *std::prev(danach) = letzter;
    s.erase(danach, s.end());
}

// The beat at half the speed found: every other beat, those that carry the stronger accents,
// the same all through the piece so that the beat never slips by half.
void JederZweite(SCHLAGFOLGE& f, const std::vector<ANSCHLAG>& anschlaege) {
    const std::vector<double> akzent = Akzente(f, anschlaege);
    double gerade = 0, ungerade = 0;
    for (std::size_t k = 0; k < akzent.size(); ++k) (k % 2 ? ungerade : gerade) += akzent[k];
    std::vector<double> haelfte;
    for (std::size_t k = ungerade > gerade ? 1 : 0; k < f.schlaege.size(); k += 2)
        haelfte.push_back(f.schlaege[k]);
    f.schlaege = std::move(haelfte);
}

struct TAKTLAGE {
    int zaehler, erster;
    double deutlichkeit; // how far the bars' first beats stand out from the others
};

// The bar's first beat where the accents stand out most, or where the final chord puts it.
TAKTLAGE BesteLage(const std::vector<double>& akzent, int zaehler,
                   std::optional<std::size_t> schluss) {
    TAKTLAGE beste{zaehler, 0, -1e300};
    const double alle = std::accumulate(akzent.begin(), akzent.end(), 0.0) + 1e-9;
    for (int erster = 0; erster < zaehler; ++erster) {
        if (schluss && *schluss % std::size_t(zaehler) != std::size_t(erster)) continue;
        double auf = 0;
        int n = 0;
        for (std::size_t k = std::size_t(erster); k < akzent.size(); k += std::size_t(zaehler))
            auf += akzent[k], ++n;
        if (n == 0 || akzent.size() <= std::size_t(n)) continue;
        const double andere = (alle - auf) / double(akzent.size() - std::size_t(n));
        const double d = (auf / n - andere) / (alle / double(akzent.size()));
        if (d > beste.deutlichkeit) beste = {zaehler, erster, d};
    }
    return beste;
}

} // namespace

std::optional<SCHLAGFOLGE> FindeSchlaege(const std::vector<ANSCHLAG>& anschlaege, int zaehler) {
    if (anschlaege.size() < wenigsteAnschlaege) return std::nullopt;
    double ende = 0;
    for (const ANSCHLAG& a : anschlaege) ende = std::max(ende, a.zeit + a.dauer);
    if (ende > laengstesStueck) return std::nullopt; // a damaged time, no music: no frames for it
    const auto n = static_cast<std::size_t>(ende / rahmen) + 2;
    const std::vector<double> o = Genormt(Einsatzsignal(anschlaege, n));
    const double gefunden = Periode(o);
    if (gefunden <= 0) return std::nullopt;
    std::vector<std::size_t> kette = Schlagkette(o, std::vector<double>(n, gefunden));
    kette = Schlagkette(o, OertlichePeriode(kette, n, gefunden));
    if (kette.size() < 4) return std::nullopt;

    SCHLAGFOLGE f;
    for (std::size_t k = 0; k < kette.size(); ++k) {
        const double abstand =
            double(k + 1 < kette.size() ? kette[k + 1] - kette[k] : kette[k] - kette[k - 1]) *
            rahmen;
        f.schlaege.push_back(AufAnschlag(double(kette[k]) * rahmen, abstand, anschlaege));
    }
    // Beats while the last notes ring have nothing struck to show them; the tempo that led
    // to the last notes holds on.
    while (f.schlaege.size() > 2 && f.schlaege.back() > anschlaege.back().zeit + 0.07)
        f.schlaege.pop_back();
    Verlaengere(f.schlaege, anschlaege.front().zeit, ende);
    if (Notierte(gefunden, anschlaege) > gefunden) JederZweite(f, anschlaege);
    SchlussAufDenSchlag(f.schlaege, anschlaege);
    Verlaengere(f.schlaege, anschlaege.front().zeit, ende);
    f.dreiteilig = TeiltInDrei(f, anschlaege);
    const std::vector<double> akzent = Akzente(f, anschlaege);
    const std::optional<std::size_t> schluss = Schlussschlag(f, anschlaege);
    // bars of four beats (of two in 6/8) are the common case; three only when they clearly fit
    // better
    const int ueblich = f.dreiteilig ? 2 : 4;
    TAKTLAGE lage = BesteLage(akzent, zaehler > 0 ? zaehler : ueblich, schluss);
    if (zaehler <= 0) {
        const TAKTLAGE drei = BesteLage(akzent, 3, schluss);
        if (drei.deutlichkeit > 1.02 * lage.deutlichkeit) lage = drei;
    }
    f.zaehler = lage.zaehler;
    f.ersterTaktschlag = lage.erster;
    return f;
}
