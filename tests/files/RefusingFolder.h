#pragma once

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>

#include "FileIO.h"

#ifndef _WIN32
// Makes a folder refuse new files while the files in it stay writable: the
// immutable flag where the file system has one and the process may set it
// (root), else taking away the folder's write permission (which root ignores).
// Active() says whether the folder now refuses this process.
class RefusingFolder {
public:
  explicit RefusingFolder(const std::filesystem::path& folder) : folder_(folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0) {
      const int set = flags_ | FS_IMMUTABLE_FL;
      immutable_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &set) == 0;
    }
    if (!immutable_) ::chmod(folder.c_str(), 0555);
    active_ = immutable_ || ::access(folder.c_str(), W_OK) != 0;
  }
  ~RefusingFolder() {
    if (immutable_) ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
    ::chmod(folder_.c_str(), 0755);
    if (fd_ >= 0) ::close(fd_);
  }
  RefusingFolder(const RefusingFolder&) = delete;
  RefusingFolder& operator=(const RefusingFolder&) = delete;
  bool Active() const { return active_; }

private:
  std::filesystem::path folder_;
  int fd_ = -1;
  int flags_ = 0;
  bool immutable_ = false;
  bool active_ = false;
};
#else
// On Windows only an access list makes a folder refuse new files while its
// files stay writable, and Wine keeps access lists without enforcing them:
// the folder is never made to refuse, and the tests that need it skip.
class RefusingFolder {
public:
  explicit RefusingFolder(const std::filesystem::path&) {}
  bool Active() const { return false; }
};
#endif

// Puts the real checks back when a test that set a hook ends, however it ends.
struct HooksReset {
  HooksReset() { ResetFileHooks(); }
  ~HooksReset() { ResetFileHooks(); }
};
