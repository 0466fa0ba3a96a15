#include "tests/typeset/erzeugen_umgebung.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using RobustTest = ERZEUGEN_TEST;

// Entries of every kind with arbitrary field values, as a damaged or foreign file may hold
// them: the generation must end, stay inside its tables and close the file properly.
TEST_F(RobustTest, BeliebigeEintraegeFuehrenZuEinerVollstaendigenDatei) {
    std::mt19937 zufall(4711);
    for (int satz = 0; satz < 6; ++satz) {
        std::vector<STIMM_ANGABE> stimmen;
        for (int v = 0; v < 8; ++v) {
            std::vector<NOTE> noten(zufall() % 400);
            for (NOTE& n : noten) {
                for (uint8_t& b : n.Bytes()) b = static_cast<uint8_t>(zufall());
                if (zufall() % 2) n.typ(static_cast<uint8_t>(zufall() % 8)); // mostly notes
                if (zufall() % 3) n.abstandZaehler(static_cast<uint16_t>(zufall() % 3));
            }
            stimmen.emplace_back(noten, static_cast<uint8_t>(zufall() % 8),
                                 static_cast<uint8_t>(zufall() % 6),
                                 static_cast<uint8_t>(zufall() % 4));
        }
        Satz(stimmen);
        partitur.SetzeNotentext(static_cast<uint8_t>(satz), "a b {c d} e");
        partitur.HoleSatz(static_cast<uint8_t>(satz))->stueckSysteme = 0;
        partitur.HoleSatz(static_cast<uint8_t>(satz))->systeme.groesse =
            static_cast<uint8_t>(zufall());
    }
    const std::string text = Erzeuge();
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(text.substr(text.size() - 15), "\\end{document}\n");
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

} // namespace
