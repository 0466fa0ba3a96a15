/*
 * Fixture for score tests, plus helpers for test-data paths and whole-file byte access.
 */
#include "tests/support/partitur_test.h"

#include "platform/pfade.h"

#include <fstream>
#include <iterator>

PARTITUR_TEST::PARTITUR_TEST() {
    ErstelleOrdner(Ordner());
}

MVF& PARTITUR_TEST::NeuePartitur() {
    // The old score is destroyed before the recorder it was built on is reset.
    partitur.reset();
    sicht = SICHT_REKORDER{};
    partitur = std::make_unique<MVF>(&sicht, nullptr);
    return *partitur;
}

std::string Testdatei(const std::string& name) {
    return std::string(MELV_TESTDATEN) + "/" + name;
}

std::string LiesBytes(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void SchreibeBytes(const std::string& pfad, const std::string& bytes) {
    // The file is truncated, so afterwards it holds exactly `bytes`.
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << bytes;
}
