#pragma once

#include "model/note.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a step gives back: the entries of one voice, or the two texts of a movement (stimme ==
// keineStimme).
struct VERLAUFSSTAND {
    static constexpr uint8_t keineStimme = 255;
    uint8_t satz = 0;
    uint8_t stimme = keineStimme;
    std::vector<NOTE> noten;
    std::optional<std::string> notentext;
    std::optional<std::string> strophentext;

    bool IstLiedtext() const { return stimme == keineStimme; }
    bool Betrifft(uint8_t s, uint8_t st) const { return satz == s && stimme == st; }
    size_t Bytes() const;
};

// The undo and redo history of one score. A step holds the voices and texts as they were
// before one change, so taking it back swaps them with the score's present ones, which then
// wait for redo. The history is bounded by steps and by bytes; the oldest steps go first.
class VERLAUF {
public:
    static constexpr size_t maxSchritte = 200;
    static constexpr size_t maxBytes = size_t{64} << 20;
    using SCHRITT = std::vector<VERLAUFSSTAND>;
    // Puts a stored state into the score and the score's present state into the argument.
    using TAUSCH = std::function<void(VERLAUFSSTAND&)>;
    // True when the state is the score's present one: the change left it as it was.
    using GLEICH = std::function<bool(const VERLAUFSSTAND&)>;

    // Keeps a state as it was before a change into the open step; only the first state of a
    // voice or movement text per step counts.
    void Merke(VERLAUFSSTAND vorher);
    bool IstGemerkt(uint8_t satz, uint8_t stimme) const;
    // Closes the open step: states the change left as they were are dropped, an empty step is
    // no step, and a new step ends what could be redone.
    void SchliesseSchritt(const GLEICH& gleich);

    bool KannRueckgaengig() const { return !rueckgaengig.empty(); }
    bool KannWiederherstellen() const { return !wiederherstellen.empty(); }
    bool Rueckgaengig(const TAUSCH& tausche);
    bool Wiederherstellen(const TAUSCH& tausche);

    // Voices and movements come and go: the steps follow their numbers; what belonged to a
    // removed one is forgotten.
    void StimmeEingefuegt(uint8_t satz, uint8_t stimme);
    void StimmeEntfernt(uint8_t satz, uint8_t stimme);
    void SatzEingefuegt(uint8_t satz);
    void SatzEntfernt(uint8_t satz);

    size_t Schritte() const { return rueckgaengig.size() + wiederherstellen.size(); }
    size_t Bytes() const;

private:
    void Begrenze();
    void FuerAlle(const std::function<void(SCHRITT&)>& tue);
    void EntferneLeere();

    SCHRITT offen;
    std::deque<SCHRITT> rueckgaengig;
    std::deque<SCHRITT> wiederherstellen;
};
