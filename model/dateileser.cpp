/*
 * Remembers the file's size at opening and keeps `rest`, the bytes left after the current
 * position. Lies refuses any read longer than `rest` and lowers it by what was read; Springe sets
 * it again from the new offset.
 */
#include "model/dateileser.h"

#include <filesystem>

bool DATEILESER::Oeffne(const std::string& name) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(name, fehler)) return false;
    groesse = std::filesystem::file_size(name, fehler);
    if (fehler) return false;
    // `rest` is set even when opening fails, so the return value is what callers must check.
    datei.open(name, std::ios::binary);
    rest = groesse;
    return datei.is_open();
}

bool DATEILESER::Lies(void* ziel, uint64_t laenge) {
    if (laenge > rest) return false;
    datei.read(static_cast<char*>(ziel), static_cast<std::streamsize>(laenge));
    if (datei.gcount() != static_cast<std::streamsize>(laenge)) {
        rest = 0; // the file shrank while we read it
        return false;
    }
    rest -= laenge;
    return true;
}

bool DATEILESER::Springe(uint64_t offset) {
    if (offset > groesse) return false;
    // Clearing the stream state first lets seekg work after an earlier read hit end of file.
    datei.clear();
    if (!datei.seekg(static_cast<std::streamoff>(offset))) return false;
    rest = groesse - offset;
    return true;
}
