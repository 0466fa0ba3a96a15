#include "platform/cp850.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp850, DarstellbarNurWasDieTabelleHat) {
    const std::pair<char32_t, bool> faelle[] = {
        {U'A', true},       {U'\t', true},      {U'\u00e4', true},      // ä
        {U'\u00a0', true},  {U'\u2588', true},  {U'\u00df', true},      // nbsp, full block, ß
        {U'\u20ac', false}, {U'\u201e', false}, {U'\U0001F600', false}, // €, „, an emoji
    };
    for (auto [zeichen, darstellbar] : faelle)
        EXPECT_EQ(Cp850Darstellbar(zeichen), darstellbar) << std::hex << uint32_t{zeichen};
}

} // namespace
