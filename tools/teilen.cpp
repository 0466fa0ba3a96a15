/*
 * Names the 192 split pitches and reads them back, numbers each entry's pitch, and splits a voice
 * at a pitch. TeileStimme sends each entry to the voice, the block or both, rewriting distances so
 * onsets stay; TeilenThread splits the first chosen voice and, on the window thread, replaces it
 * and puts the block on the clipboard.
 */
#include "tools/teilen.h"

#include "model/ausgabe.h"
#include "model/mvf.h"
#include "model/zwischenablage.h"
#include "platform/bearbeit.h"
#include "tools/takt.h"
#include "tools/werkzeug.h"
#include "tools/zeitwert.h"

#include <cctype>

namespace {

constexpr const char* tonNamen[12] = {"C",   "CIS", "D",   "DIS", "E",   "F",
                                      "FIS", "G",   "GIS", "A",   "AIS", "H"};
constexpr int halbtonDerStufe[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int pausenTon = 23;

std::string Klein(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// Octaves 0…4 take capitals with 5 down to 1, octave 5 bare capitals, 6 bare lower case, and 7 on
// lower case with 1 upward: 61 gives "CIS", 84 gives "c1".
std::string TeilungsTonName(int ton) {
    if (ton < 0 || ton >= tonAnzahl) return {};
    const int oktave = ton / 12;
    const std::string name = tonNamen[ton % 12];
    if (oktave <= 4) return name + std::to_string(5 - oktave);
    if (oktave == 5) return name;
    if (oktave == 6) return Klein(name);
    return Klein(name) + std::to_string(oktave - 6);
}

// A case-sensitive linear search over all names, so "C1" and "c1" are different pitches.
std::optional<int> TeilungsTon(const std::string& name) {
    for (int ton = 0; ton < tonAnzahl; ++ton)
        if (TeilungsTonName(ton) == name) return ton;
    return std::nullopt;
}

// Anything that is not a note gets the rest number; octave 7, letter 0 and no accidental give 84.
int TonNummer(const NOTE& eintrag) {
    if (!eintrag.IstNote()) return pausenTon;
    return 12 * eintrag.oktave() + halbtonDerStufe[eintrag.typ()] + eintrag.versetzung();
}

TEILUNG TeileStimme(std::span<const NOTE> noten, int ton, bool hoehere,
                    const std::function<bool()>& halt) {
    TEILUNG teilung;
    int64_t seitStimme = 0, seitBlock = 0; // time since the last entry kept, put into the block
    bool genau = true;
    size_t i = 0;
    for (; i < noten.size() && !(halt && halt()); ++i) {
        NOTE eintrag = noten[i];
        // Distances count from the entry before, so each placed entry carries the time skipped on
        // its side: distances 10, 20, 30 with the middle one taken out give the voice 10, 50 and
        // the block 30.
        seitStimme += eintrag.Abstand384();
        seitBlock += eintrag.Abstand384();
        const bool klingend = eintrag.IstNoteOderPause();
        // Entries that are neither note nor rest reach the block and then fall through into the
        // voice as well.
        if (!klingend || TonNummer(eintrag) != ton) {
            const bool oben = TonNummer(eintrag) > ton;
            if (!klingend || oben == hoehere) {
                // The call stands before `&& genau` so every distance is still set after a
                // failure.
                genau = SetzeAbstandGenau(eintrag, seitBlock) && genau;
                teilung.block.push_back(eintrag);
                seitBlock = 0;
                if (klingend) continue;
            }
        }
        genau = SetzeAbstandGenau(eintrag, seitStimme) && genau;
        teilung.stimme.push_back(eintrag);
        seitStimme = 0;
    }
    // What a stop left unexamined stays in the voice, after the time owed to it.
    if (i < noten.size()) {
        NOTE naechster = noten[i];
        genau = SetzeAbstandGenau(naechster, seitStimme + naechster.Abstand384()) && genau;
        teilung.stimme.push_back(naechster);
        teilung.stimme.insert(teilung.stimme.end(), noten.begin() + i + 1, noten.end());
    }
    // An entry that kept its old distance would sound and stand at another time.
    if (!genau) return {{noten.begin(), noten.end()}, {}, TaktFehlerText(TAKTFEHLER::Ungenau)};
    return teilung;
}

bool TeilenThread(Bearbeiten& job) {
    AUSGABE& ausgabe = job.Daten<AUSGABE>();
    MVF& partitur = *ausgabe.partitur;
    const int16_t satz = HoleErsteSatzNummer(ausgabe);
    const int16_t stimme = satz < 0 ? -1 : HoleErsteStimmenNummer(ausgabe, satz);
    // No chosen voice means nothing to do, which counts as success.
    if (stimme < 0) return true;
    const auto s = static_cast<uint8_t>(satz), v = static_cast<uint8_t>(stimme);
    TEILUNG teilung = TeileStimme({partitur.HoleNoten(s, v), partitur.HoleNotenAnzahl(s, v)},
                                  ausgabe.werkzeugParameter, ausgabe.ausgabeArt == 1,
                                  [&job] { return job.Abgebrochen(); });
    if (!teilung.fehler.empty()) {
        job.AufFensterThread([&] { MeldeUnveraendert(ausgabe, s, v, teilung.fehler); });
        return !job.Abgebrochen();
    }
    // After a cancel the split is still written, with the unexamined rest left unchanged in the
    // voice.
    job.AufFensterThread([&] {
        partitur.MerkeStimme(s, v);
        partitur.SetzeNoten(s, v, std::move(teilung.stimme));
        partitur.SetzeVeraendert();
        LegeNotenInZwischenablage(teilung.block.data(),
                                  static_cast<uint32_t>(teilung.block.size()));
    });
    return !job.Abgebrochen();
}
