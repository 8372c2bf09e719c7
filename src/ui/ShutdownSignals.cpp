/*
 * Carries a signal from its handler, where few calls are allowed, into the Qt event loop. The
 * handler writes the signal number as one byte to a socket pair; a notifier at the other end reads
 * it and runs the callback. Elsewhere than Unix, installing just returns false.
 */
#include "ShutdownSignals.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int pipeFds[2] = {-1, -1};
std::function<void(int)> callback;

extern "C" void OnShutdownSignal(int signal) {
  // The write may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(signal);
  [[maybe_unused]] const auto n = ::write(pipeFds[1], &byte, 1);
  errno = saved;
}

}  // namespace

bool InstallShutdownSignals(std::function<void(int)> onSignal) {
  callback = std::move(onSignal);
  if (pipeFds[0] >= 0) return true;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeFds) != 0) return false;
  // Non-blocking, so that a full buffer cannot stall the handler and the read loop ends once the
  // buffer is empty.
  for (int fd : pipeFds) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  // Lives as long as the process: signals may come at any moment.
  static QSocketNotifier notifier(pipeFds[0], QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, [] {
    unsigned char byte = 0;
    while (::read(pipeFds[0], &byte, 1) == 1) {
      if (callback) callback(byte);
    }
  });
  struct sigaction action {};
  action.sa_handler = OnShutdownSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
  return true;
}

#else

bool InstallShutdownSignals(std::function<void(int)>) { return false; }

#endif
