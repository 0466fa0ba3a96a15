/*
 * Decides whether a MIDI file was played freely and, if so, builds the map from its ticks to the
 * beat a listener hears. ZeitkarteFuer first samples onsets with MeistAufDemRaster and returns an
 * inactive map for a file mostly on its grid. Otherwise SammleNoten gathers the notes and the
 * tempo and meter events, UHR turns their ticks into seconds for FindeSchlaege, and the beats it
 * returns go back into file ticks. FolgtDemDateitakt turns away beats that keep to the file's own
 * eighths, Tempomarken derives the tempo marks from the bar lengths, and Abbilde later
 * interpolates any tick between the stored beats.
 */
#include "midi/midiimport_zeitkarte.h"

#include "midi/midiimport_spur.h"
#include "midi/schlagverfolgung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace {

// Onsets looked at to tell a file on its grid: enough to judge, few enough to cost nothing.
constexpr std::size_t probe = 2000;
// Share of counted onsets that must pass AufDemRaster for the file to keep its ticks.
constexpr double aufRasterAnteil = 0.7;

// Whether `ticks` lies near a sixteenth or an eighth triplet, within a 24th of a quarter: what
// a sequencer's quantised or slightly humanised notes keep, and a free player's mostly miss.
bool AufDemRaster(int64_t ticks, int64_t q) {
    for (const int64_t teile : {4, 3}) {
        // the nearest point n·q/teile, measured in ticks times teile·24
        const int64_t n = (2 * ticks * teile + q) / (2 * q);
        // The test is |ticks − n·q/teile| ≤ q/24 scaled to integers; e.g. q = 480, ticks = 125: n
        // = 1480/960 = 1 and 24·|500 − 480| = 480 ≤ 1920, so a sixteenth 5 ticks late still
        // counts.
        if (24 * std::abs(ticks * teile - n * q) <= q * teile) return true;
    }
    return false;
}

// Notes struck together or strummed count once: a chord is one onset.
bool MeistAufDemRaster(const MIDI_DATEI& datei) {
    std::size_t gesehen = 0, drauf = 0;
    for (std::string_view spur : datei.spuren) {
        MIDI_SPURLESER leser(spur);
        // The lowest int32 makes the first note-on of every track count as an onset.
        int64_t vorige = std::numeric_limits<int32_t>::min();
        while (gesehen < probe) {
            const auto e = leser.Naechstes();
            if (!e) break;
            if (e->art != MIDI_EREIGNIS::NoteAn || e->daten2 == 0) continue;
            // An onset closer than an eighth of a quarter to the last counted one belongs to the
            // same chord or strum.
            if (8 * (e->zeit - vorige) < datei.teilung) continue;
            vorige = e->zeit;
            ++gesehen;
            drauf += AufDemRaster(e->zeit, datei.teilung);
        }
    }
    // The probe is shared over all tracks; a file with no note-on counts as on its grid and keeps
    // its time.
    return gesehen == 0 || double(drauf) >= aufRasterAnteil * double(gesehen);
}

// The file's clock: seconds at a tick from its tempo changes (120 a minute before the first).
class UHR {
public:
    UHR(const std::map<int64_t, uint32_t>& tempi, int64_t q) : q(q) {
        double sekunden = 0;
        int64_t tick = 0;
        // 500 000 µs a quarter is the 120 a minute that holds before the first tempo event.
        uint32_t mikro = 500'000;
        abschnitte.push_back({0, 0, mikro});
        for (const auto& [t, m] : tempi) {
            // Seconds accumulate with the tempo of the section just ended; e.g. q = 480 and 960
            // ticks at 500 000 µs give 1 s.
            sekunden += double(t - tick) * mikro / 1e6 / double(q);
            tick = t, mikro = m;
            abschnitte.push_back({t, sekunden, m});
        }
    }
    double Sekunden(double tick) const {
        // The search starts after the first section so that std::prev always lands on a section at
        // or before the tick; a tempo event at tick 0 then takes over from the default section.
        // Times before zero extend the first section.
        const ABSCHNITT& a = *std::prev(
            std::upper_bound(abschnitte.begin() + 1, abschnitte.end(), tick,
                             [](double t, const ABSCHNITT& x) { return t < double(x.tick); }));
        return a.sekunden + (tick - double(a.tick)) * a.mikro / 1e6 / double(q);
    }
    double Tick(double sekunden) const {
        const ABSCHNITT& a = *std::prev(
            std::upper_bound(abschnitte.begin() + 1, abschnitte.end(), sekunden,
                             [](double s, const ABSCHNITT& x) { return s < x.sekunden; }));
        return double(a.tick) + (sekunden - a.sekunden) * 1e6 * double(q) / a.mikro;
    }

private:
    struct ABSCHNITT {
        int64_t tick;
        double sekunden;
        uint32_t mikro; // per quarter
    };
    std::vector<ABSCHNITT> abschnitte;
    int64_t q;
};

struct GESPIELTE_NOTE {
    int64_t anfang, ende;
    uint8_t taste, staerke;
};

struct GESPIELT {
    std::vector<GESPIELTE_NOTE> noten;
    std::map<int64_t, uint32_t> tempi; // microseconds a quarter from the tick on
    std::vector<std::pair<uint8_t, uint8_t>> taktarten;
};

void LiesMeta(const MIDI_EREIGNIS& e, GESPIELT& g) {
    const auto* d = reinterpret_cast<const uint8_t*>(e.metaDaten.data());
    if (e.daten1 == 0x51 && e.metaDaten.size() >= 3) {
        // Set Tempo carries microseconds a quarter as three big-endian bytes; a zero tempo is
        // dropped so the clock never stands still.
        const uint32_t mikro = uint32_t{d[0]} << 16 | uint32_t{d[1]} << 8 | d[2];
        if (mikro > 0) g.tempi[e.zeit] = mikro;
    } else if (e.daten1 == 0x58 && e.metaDaten.size() >= 2) {
        // The time signature keeps its numerator and the denominator as a power-of-two exponent,
        // in the order the tracks are read.
        g.taktarten.push_back({d[0], d[1]});
    }
}

GESPIELT SammleNoten(const MIDI_DATEI& datei) {
    GESPIELT g;
    for (std::string_view spur : datei.spuren) {
        // Index into g.noten of the sounding note for each channel and key, −1 when none.
        std::array<std::array<std::ptrdiff_t, 128>, 16> offen;
        for (auto& kanal : offen) kanal.fill(-1);
        MIDI_SPURLESER leser(spur);
        const auto schliesse = [&](int kanal, int taste, int64_t zeit) {
            std::ptrdiff_t& i = offen[std::size_t(kanal)][std::size_t(taste)];
            if (i >= 0) g.noten[std::size_t(i)].ende = zeit;
            i = -1;
        };
        while (auto e = leser.Naechstes()) {
            if (e->art == MIDI_EREIGNIS::Meta) LiesMeta(*e, g);
            if (e->art != MIDI_EREIGNIS::NoteAn && e->art != MIDI_EREIGNIS::NoteAus) continue;
            // A repeated note-on for a sounding key ends the earlier note there, and a note-on
            // with velocity 0 only ends it.
            schliesse(e->kanal, e->daten1, e->zeit);
            if (e->art == MIDI_EREIGNIS::NoteAus || e->daten2 == 0) continue;
            offen[e->kanal][e->daten1] = std::ptrdiff_t(g.noten.size());
            g.noten.push_back({e->zeit, e->zeit, e->daten1, e->daten2});
        }
        // Notes still sounding when the track ends last to the reader's last time.
        for (int kanal = 0; kanal < 16; ++kanal)
            for (int taste = 0; taste < 128; ++taste) schliesse(kanal, taste, leser.Zeit());
    }
    // A stable sort keeps track order among notes that start together.
    std::stable_sort(
        g.noten.begin(), g.noten.end(),
        [](const GESPIELTE_NOTE& a, const GESPIELTE_NOTE& b) { return a.anfang < b.anfang; });
    return g;
}

} // namespace

namespace {

// Beats a bar of a meter: 6/8, 9/8 and 12/8 count dotted quarters, the others quarters.
int Zaehler(int zaehler, int nenner) {
    if (zaehler >= 254) return zaehler == 254 ? 4 : 2; // C and alla breve
    // Compound meters count dotted quarters: 6/8 → 2, 12/8 → 4; 3/8 falls through to 3·4/8 = 1.
    if (nenner >= 8 && zaehler > 3 && zaehler % 3 == 0) return zaehler / 3;
    // Quarters a bar, at least one: 3/4 → 3, 2/2 → 4, 7/8 → 3; a zero denominator is read as 1.
    return std::max(1, zaehler * 4 / std::max(nenner, 1));
}

// A player who followed the file's own click struck its beats on its eighths, a whole number of
// them apart (or half of one): that file keeps its time.
bool FolgtDemDateitakt(const std::vector<double>& schlaege, double q) {
    // Needs at least two beats; the median interval judges the whole take.
    std::vector<double> abstaende;
    for (std::size_t k = 0; k + 1 < schlaege.size(); ++k)
        abstaende.push_back(schlaege[k + 1] - schlaege[k]);
    std::nth_element(abstaende.begin(), abstaende.begin() + long(abstaende.size() / 2),
                     abstaende.end());
    const double mitte = abstaende[abstaende.size() / 2];
    const double achtel = mitte / (q / 2);
    // The median interval must lie within 4 % of a whole number of eighths (the 0.5 guard avoids
    // dividing by zero) or be half an eighth; e.g. q = 480 and 490 ticks give 2.04 eighths, 2 %
    // off, which passes.
    if (std::abs(achtel / std::max(std::round(achtel), 0.5) - 1) > 0.04 &&
        std::abs(achtel - 0.5) > 0.02)
        return false;
    const auto drauf = std::count_if(schlaege.begin(), schlaege.end(), [&](double s) {
        return std::abs(s - std::round(s / (q / 2)) * (q / 2)) < q / 10;
    });
    // Then 70 % of the beats must lie within a tenth of a quarter of an eighth of the file's grid.
    return double(drauf) >= 0.7 * double(schlaege.size());
}

double Median(std::vector<double> werte) {
    // For an even count this takes the upper of the two middle values; the input must not be
    // empty.
    std::nth_element(werte.begin(), werte.begin() + long(werte.size() / 2), werte.end());
    return werte[werte.size() / 2];
}

// A tempo mark at the start, the bars' usual tempo, and a new one only where the tempo moved by
// more than a player's drift and stayed there for two bars.
std::vector<std::pair<int64_t, uint16_t>> Tempomarken(const SCHLAGFOLGE& f, double schlagTicks,
                                                      int verschiebung) {
    const double vierteljeSchlag = f.dreiteilig ? 1.5 : 1.0;
    const auto m = std::size_t(f.zaehler);
    std::vector<double> takte;
    std::vector<int64_t> anfaenge;
    for (std::size_t j = std::size_t(f.ersterTaktschlag); j + m < f.schlaege.size(); j += m) {
        // Quarters a minute over one bar: e.g. 4 beats in 2 s → 120; in 6/8, 2 dotted-quarter
        // beats in 1.5 s → 60·2·1.5/1.5 = 120.
        takte.push_back(60.0 * double(m) * vierteljeSchlag / (f.schlaege[j + m] - f.schlaege[j]));
        // Bar starts in the map's ticks, shifted by the beats of rest that fill the upbeat's bar.
        anfaenge.push_back(std::llround(double(j + std::size_t(verschiebung)) * schlagTicks));
    }
    // With no full bar the average of all beats stands in; this needs at least two beats a second
    // apart.
    if (takte.empty())
        takte.push_back(60.0 * double(f.schlaege.size() - 1) * vierteljeSchlag /
                        (f.schlaege.back() - f.schlaege.front()));
    const auto gerundet = [](double bpm) {
        return static_cast<uint16_t>(std::clamp<long>(std::lround(bpm), 1, 65535));
    };
    // The opening mark is the median of the first four bars, so one uneven bar does not set it.
    double marke =
        Median({takte.begin(), takte.begin() + long(std::min<std::size_t>(4, takte.size()))});
    std::vector<std::pair<int64_t, uint16_t>> tempi{{0, gerundet(marke)}};
    constexpr double drift = 0.08;
    for (std::size_t b = 1; b + 1 < takte.size(); ++b) {
        const double a = takte[b] / marke - 1, c = takte[b + 1] / marke - 1;
        // A change needs two bars in a row more than 8 % off the current mark in one direction,
        // e.g. mark 100 and bars 110 and 111; the new mark is the median of up to three bars from
        // there. The last bar alone never starts a change.
        if (std::abs(a) <= drift || std::abs(c) <= drift || (a > 0) != (c > 0)) continue;
        marke =
            Median({takte.begin() + long(b), takte.begin() + long(std::min(b + 3, takte.size()))});
        tempi.push_back({anfaenge[b], gerundet(marke)});
    }
    return tempi;
}

} // namespace

int32_t ZEITKARTE::Abbilde(int64_t ticks) const {
    // An inactive map only narrows the tick to 32 bits.
    if (!Aktiv()) return static_cast<int32_t>(ticks);
    const double t = double(ticks);
    const auto it = std::upper_bound(schlaege.begin(), schlaege.end(), t);
    // k is the beat at or before the tick, held to the last pair of beats, so ticks before the
    // first or after the last beat extend the nearest interval.
    const std::size_t k = std::min<std::size_t>(
        it == schlaege.begin() ? 0 : std::size_t(it - schlaege.begin()) - 1, schlaege.size() - 2);
    const double lage = double(k) + (t - schlaege[k]) / (schlaege[k + 1] - schlaege[k]);
    // E.g. beats at 100, 600, 1100, tick 350: k = 0, lage = 0.5; with verschiebung 1 and 480 ticks
    // a beat → 1.5·480 = 720.
    const double neu = std::round((lage + verschiebung) * schlagTicks);
    return static_cast<int32_t>(std::clamp<double>(neu, 0, std::numeric_limits<int32_t>::max()));
}

ZEITKARTE ZeitkarteFuer(const MIDI_DATEI& datei, const MIDIIMPORT& optionen) {
    ZEITKARTE karte;
    // An empty map stays inactive, so each of these files keeps its ticks.
    if (datei.format == 2 || datei.teilung == 0 || MeistAufDemRaster(datei)) return karte;
    const GESPIELT g = SammleNoten(datei);
    const UHR uhr(g.tempi, datei.teilung);
    std::vector<ANSCHLAG> anschlaege;
    anschlaege.reserve(g.noten.size());
    for (const GESPIELTE_NOTE& n : g.noten) {
        const double s = uhr.Sekunden(double(n.anfang));
        // Each note goes to the beat finder as onset and length in seconds with its key and
        // velocity.
        anschlaege.push_back({s, uhr.Sekunden(double(n.ende)) - s, n.taste, n.staerke});
    }
    // A meter other than 4/4 (numerator 4, denominator exponent 2) counts as the file's own; with
    // none, zaehler stays 0 and the meter is left to the beat finder.
    const bool eigeneTaktart = std::any_of(g.taktarten.begin(), g.taktarten.end(), [](auto t) {
        return t != std::pair<uint8_t, uint8_t>{4, 2};
    });
    int zaehler = 0;
    if (!optionen.taktartAusDatei)
        zaehler = Zaehler(optionen.standardZaehler, optionen.standardNenner);
    else if (eigeneTaktart)
        zaehler =
            Zaehler(g.taktarten.front().first, 1 << std::min<int>(g.taktarten.front().second, 6));
    const std::optional<SCHLAGFOLGE> f = FindeSchlaege(anschlaege, zaehler);
    if (!f) return karte;
    std::vector<double> schlaege;
    // The beats come back in seconds and are stored in file ticks, where Abbilde looks them up.
    for (double s : f->schlaege) schlaege.push_back(uhr.Tick(s));
    // A player who followed the file's click leaves the file its own time.
    if (FolgtDemDateitakt(schlaege, datei.teilung)) return karte;
    karte.schlaege = std::move(schlaege);
    karte.schlagTicks = datei.teilung * (f->dreiteilig ? 1.5 : 1.0);
    // Beats of rest before the first beat so the first downbeat opens a bar: zaehler 4 and
    // ersterTaktschlag 1 give 3, and beat 1 maps to 4 beats, the second bar's start.
    karte.verschiebung = (f->zaehler - f->ersterTaktschlag) % f->zaehler;
    // Only a meter the finder chose is reported: 2 beats in three give 6/8, 3 plain beats 3/4.
    if (zaehler == 0)
        karte.taktart = f->dreiteilig ? ZEITKARTE::TAKTART{uint8_t(3 * f->zaehler), 8}
                                      : ZEITKARTE::TAKTART{uint8_t(f->zaehler), 4};
    karte.tempi = Tempomarken(*f, karte.schlagTicks, karte.verschiebung);
    return karte;
}
