/*
 * Loads the graphic editor's symbol strips. A fixed table gives each file's name, cell count and
 * row count in the order of SYMBOLDATEI, and from it follow the bytes to read and the strip's
 * pixel width. LadeSymbole reads the files in that order and gives up at the first one that cannot
 * be opened or read in full.
 */
#include "editors/g_edit_symbole.h"

#include <QFile>

namespace {

// Indexed by SYMBOLDATEI, so the entries must keep the enum's order and number.
constexpr std::array<SYMBOLDATEI_ART, symbolDateiAnzahl> arten = {{
    {"schluess.grp", 3, 160}, {"vorzeich.grp", 5, 128},  {"hnoten.grp", 7, 128},
    {"hnotenp.grp", 7, 128},  {"hnotenpp.grp", 7, 128},  {"hnotent.grp", 7, 128},
    {"rnoten.grp", 7, 128},   {"rnotenp.grp", 7, 128},   {"rnotenpp.grp", 7, 128},
    {"rnotent.grp", 7, 128},  {"pausen.grp", 7, 128},    {"pausenp.grp", 7, 128},
    {"pausenpp.grp", 7, 128}, {"pausent.grp", 7, 128},   {"bindung.grp", 3, 128},
    {"dynamik.grp", 10, 128}, {"ornament.grp", 35, 128}, {"taktart.grp", 2, 128},
    {"taktstr.grp", 10, 128},
}};

} // namespace

const SYMBOLDATEI_ART& SymbolDateiArt(SYMBOLDATEI datei) {
    return arten[static_cast<size_t>(datei)];
}

int SymbolDateiGroesse(SYMBOLDATEI datei) {
    const SYMBOLDATEI_ART& art = SymbolDateiArt(datei);
    // E.g. schluess.grp: 3 × 64 / 8 × 160 = 3840 bytes.
    return art.zellen * symbolZellenBreite / 8 * art.hoehe;
}

SYMBOLSTREIFEN::SYMBOLSTREIFEN(SYMBOLDATEI datei, std::vector<uint8_t> bytes)
    : breite(SymbolDateiArt(datei).zellen * symbolZellenBreite), hoehe(SymbolDateiArt(datei).hoehe),
      bytes(std::move(bytes)) {}

std::optional<SYMBOLE> LadeSymbole(const std::string& verzeichnis) {
    SYMBOLE symbole;
    for (int i = 0; i < symbolDateiAnzahl; ++i) {
        const auto datei = static_cast<SYMBOLDATEI>(i);
        QFile f(QString::fromStdString(verzeichnis + "/" + SymbolDateiArt(datei).name));
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        const qint64 groesse = SymbolDateiGroesse(datei);
        std::vector<uint8_t> bytes(static_cast<size_t>(groesse));
        // Only the stated size is read; bytes beyond it are ignored.
        if (f.read(reinterpret_cast<char*>(bytes.data()), groesse) != groesse) return std::nullopt;
        symbole[static_cast<size_t>(i)] = SYMBOLSTREIFEN(datei, std::move(bytes));
    }
    return symbole;
}
