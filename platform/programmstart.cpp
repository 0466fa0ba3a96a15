#include "platform/programmstart.h"

#include "platform/prozessstarter.h"

namespace {
PROGRAMMSTARTER* aktuellerStarter = nullptr;
} // namespace

void SetzeProgrammStarter(PROGRAMMSTARTER* starter) {
    aktuellerStarter = starter;
}

PROGRAMMSTARTER& HoleProgrammStarter() {
    // Created on first use and never destroyed: destroying it would kill the programs that
    // are still running when melv ends, and they are independent of it.
    static PROGRAMMSTARTER* prozesse = new PROZESSSTARTER;
    return aktuellerStarter ? *aktuellerStarter : *prozesse;
}
