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

/// Which of `count` variants to use (0 when count <= 1): which cut or step sound plays, say.
/// Drawn from a stream of its own, seeded by Seed as well, so that content gaining or losing
/// variants leaves every other draw of a seeded run as it was.
int Variant(int count);

}  // namespace engine::Random
