// Two copies of the game on the same files, closed one after the other.
#include <gtest/gtest.h>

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

}  // namespace
