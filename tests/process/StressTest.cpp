// Many real copies of the game on the same files, winning, clearing and all
// ended by one SIGTERM together, over a read-only history, a writable one,
// and one whose lock file nobody can use. Every win must end up in the
// results file or in exactly one recovery file its copy told the player of.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "GameProcess.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

enum class TFile { ReadOnly, Writable, UnusableLock };

struct Win {
  int copy;
  std::string row;
  bool clearedAfter;  // its own copy cleared the history after this win
};

// Mixed: half the copies reach the history through a link of the player's
// in a second game folder, and every copy wins one row byte-identical to all
// the others' (no copy clears, so each must be there exactly once).
void RunCopies(TFile kind, bool mixed = false) {
  const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
  TempDir dir;
  fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const fs::path game = dir.Path() / "game", home = dir.Path() / "home";
  fs::create_directories(game);
  fs::create_directories(home);
  fs::copy_file(LUMO_EXE, game / "lumo");
  std::string history;
  // Short: the saves then take little time under the lock, and the copies
  // reach what follows it (the recovery files) together.
  for (int i = 0; i < 200; ++i) history += "83,21,1,5,5,2008/01/23\r\n";
  TempDir::Write(game / "lumo.rnk", history);
  const auto own = [&](const fs::path& p) {
    if (!nobody) return;
    [[maybe_unused]] const int rc = ::lchown(p.c_str(), nobody->pw_uid, nobody->pw_gid);
  };
  own(game);
  own(game / "lumo.rnk");
  own(home);
  const fs::path linked = dir.Path() / "linked";
  if (mixed) {
    fs::create_directories(linked);
    fs::copy_file(LUMO_EXE, linked / "lumo");
    fs::create_symlink(game / "lumo.rnk", linked / "lumo.rnk");
    own(linked);
    own(linked / "lumo.rnk");
  }
  if (kind == TFile::ReadOnly) fs::permissions(game / "lumo.rnk", fs::perms::owner_read | fs::perms::group_read);
  if (kind == TFile::UnusableLock) {
    if (nobody) {
      TempDir::Write(game / "lumo.rnk.lock", "");  // root's, 0600
      fs::permissions(game / "lumo.rnk.lock", fs::perms::owner_read | fs::perms::owner_write);
    } else {
      fs::create_symlink(game / "gone" / "lock", game / "lumo.rnk.lock");
    }
  }

  constexpr int kCopies = 12;
  std::vector<std::unique_ptr<GameProcess>> games;
  for (int i = 0; i < kCopies; ++i) {
    auto g = std::make_unique<GameProcess>();
    g->env = {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
              "XDG_DATA_HOME=" + (home / "data").string(), "LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
    g->asNobody = nobody != nullptr;
    g->errFile = (dir.Path() / ("stderr" + std::to_string(i))).string();
    g->Start(((mixed && i % 2 == 1 ? linked : game) / "lumo").string());
    games.push_back(std::move(g));
  }
  std::vector<Win> wins;
  const std::string same = "777,5,1,5,5,2026/12/16\r\n";
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < kCopies; ++i) {
      if (mixed && round == 1) {
        games[i]->Send("win 777 5 2026/12/16");
        continue;
      }
      const std::string seconds = std::to_string(10000 + 100 * i + round);
      games[i]->Send("win " + seconds + " 5 2026/12/16");
      wins.push_back({i, seconds + ",5,1,5,5,2026/12/16\r\n", false});
      // Every third copy clears after its first win.
      if (!mixed && round == 0 && i % 3 == 0) {
        games[i]->Send("clear");
        wins.back().clearedAfter = true;
      }
    }
  }
  for (auto& g : games) g->Signal(SIGTERM);
  for (auto& g : games) EXPECT_EQ(g->WaitForEnd(), 0);

  fs::permissions(game / "lumo.rnk", fs::perms::owner_all);
  const std::string rnk = TempDir::Read(game / "lumo.rnk");
  std::map<fs::path, std::string> recovery;
  if (fs::exists(home / "data" / "lumo")) {
    for (const auto& e : fs::directory_iterator(home / "data" / "lumo")) {
      if (e.path().filename().string().rfind("lumo-unsaved-", 0) == 0) recovery[e.path()] = TempDir::Read(e.path());
    }
  }
  const auto count = [](const std::string& text, const std::string& row) {
    int n = 0;
    for (std::size_t at = text.find(row); at != std::string::npos; at = text.find(row, at + 1)) {
      if (at == 0 || text[at - 1] == '\n') ++n;
    }
    return n;
  };
  for (const Win& w : wins) {
    SCOPED_TRACE("copy " + std::to_string(w.copy) + ": " + w.row);
    const std::string told = games[w.copy]->Output() + TempDir::Read(dir.Path() / ("stderr" + std::to_string(w.copy)));
    int inRecovery = 0;
    bool toldOfIt = false;
    for (const auto& [file, text] : recovery) {
      if (count(text, w.row) == 0) continue;
      inRecovery += count(text, w.row);
      toldOfIt = told.find(file.string()) != std::string::npos;
    }
    const int inFile = count(rnk, w.row);
    if (w.clearedAfter) {
      EXPECT_EQ(inFile, 0) << "a cleared win came back";
      continue;
    }
    EXPECT_EQ(inFile + inRecovery, 1) << "in the results file " << inFile << " times, in recovery files " << inRecovery;
    if (inRecovery == 1) {
      EXPECT_TRUE(toldOfIt) << told;
    }
  }
  if (mixed) {
    int sameInRecovery = 0;
    for (const auto& [file, text] : recovery) sameInRecovery += count(text, same);
    EXPECT_EQ(count(rnk, same) + sameInRecovery, kCopies)
        << "identical wins: " << count(rnk, same) << " in the results file, " << sameInRecovery << " in recovery files";
    EXPECT_EQ(count(rnk, "83,21,1,5,5,2008/01/23\r\n"), 200) << "the old history changed";
    EXPECT_TRUE(fs::is_symlink(linked / "lumo.rnk")) << "the player's link was replaced by a file";
  }
}

TEST(Stress, TwelveCopiesOverAReadOnlyHistory) { RunCopies(TFile::ReadOnly); }
TEST(Stress, TwelveCopiesOverAWritableHistory) { RunCopies(TFile::Writable); }
TEST(Stress, TwelveCopiesWithALockFileNobodyCanUse) { RunCopies(TFile::UnusableLock); }
TEST(Stress, TwelveCopiesThroughLinkedAndPlainPathsWithIdenticalRows) { RunCopies(TFile::Writable, true); }

}  // namespace
