#pragma once

#include <cstdint>

// The one pseudo-random generator of the program. It is seeded once, from the clock at its first
// use, unless a seed was set before; tests and the benchmark driver set a seed to repeat a run.

namespace velmora {

// A uniform draw in [0, 1).
double Rnd();
// A uniform whole number in [0, n); 0 when n <= 0.
int RndInt(int n);
void SeedRandom(std::uint64_t seed);

} // namespace velmora
