#include "RandomSource.h"

#include <chrono>

#include "Checked.h"

#if defined(_WIN32)
#include <process.h>
#define LUMO_GETPID _getpid
#else
#include <unistd.h>
#define LUMO_GETPID getpid
#endif

namespace {

// A value that differs from run to run before the clock is mixed in: the
// process id and, under address-space randomisation, where this code lives.
uint32_t PerRunValue() {
  const auto pid = static_cast<uint32_t>(LUMO_GETPID());
  const auto addr = reinterpret_cast<uintptr_t>(&PerRunValue);
  return pid * 2654435761u ^ static_cast<uint32_t>(addr) ^ static_cast<uint32_t>(addr >> 32);
}

uint32_t RandomState = PerRunValue();

}  // namespace

void RandomizeSeed() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  RandomState ^= static_cast<uint32_t>(ticks);
}

int32_t RandomInt(int32_t n) {
  if (n == 0) throw EDivByZero();
  uint32_t bits = 0;
  for (unsigned i = 0; i < 32; ++i) {
    const uint32_t b = (RandomState ^ (RandomState >> 18)) & 1u;
    RandomState = (RandomState >> 1) | (b << 31);
    bits |= b << i;
  }
  return static_cast<int32_t>(bits & 0x7FFFFFFFu) % n;
}

namespace RandomSourceTesting {
uint32_t GetRandomState() { return RandomState; }
void SetRandomState(uint32_t state) { RandomState = state; }
}  // namespace RandomSourceTesting
