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
#include <utility>

#include "ResultsSave.h"
#include "TempDir.h"
#include "Results.h"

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
    // Every copy of the game locks the same byte, far past any real end of
    // the lock file (Windows locks are mandatory, so not the bytes a reader
    // might want); another window holding the lock holds that byte.
    OVERLAPPED range{};
    range.Offset = 0xFFFFFFFEu;
    range.OffsetHigh = 0x7FFFFFFFu;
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

// Two windows saving at once: while the other one holds the save lock and
// writes its win, this window's save waits, then adds its own win to what
// the other wrote. A save that did not wait would write first and have its
// win overwritten. Both saves: the win's append and the close's merge.
TEST(SaveLock, ASaveWaitsForTheLockAndThenKeepsTheOtherWindowsWin) {
  using TSave = TResultsSaveOutcome (*)(Results&, const TResultsFiles&, TRecoveryState&);
  const std::pair<const char*, TSave> saves[] = {{"win", SaveWins}, {"close", SaveResults}};
  for (const auto& [name, save] : saves) {
    SCOPED_TRACE(name);
    TempDir dir;
    const TResultsFiles files{dir.File("lumo.rnk"), dir.File("lumo.rnk"), dir.File("recovery"), "20261216-031500"};
    TempDir::Write(files.Rank, "1,1,1,5,5,read\r\n");
    Results records;
    records.LoadFromFile(files.Rank);
    records.Add(Results::MakeRow(2, 2, 1, {5, 5}, "mine"));
    TRecoveryState recovery;

    OtherWindowsLock other(dir.File("lumo.rnk.lock"));
    ASSERT_TRUE(other.Held());
    auto saving = std::async(std::launch::async, [&, save = save] { return save(records, files, recovery); });
    EXPECT_EQ(saving.wait_for(500ms), std::future_status::timeout) << "the save did not wait for the lock";
    TempDir::Write(files.Rank, "1,1,1,5,5,read\r\n3,3,1,5,5,theirs\r\n");
    other.Release();

    ASSERT_EQ(saving.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(saving.get().Status, TResultsSaveOutcome::TStatus::Saved);
    EXPECT_EQ(TempDir::Read(files.Rank), "1,1,1,5,5,read\r\n3,3,1,5,5,theirs\r\n2,2,1,5,5,mine\r\n");
    EXPECT_TRUE(recovery.File.empty());
  }
}

}  // namespace
