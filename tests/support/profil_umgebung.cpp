/*
 * Points HOME and XDG_CONFIG_HOME into the test's temporary folder and creates the empty profile
 * folder there.
 */
#include "tests/support/profil_umgebung.h"

#include "platform/pfade.h"

#include <cstdlib>

PROFIL_TEST::PROFIL_TEST() {
    setenv("HOME", Heim().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Heim() + "/.config").c_str(), 1);
    ErstelleOrdner(ProfilOrdner());
}

PROFIL_TEST::~PROFIL_TEST() = default;
