/*
 * Keeps a map from program number to observer, filled at start and emptied either when the end is
 * reported or when the observer is destroyed, so each end reaches a live observer at most once.
 */
#include "platform/programmende.h"

#include <iterator>
#include <map>

namespace {

// Everything happens on the window thread: programs are started and their ends delivered there.
std::map<PROGRAMM, PROGRAMMENDE*>& Beobachter() {
    static std::map<PROGRAMM, PROGRAMMENDE*> beobachter;
    return beobachter;
}

} // namespace

PROGRAMMENDE::~PROGRAMMENDE() {
    auto& alle = Beobachter();
    for (auto it = alle.begin(); it != alle.end();)
        it = it->second == this ? alle.erase(it) : std::next(it);
}

void BeobachteProgramm(PROGRAMM programm, PROGRAMMENDE* beobachter) {
    if (beobachter) Beobachter()[programm] = beobachter;
}

void MeldeProgrammende(PROGRAMM programm, const PROGRAMMERGEBNIS& ergebnis) {
    auto& alle = Beobachter();
    auto it = alle.find(programm);
    if (it == alle.end()) return;
    PROGRAMMENDE* beobachter = it->second;
    // Removed before the call, so a second report for this number finds nothing.
    alle.erase(it);
    beobachter->ProgrammBeendet(programm, ergebnis);
}
