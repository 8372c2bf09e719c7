// A preloaded library that makes every flush to the disk slow, as a failing
// or overloaded disk does: fsync, fdatasync and syncfs wait
// LUMO_FSYNC_DELAY_MS milliseconds (default 3000) before they flush.
// Used by bench/save_stalls.sh:
//   LD_PRELOAD=build/bench/libslow_fsync.so LUMO_FSYNC_DELAY_MS=3000 build/lumo
#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace {

void Delay() {
  const char* text = std::getenv("LUMO_FSYNC_DELAY_MS");
  const long ms = text ? std::strtol(text, nullptr, 10) : 3000;
  timespec left{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

using TSync = int (*)(int);

int Call(const char* name, int fd) {
  const int saved = errno;
  Delay();
  errno = saved;
  const auto real = reinterpret_cast<TSync>(dlsym(RTLD_NEXT, name));
  return real ? real(fd) : 0;
}

}  // namespace

extern "C" {
int fsync(int fd) { return Call("fsync", fd); }
int fdatasync(int fd) { return Call("fdatasync", fd); }
int syncfs(int fd) { return Call("syncfs", fd); }
}
