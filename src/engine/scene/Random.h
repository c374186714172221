#pragma once
// The one random source. The same seed and input give the same run.

#include <cstdint>

namespace engine::Random {

void Seed(uint64_t seed);
/// lo inclusive, hi exclusive; lo when hi <= lo.
int Range(int lo, int hi);
/// Both ends inclusive.
float Range(float lo, float hi);
/// 0..1 inclusive.
float Value();

}  // namespace engine::Random
