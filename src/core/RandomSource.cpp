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

uint32_t PerRunValue() {
  const auto pid = static_cast<uint32_t>(LUMO_GETPID());
  // Widened first: where an address has only 32 bits (WebAssembly), its
  // high half is zero rather than a shift past the type's width.
  const auto addr = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&PerRunValue));
  return pid * 2654435761u ^ static_cast<uint32_t>(addr) ^ static_cast<uint32_t>(addr >> 32);
}

}  // namespace

TRandomSource::TRandomSource() : state_(PerRunValue()) {}

void TRandomSource::MixInClock() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  state_ ^= static_cast<uint32_t>(ticks);
}

int32_t TRandomSource::Next(int32_t n) {
  if (n == 0) throw EDivByZero();
  uint32_t bits = 0;
  for (unsigned i = 0; i < 32; ++i) {
    const uint32_t b = (state_ ^ (state_ >> 18)) & 1u;
    state_ = (state_ >> 1) | (b << 31);
    bits |= b << i;
  }
  return static_cast<int32_t>(bits & 0x7FFFFFFFu) % n;
}
