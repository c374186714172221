/*
 * Draws from two separate generators, so that picking a variant does not shift the sequence behind
 * Range and Value. Seed resets both.
 */
#include "engine/scene/Random.h"

#include <random>

namespace engine::Random {

namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 engine{20261229};
    return engine;
}
std::mt19937_64& VariantEngine() {
    static std::mt19937_64 engine{~uint64_t{20261229}};
    return engine;
}
}  // namespace

void Seed(uint64_t seed) {
    Engine().seed(seed);
    VariantEngine().seed(~seed);
}

int Variant(int count) {
    if (count <= 1) return 0;
    std::uniform_int_distribution<int> d(0, count - 1);
    return d(VariantEngine());
}

// The upper end is excluded: Range(0, 3) gives 0, 1 or 2, and an empty range gives lo.
int Range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(Engine());
}

float Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // Inclusive of both ends: draw on a fine integer grid.
    constexpr uint64_t steps = 1u << 24;
    // The remainder runs from 0 to 16777216 inclusive, so the fraction below can be exactly 1.
    uint64_t k = Engine()() % (steps + 1);
    return lo + (hi - lo) * static_cast<float>(static_cast<double>(k) / steps);
}

float Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine::Random
