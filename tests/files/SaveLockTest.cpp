#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <chrono>
#include <future>

#include "ResultsSave.h"
#include "TempDir.h"
#include "URecord.h"

namespace {

using namespace std::chrono_literals;

// The save lock as another window holds it, taken with the system's own
// call rather than the game's lock class.
class OtherWindowsLock {
public:
  explicit OtherWindowsLock(const std::string& lockFile) {
#ifdef _WIN32
    handle_ = ::CreateFileA(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    OVERLAPPED range{};
    held_ = handle_ != INVALID_HANDLE_VALUE &&
            ::LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range);
#else
    fd_ = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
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

// Two windows closing at once: while the other one holds the save lock and
// writes its win, this window's save waits, then lays its own win over what
// the other wrote. A save that did not wait would write first and have its
// win overwritten.
TEST(SaveLock, ASaveWaitsForTheLockAndThenKeepsTheOtherWindowsWin) {
  TempDir dir;
  const std::string rank = dir.File("lumo.rnk");
  TempDir::Write(rank, "1,1,1,5,5,read\r\n");
  TRecord records;
  records.LoadFromFile(rank);
  records.Add(TRecord::MakeRow(2, 2, 1, {5, 5}, "mine"));

  OtherWindowsLock other(dir.File("lumo.rnk.lock"));
  ASSERT_TRUE(other.Held());
  auto save = std::async(std::launch::async, [&] {
    return SaveResults(records, rank, rank, dir.File("recovery"), "20261216-031500");
  });
  EXPECT_EQ(save.wait_for(500ms), std::future_status::timeout) << "the save did not wait for the lock";
  TempDir::Write(rank, "1,1,1,5,5,read\r\n3,3,1,5,5,theirs\r\n");
  other.Release();

  ASSERT_EQ(save.wait_for(30s), std::future_status::ready);
  EXPECT_EQ(save.get().Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(rank), "1,1,1,5,5,read\r\n3,3,1,5,5,theirs\r\n2,2,1,5,5,mine\r\n");
}

}  // namespace
