#pragma once

#include "model/mvf.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"

#include <memory>
#include <string>

// A profile of its own, a recording main window and a folder for score files.
class PARTITUR_TEST : public PROFIL_TEST {
protected:
    PARTITUR_TEST();

    // A new empty score on the recording window (replaces the previous one).
    MVF& NeuePartitur();
    MVF& Partitur() { return *partitur; }

    // The test's own folder for score files, empty at the start, and a path in it.
    std::string Ordner() const { return Heim() + "/noten"; }
    std::string Pfad(const std::string& name) const { return Ordner() + "/" + name; }

    SICHT_REKORDER sicht;
    std::unique_ptr<MVF> partitur;
};

// A file of tests/data.
std::string Testdatei(const std::string& name);

// Whole files as bytes; an unreadable file gives an empty string.
std::string LiesBytes(const std::string& pfad);
void SchreibeBytes(const std::string& pfad, const std::string& bytes);

// Overwrites the little-endian value at `offset`.
template <class WERT> void Flicke(std::string& bytes, size_t offset, WERT wert) {
    bytes.replace(offset, sizeof wert, reinterpret_cast<const char*>(&wert), sizeof wert);
}
