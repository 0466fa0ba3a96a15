/*
 * Keeps the score tree as a flat vector in tree order, each movement record followed by its
 * voices. Inserts and removals find the movement by its current number, then renumber every record
 * from its position.
 */
#include "tests/support/sicht_rekorder.h"

void SICHT_REKORDER::StarteTimer(int timer, uint32_t ms) {
    timer_[timer] = ms;
    ++timerStarts;
}

// Returns the index of movement `satz`, or baum.size() when there is none, so an insert at that
// index appends.
size_t SICHT_REKORDER::SatzPosition(uint8_t satz) const {
    for (size_t i = 0; i < baum.size(); ++i)
        if (baum[i].record.IstSatz() && baum[i].record.satz == satz) return i;
    return baum.size();
}

// Records carry no numbers of their own in a real tree; here they are renumbered from their
// place after each change, as the window derives them.
void SICHT_REKORDER::Nummeriere() {
    // Starting at -1 makes the first movement 0.
    int satz = -1, stimme = 0;
    for (auto& e : baum) {
        if (e.record.IstSatz()) {
            e.record.satz = static_cast<uint8_t>(++satz);
            stimme = 0;
        } else {
            e.record.satz = static_cast<uint8_t>(satz);
            e.record.stimme = static_cast<uint8_t>(stimme++);
        }
    }
}

void SICHT_REKORDER::BaumSatzEinfuegen(uint8_t satz, const std::string& titel) {
    // The new movement goes before the current movement `satz`, which becomes satz+1 after
    // renumbering.
    baum.insert(baum.begin() + SatzPosition(satz), EINTRAG{{satz}, titel});
    Nummeriere();
}

void SICHT_REKORDER::BaumStimmeEinfuegen(uint8_t satz, uint8_t stimme, const std::string& name) {
    // A voice sits right after its movement. With the movement at index 3, voice 2 goes to index
    // 6.
    size_t pos = SatzPosition(satz) + 1 + stimme;
    baum.insert(baum.begin() + pos, EINTRAG{{satz, stimme}, name});
    Nummeriere();
}

void SICHT_REKORDER::BaumSatzEntfernen(uint8_t satz) {
    baum.erase(baum.begin() + SatzPosition(satz));
    Nummeriere();
}

void SICHT_REKORDER::BaumStimmeEntfernen(uint8_t satz, uint8_t stimme) {
    baum.erase(baum.begin() + SatzPosition(satz) + 1 + stimme);
    Nummeriere();
}

void SICHT_REKORDER::BaumSetzeSatzOffen(uint8_t satz, bool offen) {
    baum[SatzPosition(satz)].offen = offen;
}

std::vector<std::string> SICHT_REKORDER::BaumText() const {
    std::vector<std::string> text;
    for (const auto& e : baum) {
        // Numbers are shown one-based, so satz 0 with stimme 1 reads "S1/2".
        std::string t = "S" + std::to_string(e.record.satz + 1);
        if (!e.record.IstSatz()) t += "/" + std::to_string(e.record.stimme + 1);
        text.push_back(t);
    }
    return text;
}
