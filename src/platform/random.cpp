#include "platform/random.h"

#include <chrono>
#include <random>

namespace velmora {

namespace {

std::mt19937_64 &generator()
{
    static std::mt19937_64 gen(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return gen;
}

} // namespace

double Rnd()
{
    // 53 random bits give every double in [0, 1) on an even grid.
    return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

int RndInt(int n)
{
    if (n <= 0)
        return 0;
    int v = static_cast<int>(Rnd() * n);
    return v < n ? v : n - 1;
}

void SeedRandom(std::uint64_t seed) { generator().seed(seed); }

} // namespace velmora
