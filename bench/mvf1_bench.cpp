/*
 * Times WandleMvf1Records turning packed 8-byte records into NOTE entries, for 10,000 and
 * 1,048,576 records. Records builds the input once, and each iteration converts it into a fresh
 * vector.
 */
#include "model/mvf1.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The records of a long voice: quarters and eighths with a chord now and then, a dotted
// note, repeats and endings every few bars.
std::string Records(int anzahl) {
    std::string records;
    for (int i = 0; i < anzahl; ++i) {
        const bool akkord = i % 5 == 0;
        // Byte 0 varies with i % 12, and bytes 1 and 2 are set only on every fifth record. Byte 3
        // is 8 on every third record and 4 otherwise, and bytes 4 to 6 never change. In byte 7 the
        // low bits are 0 when i % 16 is 0, 2 when it is 15 and 1 otherwise, with 0x10 added on
        // every seventh record.
        const uint8_t b[8] = {static_cast<uint8_t>(2 + i % 12),
                              akkord ? uint8_t{6} : uint8_t{0},
                              akkord ? uint8_t{9} : uint8_t{0},
                              i % 3 ? uint8_t{4} : uint8_t{8},
                              0x44,
                              0x04,
                              0x15,
                              static_cast<uint8_t>((i % 16 == 0    ? 0
                                                    : i % 16 == 15 ? 2
                                                                   : 1) |
                                                   (i % 7 == 0 ? 0x10 : 0))};
        // The input is anzahl × 8 bytes: 10,000 records give 80,000 bytes.
        records.append(reinterpret_cast<const char*>(b), sizeof b);
    }
    return records;
}

void Mvf1StimmeUmwandeln(benchmark::State& zustand) {
    const std::string records = Records(static_cast<int>(zustand.range(0)));
    for (auto _ : zustand) {
        // A new vector per iteration, so each conversion starts from empty.
        std::vector<NOTE> noten;
        WandleMvf1Records(records, 4, 1, noten);
        benchmark::DoNotOptimize(noten.data());
    }
    zustand.SetItemsProcessed(zustand.iterations() * zustand.range(0));
}
// 1 << 20 is 1,048,576 records, 8 MiB of input.
BENCHMARK(Mvf1StimmeUmwandeln)->Arg(10000)->Arg(1 << 20);

} // namespace
