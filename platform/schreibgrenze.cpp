/*
 * Sets SIGXFSZ to be ignored for the whole process.
 */
#include "platform/schreibgrenze.h"

#include <csignal>

void IgnoriereDateigroessenSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
