// The save lock as another window holds it, for the tests of the file layer.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <string>

// The save lock as another window holds it, taken with the system's own
// call rather than the game's lock class.
class OtherWindowsLock {
public:
  explicit OtherWindowsLock(const std::string& lockFile) {
#ifdef _WIN32
    handle_ = ::CreateFileA(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    // Every copy of the game locks the same byte, far past any real end of
    // the lock file (Windows locks are mandatory, so not the bytes a reader
    // might want); another window holding the lock holds that byte.
    OVERLAPPED range{};
    range.Offset = 0xFFFFFFFEu;
    range.OffsetHigh = 0x7FFFFFFFu;
    held_ = handle_ != INVALID_HANDLE_VALUE &&
            ::LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range);
#else
    // A write lock on the lock file, as every copy of the game takes it.
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &range) == 0;
#endif
  }
  ~OtherWindowsLock() { Release(); }
  OtherWindowsLock(const OtherWindowsLock&) = delete;
  OtherWindowsLock& operator=(const OtherWindowsLock&) = delete;

  bool Held() const { return held_; }
  // Closing lets go of the lock.
  void Release() {
#ifdef _WIN32
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
#else
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
#endif
    held_ = false;
  }

private:
#ifdef _WIN32
  HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
  int fd_ = -1;
#endif
  bool held_ = false;
};

