#include "typeset/erzeugen_spalte.h"

#include <utility>

int SpaltenHalbe(int32_t bisZurNaechsten) {
    // A sixteenth as wide as an eighth spread running sixteenths over one bar a line.
    constexpr std::pair<int32_t, int> stufen[] = {{0, 6},  {24, 4},  {36, 5},   {48, 6},  {72, 7},
                                                  {96, 8}, {144, 9}, {192, 10}, {288, 11}};
    for (const auto& [bis, halbe] : stufen)
        if (bisZurNaechsten <= bis) return halbe;
    return 12;
}
