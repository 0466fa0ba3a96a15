#pragma once

#include <random>
#include <string>

// The bytes of a file damaged in one to three steps drawn from `zufall`: flipped bits, cut
// short, a huge count or length written anywhere, a byte set to its maximum, a stretch removed
// or doubled so that everything after it shifts. Seeded generators give the same files on
// every run, so a failure can be replayed.
std::string Verfaelsche(std::string bytes, std::mt19937& zufall);
