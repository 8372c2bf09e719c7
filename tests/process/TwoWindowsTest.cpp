// Two copies of the game on the same files, closed one after the other.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "TempDir.h"

namespace {

const std::string kRnk = "83,21,1,5,5,2008/01/23\r\n4000,3,6,20,12,2026/12/15\r\n";

// The game copied into a folder of its own, with per-user folders kept apart.
struct Copy {
  Copy() {
    std::filesystem::create_directory(dir.File("game"));
    std::filesystem::copy_file(LUMO_EXE, Exe());
    TempDir::Write(dir.File("game/lumo.rnk"), kRnk);
  }
  std::string Exe() const { return dir.File("game/lumo"); }
  std::string Rnk() const { return TempDir::Read(dir.File("game/lumo.rnk")); }
  void Start(GameProcess& game) {
    game.env = {"HOME=" + dir.File("home"), "XDG_CONFIG_HOME=" + dir.File("home/config"),
                "XDG_DATA_HOME=" + dir.File("home/data")};
    game.Start(Exe());
  }
  TempDir dir;
};

// A won game's row as the hook records it: 5 by 5, pattern 1.
std::string Row(const std::string& secondsAndClicks) { return secondsAndClicks + ",1,5,5,2026/12/16\r\n"; }

TEST(TwoWindows, WinsOfBothWindowsAreKept) {
  Copy copy;
  GameProcess a, b;
  copy.Start(a);
  copy.Start(b);
  a.Send("win 10 5 2026/12/16");
  b.Send("win 30 7 2026/12/16");
  a.Send("win 20 6 2026/12/16");
  EXPECT_EQ(a.Close(), 0);
  EXPECT_EQ(b.Close(), 0);
  // Each win is in the file from the moment it is won, in the order won.
  EXPECT_EQ(copy.Rnk(), kRnk + Row("10,5") + Row("30,7") + Row("20,6"));
  EXPECT_EQ(a.Reports(), "");
  EXPECT_EQ(b.Reports(), "");
}

TEST(TwoWindows, AClearInOneWindowIsNotUndoneByTheOther) {
  for (const bool clearingClosesFirst : {true, false}) {
    SCOPED_TRACE(clearingClosesFirst);
    Copy copy;
    GameProcess a, b;
    copy.Start(a);
    copy.Start(b);
    a.Send("win 10 5 2026/12/16");
    a.Send("clear");
    a.Send("win 20 6 2026/12/16");
    b.Send("win 30 7 2026/12/16");
    // The clear is on the disk at once: the order of the closes changes nothing.
    EXPECT_EQ(copy.Rnk(), Row("20,6") + Row("30,7"));
    if (clearingClosesFirst) {
      EXPECT_EQ(a.Close(), 0);
      EXPECT_EQ(b.Close(), 0);
    } else {
      EXPECT_EQ(b.Close(), 0);
      EXPECT_EQ(a.Close(), 0);
    }
    EXPECT_EQ(copy.Rnk(), Row("20,6") + Row("30,7"));
  }
}

// The file holds a row; both copies start; one clears and wins a game whose
// row is byte for byte the same; then the other clears. Only the row the
// second copy showed goes: the first copy's new win stays, and the second
// copy tells its player that a row like the one it showed is still there.
TEST(TwoWindows, AClearNeverTakesAnotherCopysEqualRow) {
  Copy copy;
  TempDir::Write(copy.dir.File("game/lumo.rnk"), Row("10,5"));
  GameProcess a, b;
  copy.Start(a);
  copy.Start(b);
  b.Send("clear");
  b.Send("win 10 5 2026/12/16");
  a.Send("clear");
  EXPECT_EQ(copy.Rnk(), Row("10,5"));
  EXPECT_EQ(a.Close(), 0);
  EXPECT_EQ(b.Close(), 0);
  EXPECT_EQ(copy.Rnk(), Row("10,5"));
  EXPECT_EQ(a.Reports(), "warn:次の成績は、一覧に表示していたものと同じだと確かめられなかったため、成績ファイル " +
                             copy.dir.File("game/lumo.rnk") + " に残してあります。次に起動したとき、一覧にまた表示されます。\\n" +
                             "10,5,1,5,5,2026/12/16\n");
  EXPECT_EQ(b.Reports(), "");
}

// A second game folder whose lumo.rnk is the player's own link to the first
// one's: both copies write the same file, under the same lock, and a clear
// in one takes off only what it showed.
TEST(TwoWindows, APathThroughThePlayersLinkMeetsTheSameLock) {
  Copy copy;
  std::filesystem::create_directory(copy.dir.File("linked"));
  std::filesystem::copy_file(LUMO_EXE, copy.dir.File("linked/lumo"));
  std::filesystem::create_symlink(copy.dir.File("game/lumo.rnk"), copy.dir.File("linked/lumo.rnk"));
  GameProcess a, b;
  copy.Start(a);
  b.env = {"HOME=" + copy.dir.File("home"), "XDG_CONFIG_HOME=" + copy.dir.File("home/config"),
           "XDG_DATA_HOME=" + copy.dir.File("home/data")};
  b.Start(copy.dir.File("linked/lumo"));
  a.Send("win 10 5 2026/12/16");
  b.Send("win 10 5 2026/12/16");
  a.Send("clear");
  b.Send("win 30 7 2026/12/16");
  EXPECT_EQ(a.Close(), 0);
  EXPECT_EQ(b.Close(), 0);
  EXPECT_EQ(copy.Rnk(), Row("10,5") + Row("30,7"));
  EXPECT_TRUE(std::filesystem::is_symlink(copy.dir.File("linked/lumo.rnk")));
  EXPECT_FALSE(std::filesystem::exists(copy.dir.File("linked/lumo.rnk.lock")));
  EXPECT_FALSE(std::filesystem::exists(copy.dir.File("home/data/lumo")));
}

// Another copy stopped while it holds the lock, and a history of three
// million rows: the win is done and goes aside to a recovery file, and
// SIGTERM ends the game, all while the stopped copy still holds the lock, so
// neither waited for it; the history is untouched (a close that cannot have
// the lock keeps what is pending in the recovery file, and writes nothing).
// The times are printed as figures; their limits are the benchmark's.
TEST(TwoWindows, AStoppedCopyHoldingTheLockNeitherFreezesAWinNorHoldsUpTheEnd) {
  Copy copy;
  std::string history;
  const std::string line = Row("83,21");
  history.reserve(line.size() * 3000000);
  for (int i = 0; i < 3000000; ++i) history += line;
  TempDir::Write(copy.dir.File("game/lumo.rnk"), history);
  history.clear();
  history.shrink_to_fit();
  // The stopped copy: holds the write lock every copy takes, then stops.
  const std::string lock = copy.dir.File("game/lumo.rnk.lock");
  const pid_t holder = ::fork();
  if (holder == 0) {
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &range) != 0) ::_exit(1);
    ::raise(SIGSTOP);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, WUNTRACED), holder);
  ASSERT_TRUE(WIFSTOPPED(status));
  GameProcess a;
  copy.Start(a);
  auto start = std::chrono::steady_clock::now();
  a.Send("win 10 5 2026/12/16");
  const auto win = std::chrono::steady_clock::now() - start;
  const std::string reports = a.Reports();
  const std::size_t named = reports.find(copy.dir.File("home/data/lumo/lumo-unsaved-"));
  ASSERT_NE(named, std::string::npos) << reports;
  const std::string recovery = reports.substr(named, reports.find("\\n", named) - named);
  EXPECT_EQ(TempDir::Read(recovery), Row("10,5"));
  start = std::chrono::steady_clock::now();
  const int end = a.Stop(SIGTERM);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(WIFEXITED(end) && WEXITSTATUS(end) == 0) << end;
  // The holder is still stopped with the lock: the end did not wait for it.
  ASSERT_EQ(::waitpid(holder, &status, WNOHANG), 0);
  EXPECT_EQ(TempDir::Read(recovery), Row("10,5"));
  std::printf("[ measured ] win %lld ms, SIGTERM to exit %lld ms\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(win).count()),
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(std::filesystem::file_size(copy.dir.File("game/lumo.rnk")), line.size() * 3000000);
}

}  // namespace
