#include "model/mvf1_stimmendatei.h"

#include "platform/pfadteile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

std::string KleinAscii(std::string text) {
    for (char& z : text)
        if (z >= 'A' && z <= 'Z') z = static_cast<char>(z - 'A' + 'a');
    return text;
}

} // namespace

std::string Mvf1StimmenEndung(uint8_t satzDatei, uint8_t stimmenDatei) {
    char endung[8];
    std::snprintf(endung, sizeof endung, "%x", unsigned{stimmenDatei} + 16u * satzDatei);
    return endung;
}

MVF1_STIMMENDATEIEN::MVF1_STIMMENDATEIEN(const std::string& hauptDatei) : basis(hauptDatei) {
    Trenne_Extension(basis);
}

// The old system did not tell "SONG.1A" from "song.1a"; here the folder is searched once for
// names that differ only in case. The exact name wins, among the others the first in order.
std::string MVF1_STIMMENDATEIEN::Finde(const std::string& endung) {
    std::string genau = basis + "." + endung;
    std::error_code fehler;
    if (std::filesystem::exists(genau, fehler)) return genau;
    if (!verzeichnisGelesen) LiesVerzeichnis();
    std::string gesucht = KleinAscii(std::filesystem::path(genau).filename().string());
    for (const std::string& name : namen)
        if (KleinAscii(name) == gesucht)
            return (std::filesystem::path(genau).parent_path() / name).string();
    return {};
}

void MVF1_STIMMENDATEIEN::LiesVerzeichnis() {
    verzeichnisGelesen = true;
    std::filesystem::path ordner = std::filesystem::path(basis).parent_path();
    if (ordner.empty()) ordner = ".";
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende;
         it.increment(fehler))
        namen.push_back(it->path().filename().string());
    std::sort(namen.begin(), namen.end());
}

std::optional<std::string> MVF1_STIMMENDATEIEN::Lies(const std::string& endung, uint64_t hoechstens,
                                                     bool& gekuerzt) {
    gekuerzt = false;
    std::string name = Finde(endung);
    std::error_code fehler;
    // Only regular files: a FIFO or device would block or never end.
    if (name.empty() || !std::filesystem::is_regular_file(name, fehler)) return std::nullopt;
    uint64_t groesse = std::filesystem::file_size(name, fehler);
    if (fehler) return std::nullopt;
    std::ifstream datei(name, std::ios::binary);
    if (!datei) return std::nullopt;
    if (groesse > hoechstens) {
        gekuerzt = true;
        groesse = hoechstens;
    }
    std::string bytes(groesse, '\0');
    datei.read(bytes.data(), static_cast<std::streamsize>(groesse));
    bytes.resize(static_cast<size_t>(datei.gcount())); // the file may have shrunk meanwhile
    return bytes;
}
