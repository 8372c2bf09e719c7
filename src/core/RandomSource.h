// The game's own random source: a 32-bit linear-feedback shift register,
// seeded once per run. Puzzles depend on its exact sequence.
#pragma once

#include <cstdint>

class TRandomSource {
public:
  // A state that differs from run to run before the clock is mixed in: the
  // process id and, under address-space randomisation, where this code lives.
  TRandomSource();
  // A known state, for tests.
  explicit TRandomSource(uint32_t state) : state_(state) {}

  // Mixes the low 32 bits of a high-resolution clock into the state.
  void MixInClock();

  // 0..n-1 for n >= 1; n == 0 raises EDivByZero. Always advances the state by
  // 32 register steps, whatever n is.
  int32_t Next(int32_t n);

  uint32_t State() const { return state_; }

private:
  uint32_t state_;
};
