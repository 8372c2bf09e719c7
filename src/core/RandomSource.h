// The game's own random source: a 32-bit linear-feedback shift register,
// seeded once per run. Puzzles depend on its exact sequence.
#pragma once

#include <cstdint>

// Mixes the low 32 bits of a high-resolution clock into the state.
void RandomizeSeed();

// 0..n-1 for n >= 1; n == 0 raises EDivByZero. Always advances the state by
// 32 register steps, whatever n is.
int32_t RandomInt(int32_t n);

// For tests that need a known sequence.
namespace RandomSourceTesting {
uint32_t GetRandomState();
void SetRandomState(uint32_t state);
}  // namespace RandomSourceTesting
