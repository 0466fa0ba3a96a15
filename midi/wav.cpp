#include "midi/wav.h"

#include "midi/synthesizer.h"
#include "midi/tempokarte.h"
#include "platform/ausgabedatei.h"

#include <fluidsynth.h>

#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

namespace {

constexpr int rate = 44100;
constexpr int blockFrames = 441; // 10 ms: the release is judged block by block
constexpr int64_t ausklangHoechstens = 2 * rate;
constexpr int64_t ausblenden = rate / 50; // the last 20 ms fade to exactly zero
constexpr double zielSpitze = 0.891;      // −1 dBFS
constexpr double stilleAbstand = 1e-3;    // 60 dB below the loudest peak counts as silence
constexpr int kopfLaenge = 44;
constexpr int bytesJeFrame = 4; // 16-bit stereo
// RIFF counts the file's size in 32 bits: about 6 h 45 min of 16-bit stereo at 44.1 kHz.
constexpr int64_t hoechstensFrames = (0xFFFFFFFFll - (kopfLaenge - 8)) / bytesJeFrame;

struct BLOCK {
    float links[blockFrames];
    float rechts[blockFrames];
    int frames = 0;

    float Spitze() const {
        float spitze = 0;
        for (int i = 0; i < frames; ++i)
            spitze = std::max({spitze, std::fabs(links[i]), std::fabs(rechts[i])});
        return spitze;
    }
};

// One performance of the files through a synthesizer of its own: every file from its start
// until frame `enden[i]` of the whole, then the release. Two performances of the same files
// give the same samples, so the first can measure what the second writes.
class AUFFUEHRUNG {
public:
    AUFFUEHRUNG()
        : synthesizer([](fluid_settings_t* e) {
              fluid_settings_setstr(e, "player.timing-source", "sample");
              fluid_settings_setnum(e, "synth.sample-rate", rate);
              // A reset between the movements would cut the previous one's release off with a
              // click; each movement's file sets its channels itself.
              fluid_settings_setint(e, "player.reset-synth", 0);
          }) {}

    bool Bereit() const { return synthesizer.Bereit(); }
    const std::string& Fehler() const { return synthesizer.Fehler(); }

    // False when a file could not be played or `nimm` refused a block.
    bool SpieleMusik(const std::vector<std::string>& dateien, const std::vector<int64_t>& enden,
                     const std::function<bool(BLOCK&)>& nimm) {
        for (size_t i = 0; i < dateien.size(); ++i) {
            fluid_player_t* spieler = new_fluid_player(synthesizer.synth);
            bool gut = spieler && fluid_player_add(spieler, dateien[i].c_str()) == FLUID_OK &&
                       fluid_player_play(spieler) == FLUID_OK;
            while (gut && gerendert < enden[i]) gut = Rendere(enden[i] - gerendert, nimm);
            if (spieler) delete_fluid_player(spieler);
            LasseLos();
            if (!gut) return false;
        }
        return true;
    }

    // Renders the release block by block while `weiter` says so.
    bool SpieleAusklang(const std::function<bool(int64_t ausklang)>& weiter,
                        const std::function<bool(BLOCK&)>& nimm) {
        const int64_t anfang = gerendert;
        while (weiter(gerendert - anfang))
            if (!Rendere(blockFrames, nimm)) return false;
        return true;
    }

    int64_t Gerendert() const { return gerendert; }

private:
    bool Rendere(int64_t frames, const std::function<bool(BLOCK&)>& nimm) {
        block.frames = static_cast<int>(std::min<int64_t>(frames, blockFrames));
        if (fluid_synth_write_float(synthesizer.synth, block.frames, block.links, 0, 1,
                                    block.rechts, 0, 1) != FLUID_OK)
            return false;
        gerendert += block.frames;
        return nimm(block);
    }

    // Notes off, sustain off and the controllers back at their defaults: the sounding notes
    // ring out in their release while the next movement begins.
    void LasseLos() {
        for (int kanal = 0; kanal < 16; ++kanal) {
            fluid_synth_cc(synthesizer.synth, kanal, 121, 0);
            fluid_synth_cc(synthesizer.synth, kanal, 7, 100);
            fluid_synth_cc(synthesizer.synth, kanal, 10, 64);
        }
        fluid_synth_all_notes_off(synthesizer.synth, -1);
    }

    SYNTHESIZER synthesizer;
    BLOCK block;
    int64_t gerendert = 0;
};

// Where each file ends, in frames from the start of the first.
std::optional<std::vector<int64_t>> Enden(const std::vector<std::string>& dateien,
                                          std::string& fehler) {
    std::vector<int64_t> enden;
    double sekunden = 0;
    for (const std::string& midi : dateien) {
        const auto karte = TEMPOKARTE::Lade(midi);
        if (!karte) {
            fehler = "Die Datei " + midi + " ist keine lesbare MIDI-Datei.";
            return std::nullopt;
        }
        sekunden += karte->LaengeMs() / 1000.0;
        enden.push_back(std::llround(sekunden * rate));
    }
    return enden;
}

std::string Dauer(int64_t frames) {
    const int64_t s = frames / rate;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return text;
}

struct MESSUNG {
    int64_t frames = 0;
    float spitze = 0;
};

// The first performance: its loudest sample and its length with the release, which ends once
// the sound has fallen 60 dB below that peak, after two seconds at the latest.
std::optional<MESSUNG> Miss(const std::vector<std::string>& dateien,
                            const std::vector<int64_t>& enden, std::string& fehler) {
    AUFFUEHRUNG auffuehrung;
    if (!auffuehrung.Bereit()) {
        fehler = auffuehrung.Fehler();
        return std::nullopt;
    }
    MESSUNG messung;
    float letzte = 0;
    auto nimm = [&](BLOCK& b) {
        letzte = b.Spitze();
        messung.spitze = std::max(messung.spitze, letzte);
        return true;
    };
    auto weiter = [&](int64_t ausklang) {
        return ausklang < ausblenden ||
               (ausklang < ausklangHoechstens && letzte > messung.spitze * stilleAbstand);
    };
    if (!auffuehrung.SpieleMusik(dateien, enden, nimm) ||
        !auffuehrung.SpieleAusklang(weiter, nimm)) {
        fehler = "Der Synthesizer konnte die Musik nicht spielen.";
        return std::nullopt;
    }
    messung.frames = auffuehrung.Gerendert();
    return messung;
}

void Setze16(char* ziel, uint16_t wert) {
    ziel[0] = static_cast<char>(wert & 0xFF);
    ziel[1] = static_cast<char>(wert >> 8);
}

void Setze32(char* ziel, uint32_t wert) {
    Setze16(ziel, static_cast<uint16_t>(wert & 0xFFFF));
    Setze16(ziel + 2, static_cast<uint16_t>(wert >> 16));
}

std::string Kopf(int64_t frames) {
    const auto daten = static_cast<uint32_t>(frames * bytesJeFrame);
    std::string kopf = "RIFF....WAVEfmt ....................data....";
    Setze32(&kopf[4], daten + kopfLaenge - 8);
    Setze32(&kopf[16], 16);
    Setze16(&kopf[20], 1); // PCM
    Setze16(&kopf[22], 2);
    Setze32(&kopf[24], rate);
    Setze32(&kopf[28], rate * bytesJeFrame);
    Setze16(&kopf[32], bytesJeFrame);
    Setze16(&kopf[34], 16);
    Setze32(&kopf[40], daten);
    return kopf;
}

// The second performance, scaled by `verstaerkung` into 16-bit samples, its last 20 ms faded
// out. Written beside the target and put in its place only when complete.
bool Schreibe(const std::vector<std::string>& dateien, const std::vector<int64_t>& enden,
              const MESSUNG& messung, double verstaerkung, const std::string& ziel,
              std::string& fehler) {
    AUFFUEHRUNG auffuehrung;
    QSaveFile datei(QString::fromStdString(ziel));
    if (!auffuehrung.Bereit() || !datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fehler = "Die Datei " + ziel + " lässt sich nicht schreiben.";
        return false;
    }
    std::string puffer = Kopf(messung.frames);
    int64_t frame = 0;
    auto sample = [&](float wert, double blende) {
        const double x = std::clamp(wert * verstaerkung * blende, -1.0, 1.0);
        const auto s = static_cast<uint16_t>(static_cast<int16_t>(std::lrint(x * 32767)));
        puffer += static_cast<char>(s & 0xFF);
        puffer += static_cast<char>(s >> 8);
    };
    auto nimm = [&](BLOCK& b) {
        for (int i = 0; i < b.frames; ++i, ++frame) {
            const double blende =
                std::clamp(double(messung.frames - 1 - frame) / ausblenden, 0.0, 1.0);
            sample(b.links[i], blende);
            sample(b.rechts[i], blende);
        }
        if (puffer.size() < (1u << 16)) return true;
        const bool gut = datei.write(puffer.data(), qint64(puffer.size())) == qint64(puffer.size());
        puffer.clear();
        return gut;
    };
    auto weiter = [&](int64_t) { return auffuehrung.Gerendert() < messung.frames; };
    const bool gespielt =
        auffuehrung.SpieleMusik(dateien, enden, nimm) && auffuehrung.SpieleAusklang(weiter, nimm);
    if (!gespielt || datei.write(puffer.data(), qint64(puffer.size())) != qint64(puffer.size()) ||
        !datei.commit()) {
        datei.cancelWriting();
        fehler = "Die Datei " + ziel +
                 " ließ sich nicht vollständig schreiben (ist der Datenträger voll?); sie wurde "
                 "nicht angelegt.";
        return false;
    }
    return true;
}

} // namespace

bool ErzeugeWav(const std::vector<std::string>& midiDateien, const std::string& ziel,
                std::string& fehler) {
    fehler = AusgabeHindernis(ziel);
    if (!fehler.empty()) return false;
    const auto enden = Enden(midiDateien, fehler);
    if (!enden) return false;
    const int64_t musik = enden->empty() ? 0 : enden->back();
    if (musik + ausklangHoechstens > hoechstensFrames) {
        fehler = "Die Musik dauert " + Dauer(musik) +
                 " (h:min:s); eine WAV-Datei fasst höchstens " +
                 Dauer(hoechstensFrames - ausklangHoechstens) +
                 ". Die WAV-Datei wurde nicht geschrieben.";
        return false;
    }
    const auto messung = Miss(midiDateien, *enden, fehler);
    if (!messung) return false;
    // Normalised: the loudest peak at −1 dBFS, whatever the SoundFont's and the score's level.
    const double verstaerkung = messung->spitze > 0 ? zielSpitze / messung->spitze : 1.0;
    return Schreibe(midiDateien, *enden, *messung, verstaerkung, ziel, fehler);
}
