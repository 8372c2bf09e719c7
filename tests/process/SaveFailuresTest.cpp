// Where a real game keeps a win when its files cannot be kept as usual: an
// installed copy, read-only and unreadable files, a full disk, a folder that
// refuses new files, a root run on a player's files, a folder name that is
// not UTF-8. Boxes come back through the test hook as "inform:" lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "GameProcess.h"
#include "RefusingFolder.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::string kIni = "[Field]\r\nWidth=7\r\nHeight=4\r\n[Pattern]\r\nType=3\r\n";
const std::string kRnk = "83,21,1,5,5,2008/01/23\r\n4000,3,6,20,12,2026/12/15\r\n";
// The row of "win 10 5 2026/12/16" on a field of kIni.
const std::string kWin = "10,5,3,7,4,2026/12/16\r\n";

bool IsRoot() { return ::geteuid() == 0; }

// The player these tests run the game as: nobody when the tests run as root,
// so that folders of root's are out of the player's reach; else the user
// running the tests.
struct Player {
  uid_t uid = ::geteuid();
  gid_t gid = ::getegid();
  bool other = false;
  Player() {
    if (!IsRoot()) return;
    const passwd* pw = ::getpwnam("nobody");
    if (!pw) return;
    uid = pw->pw_uid;
    gid = pw->pw_gid;
    other = true;
  }
  // Makes `path` (and what is in it) the player's.
  void Own(const fs::path& path) const {
    if (!other) return;
    [[maybe_unused]] const int rc = ::lchown(path.c_str(), uid, gid);
    if (fs::is_directory(path) && !fs::is_symlink(path)) {
      for (const auto& e : fs::recursive_directory_iterator(path)) {
        [[maybe_unused]] const int r = ::lchown(e.path().c_str(), uid, gid);
      }
    }
  }
};

std::string Read(const fs::path& p) { return TempDir::Read(p.string()); }
void Write(const fs::path& p, const std::string& bytes) { TempDir::Write(p.string(), bytes); }

// A temp folder with the player's home (config and data folders) and a place
// for the game, which each test puts where it needs it.
// What a box says of a win it kept in a recovery file, before naming the file.
constexpr const char* kAside =
    "次の成績は次のファイルに保存しました。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。";

// What a close says of wins still aside, before naming the file.
constexpr const char* kStillAside =
    "次の成績はまだ成績ファイルに戻せず、次のファイルに残っています。成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。";

class SaveFailures : public ::testing::Test {
protected:
  void SetUp() override {
    // Everyone may pass through to the home and the game below.
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directories(Home());
    player.Own(Home());
  }
  fs::path Home() const { return dir.Path() / "home"; }
  fs::path Data() const { return Home() / "data" / "lumo"; }
  fs::path Config() const { return Home() / "config" / "lumo"; }

  // Copies the game into `folder` (made if missing) and returns its path.
  fs::path Place(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path exe = folder / "lumo";
    fs::copy_file(LUMO_EXE, exe);
    return exe;
  }
  void Start(GameProcess& game, const fs::path& exe, bool asPlayer = true, const std::string& errName = "stderr.txt") {
    const std::vector<std::string> env = {"HOME=" + Home().string(), "XDG_CONFIG_HOME=" + (Home() / "config").string(),
                                          "XDG_DATA_HOME=" + (Home() / "data").string(), "LANG=C.UTF-8",
                                          "LC_ALL=C.UTF-8"};
    // A test's own entries win over these.
    for (const std::string& e : env) {
      const std::string name = e.substr(0, e.find('=') + 1);
      bool set = false;
      for (const std::string& mine : game.env) set = set || mine.rfind(name, 0) == 0;
      if (!set) game.env.push_back(e);
    }
    game.asNobody = asPlayer && player.other;
    game.errFile = (dir.Path() / errName).string();
    game.Start(exe.string());
  }
  std::string ErrorOutput(const std::string& errName = "stderr.txt") const { return Read(dir.Path() / errName); }

  // The recovery files the game wrote, by name.
  std::vector<fs::path> RecoveryFiles() const {
    std::vector<fs::path> files;
    if (!fs::exists(Data())) return files;
    for (const auto& e : fs::directory_iterator(Data())) {
      if (e.path().filename().string().rfind("lumo-unsaved-", 0) == 0) files.push_back(e.path());
    }
    return files;
  }

  // The box of a results file that could not be written, with the recovery
  // file and the row (without its line end) the save put there.
  static std::string ResultsBox(const fs::path& rnk, const std::string& reason, const fs::path& recovery,
                                const std::string& row = "10,5,1,5,5,2026/12/16") {
    return "成績を保存できませんでした。\\n\\n" + rnk.string() + "\\n" + reason + "\\n\\n" + kAside + "\\n" +
           recovery.string() + "\\n" + row;
  }


  // What a close says of a recovery file that still holds wins, one line.
  static std::string StillAside(const fs::path& recovery, const std::string& rows) {
    return std::string(kStillAside) + "\\n" + recovery.string() + "\\n" + rows;
  }

  TempDir dir;
  Player player;
};

TEST_F(SaveFailures, AnInstalledCopyKeepsSettingsAndWinsInThePlayersFolders) {
  // A folder the player cannot write (root's, or made read-only), and one
  // the player can write but that is named like an installed place.
  for (const std::string where : {"opt/lumo", "bin"}) {
    SCOPED_TRACE(where);
    const fs::path folder = dir.Path() / where;
    const fs::path exe = Place(folder);
    // A history left beside the executable moves along to the player's
    // folder. (One the player could write would keep the files beside it.)
    Write(folder / "lumo.rnk", kRnk);
    fs::permissions(folder / "lumo.rnk", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const bool readOnlyFolder = where != "bin";
    if (readOnlyFolder && !player.other) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (!readOnlyFolder) player.Own(folder);

    GameProcess game;
    Start(game, exe);
    game.Send("win 10 5 2026/12/16");
    EXPECT_EQ(game.Close(), 0);
    fs::permissions(folder, fs::perms::owner_all);

    EXPECT_EQ(game.Reports(), "");
    EXPECT_EQ(Read(Data() / "lumo.rnk"), kRnk + "10,5,1,5,5,2026/12/16\r\n");
    EXPECT_EQ(Read(Config() / "lumo.ini"), "[Field]\r\nWidth=5\r\nHeight=5\r\n[Pattern]\r\nType=1\r\n");
    EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk);
    EXPECT_FALSE(fs::exists(folder / "lumo.ini"));
    struct stat st {};
    ASSERT_EQ(::stat((Data() / "lumo.rnk").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, player.uid);
    fs::remove_all(Home() / "config");
    fs::remove_all(Home() / "data");
  }
}

// The player hears of it as the win is won, in a warning box naming the
// results file; the close, with nothing left to keep, says nothing more.
TEST_F(SaveFailures, AReadOnlyResultsFileIsNamedInJapaneseAndTheWinKeptInARecoveryFile) {
  for (const bool bySignal : {false, true}) {
    SCOPED_TRACE(bySignal);
    const fs::path folder = dir.Path() / (bySignal ? "signal" : "close");
    const fs::path exe = Place(folder);
    Write(folder / "lumo.ini", kIni);
    Write(folder / "lumo.rnk", kRnk);
    fs::permissions(folder / "lumo.rnk", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    GameProcess game;
    Start(game, exe, false);
    game.Send("win 10 5 2026/12/16");
    const std::vector<fs::path> recovery = RecoveryFiles();
    ASSERT_EQ(recovery.size(), 1u);
    EXPECT_EQ(Read(recovery[0]), kWin);
    EXPECT_EQ(game.Reports(),
              "warn:" + ResultsBox(folder / "lumo.rnk", "読み取り専用のファイルです。", recovery[0], "10,5,3,7,4,2026/12/16") + "\n");
    const int status = bySignal ? game.Stop(SIGTERM) : game.Close();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk);
    EXPECT_EQ(RecoveryFiles(), recovery);
    EXPECT_EQ(Read(recovery[0]), kWin);
    // The close tells that the win is still there: in a box, or, for a
    // session that is ending, on the error output.
    const std::string aside = StillAside(recovery[0], "10,5,3,7,4,2026/12/16");
    EXPECT_EQ(game.Reports(),
              "warn:" + ResultsBox(folder / "lumo.rnk", "読み取り専用のファイルです。", recovery[0], "10,5,3,7,4,2026/12/16") +
                  "\n" + (bySignal ? std::string() : "warn:" + aside + "\n"));
    std::string printed = ErrorOutput();
    for (std::size_t at; (at = printed.find('\n')) != std::string::npos && at + 1 < printed.size();) printed.replace(at, 1, "\\n");
    if (bySignal) {
      EXPECT_NE(printed.find(aside), std::string::npos) << ErrorOutput();
    } else {
      EXPECT_EQ(ErrorOutput().find("成績"), std::string::npos) << ErrorOutput();
    }
    fs::remove_all(Data());
  }
}

// A file the player may write but not read takes the win at its end, after
// a line end of its own (its last line cannot be read to tell); it is never
// rewritten whole.
TEST_F(SaveFailures, AWriteOnlyResultsFileTakesTheWinAtItsEnd) {
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.rnk", kRnk);
  player.Own(folder);
  fs::permissions(folder / "lumo.rnk", fs::perms::owner_write);
  if (!player.other && IsRoot()) GTEST_SKIP() << "root reads every file and no other user exists to run the game";

  GameProcess game;
  Start(game, exe);
  game.Send("win 10 5 2026/12/16");
  EXPECT_EQ(game.Close(), 0);

  fs::permissions(folder / "lumo.rnk", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk + "\r\n10,5,1,5,5,2026/12/16\r\n");
  EXPECT_TRUE(RecoveryFiles().empty());
  EXPECT_EQ(game.Reports(), "");
}

TEST_F(SaveFailures, AFolderThatRefusesNewFilesGetsTheWinWrittenInPlace) {
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.ini", kIni);
  Write(folder / "lumo.rnk", kRnk);
  fs::permissions(folder / "lumo.ini", fs::perms::all);
  fs::permissions(folder / "lumo.rnk", fs::perms::all & ~fs::perms::others_exec & ~fs::perms::group_exec &
                                           ~fs::perms::owner_exec);
  RefusingFolder refusing(folder);
  if (!refusing.Active()) GTEST_SKIP() << "root without the immutable flag: no folder refuses this process";

  GameProcess game;
  Start(game, exe, false);
  game.Send("win 10 5 2026/12/16");
  EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk + kWin);
  EXPECT_EQ(game.Close(), 0);
  EXPECT_EQ(game.Reports(), "");
  EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk + kWin);
  EXPECT_TRUE(RecoveryFiles().empty());
}

// A disk with no room left: the win goes to a recovery file as it is won,
// and the close names the settings it could not save; both files stay whole.
TEST_F(SaveFailures, AFullDiskKeepsBothFilesWholeAndPutsTheWinInARecoveryFile) {
  if (!IsRoot()) GTEST_SKIP() << "only root can mount the small file system that fills up";
  const fs::path disk = dir.Path() / "disk";
  fs::create_directories(disk);
  const auto exeSize = fs::file_size(LUMO_EXE);
  const std::string size = "size=" + std::to_string(exeSize + 512 * 1024);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, size.c_str()) != 0) {
    GTEST_SKIP() << "this machine does not let even root mount a small file system";
  }
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};

  const fs::path exe = Place(disk);
  const std::string ini = "[Field]\r\nWidth=25\r\nHeight=4\r\n[Pattern]\r\nType=3\r\n";
  Write(disk / "lumo.ini", ini);
  // Whole pages of rows, so that one more row needs a page of its own.
  std::string history;
  for (int i = 0; i < 2048; ++i) history += "83,21,1,5,5,2008/01/23\r\n";
  Write(disk / "lumo.rnk", history);
  {
    std::ofstream fill(disk / "fill", std::ios::binary);
    const std::string block(4096, 'x');
    while (fill.write(block.data(), block.size())) {
    }
  }

  GameProcess game;
  Start(game, exe, false);
  game.Send("win 10 5 2026/12/16");
  const std::vector<fs::path> recovery = RecoveryFiles();
  ASSERT_EQ(recovery.size(), 1u);
  EXPECT_EQ(Read(recovery[0]), "10,5,3,20,4,2026/12/16\r\n");
  EXPECT_EQ(game.Close(), 0);

  EXPECT_EQ(Read(disk / "lumo.ini"), ini);
  EXPECT_EQ(Read(disk / "lumo.rnk"), history);
  EXPECT_EQ(game.Reports(),
            "warn:" + ResultsBox(disk / "lumo.rnk", "ディスクの空きが足りません。", recovery[0], "10,5,3,20,4,2026/12/16") + "\n" +
                "warn:設定を保存できませんでした。\\n\\n" + (disk / "lumo.ini").string() + "\\nディスクの空きが足りません。\\n\\n" +
                StillAside(recovery[0], "10,5,3,20,4,2026/12/16") + "\n");
}

TEST_F(SaveFailures, ARootRunLeavesThePlayersFilesThePlayers) {
  if (!player.other) GTEST_SKIP() << "only root can run the game on another user's files";
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.ini", kIni);
  Write(folder / "lumo.rnk", kRnk);
  player.Own(folder);

  GameProcess game;
  Start(game, exe, false);
  game.Send("win 10 5 2026/12/16");
  EXPECT_EQ(game.Close(), 0);
  EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk + kWin);
  for (const char* name : {"lumo.ini", "lumo.rnk"}) {
    struct stat st {};
    ASSERT_EQ(::stat((folder / name).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, player.uid) << name;
    EXPECT_EQ(st.st_gid, player.gid) << name;
  }
}

TEST_F(SaveFailures, AFolderNameThatIsNotUtf8StillHoldsTheFiles) {
  // ゲーム in Shift-JIS, as an archive made on Japanese Windows unpacks it.
  const fs::path folder = dir.Path() / "\x83\x51\x81\x5b\x83\x80";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.ini", kIni);
  Write(folder / "lumo.rnk", kRnk);

  GameProcess game;
  Start(game, exe, false);
  game.Send("win 10 5 2026/12/16");
  EXPECT_EQ(game.Close(), 0);
  EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk + kWin);
  EXPECT_EQ(Read(folder / "lumo.ini"), kIni);
  EXPECT_FALSE(fs::exists(Home() / "config"));
}

// ---- The ways wins were lost -------------------------------------------------

// Wins and what each copy was told: the recovery file named in its box.
std::string ToldRecoveryFile(const std::string& output) {
  const std::string mark = std::string(kAside) + "\\n";
  const std::size_t at = output.find(mark);
  if (at == std::string::npos) return {};
  const std::size_t from = at + mark.size();
  return output.substr(from, output.find("\\n", from) - from);
}

// Another process (another user, when the tests run as root) holds the save
// lock the whole time: the window still does each win and each clear, and
// answers the next command, while the lock stays held; the win goes to a
// recovery file its box names, the clear is told as not done, and nothing is
// written under the other's lock. How long the window stood still is only
// printed (a 10 ms timer inside the game measures it); the limit is the
// benchmark's (bench/save_stalls.sh), since a loaded machine stretches it.
TEST_F(SaveFailures, AHeldLockNeverFreezesTheWindow) {
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.ini", kIni);
  Write(folder / "lumo.rnk", kRnk);
  Write(folder / "lumo.rnk.lock", "");
  player.Own(folder);
  const int held = ::open((folder / "lumo.rnk.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(held, 0);
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &range), 0);

  GameProcess game;
  Start(game, exe);
  // What the game said in answer to `command`, and the longest stall it saw.
  const auto run = [&](const std::string& command) {
    game.Send("watch");
    const std::size_t from = game.Output().size();
    game.Send(command);
    // A line of its own: the game's "ok" of an earlier one would answer too early.
    game.Send("stall after " + command);
    const std::string said = game.Output().substr(from);
    const std::size_t at = said.find("stall ");
    std::cout << "[ measured ] longest stall at " << command << ": "
              << (at == std::string::npos ? std::string("?") : said.substr(at + 6, said.find('\n', at) - at - 6))
              << " ms\n";
    return said.substr(0, at);
  };
  const std::string win = run("win 10 5 2026/12/16");
  const std::string told = ToldRecoveryFile(win);
  ASSERT_FALSE(told.empty()) << win;
  EXPECT_EQ(Read(told), kWin);
  const std::string clear = run("clear");
  EXPECT_NE(clear.find("warn:成績を保存できませんでした。\\n\\n" + (folder / "lumo.rnk").string()), std::string::npos)
      << clear;
  // The lock was held all along: nothing was written under it. (That the
  // window answers while a save is held up is WindowFilesTest's.)
  EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk) << "written under another's lock";
  ::close(held);
  EXPECT_EQ(game.Stop(SIGTERM), 0);
}

// Five copies on a read-only history, each winning once, all ended by one
// SIGTERM together: every win is in a recovery file of its own, the one its
// copy named, and no file took another's place.
TEST_F(SaveFailures, CopiesEndedTogetherEachKeepTheirWinInTheirOwnRecoveryFile) {
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.ini", kIni);
  Write(folder / "lumo.rnk", kRnk);
  player.Own(folder);
  fs::permissions(folder / "lumo.rnk", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  constexpr int kCopies = 5;
  std::vector<std::unique_ptr<GameProcess>> games;
  for (int i = 0; i < kCopies; ++i) {
    games.push_back(std::make_unique<GameProcess>());
    Start(*games.back(), exe, true, "stderr" + std::to_string(i) + ".txt");
  }
  for (int i = 0; i < kCopies; ++i) games[i]->Send("win " + std::to_string(100 + i) + " 5 2026/12/16");
  for (auto& g : games) g->Signal(SIGTERM);
  for (auto& g : games) EXPECT_EQ(g->WaitForEnd(), 0);

  EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk);
  EXPECT_EQ(RecoveryFiles().size(), static_cast<std::size_t>(kCopies));
  for (int i = 0; i < kCopies; ++i) {
    const std::string told = ToldRecoveryFile(games[i]->Output());
    ASSERT_FALSE(told.empty()) << games[i]->Output();
    EXPECT_EQ(Read(told), std::to_string(100 + i) + ",5,3,7,4,2026/12/16\r\n") << told;
  }
}

// Fifteen copies win twice each while another process holds the save lock:
// every win goes aside, each copy's box naming its own recovery file. They
// close together, with the lock still held or just let go (then they race
// each other for it, and a copy may bring home the files of copies that
// have ended); a close that leaves wins aside tells where. One later run
// brings every win still aside home: each is in the results file exactly
// once, and no recovery file, nor its record, is left.
TEST_F(SaveFailures, WinsAsideOfFifteenCopiesClosingTogetherAllComeHome) {
  constexpr int kCopies = 15;
  for (const bool heldAtTheClose : {true, false}) {
    SCOPED_TRACE(heldAtTheClose ? "the lock held at the close" : "the lock let go before the close");
    fs::remove_all(Data());
    const fs::path folder = dir.Path() / (heldAtTheClose ? "held" : "free");
    const fs::path exe = Place(folder);
    Write(folder / "lumo.ini", kIni);
    Write(folder / "lumo.rnk", kRnk);
    Write(folder / "lumo.rnk.lock", "");
    player.Own(folder);
    int held = ::open((folder / "lumo.rnk.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &range), 0);

    std::vector<std::unique_ptr<GameProcess>> games;
    std::vector<std::string> told(kCopies);
    for (int i = 0; i < kCopies; ++i) {
      games.push_back(std::make_unique<GameProcess>());
      Start(*games.back(), exe, true, "stderr" + std::to_string(i) + ".txt");
    }
    std::vector<std::string> rows;
    for (int i = 0; i < kCopies; ++i) {
      for (int w = 0; w < 2; ++w) {
        const std::string seconds = std::to_string(1000 + 10 * i + w);
        const std::size_t from = games[i]->Output().size();
        games[i]->Send("win " + seconds + " 5 2026/12/16");
        const std::string file = ToldRecoveryFile(games[i]->Output().substr(from));
        ASSERT_FALSE(file.empty()) << games[i]->Output();
        if (w == 0) told[i] = file;
        EXPECT_EQ(file, told[i]) << "a copy's wins went to two files";
        rows.push_back(seconds + ",5,3,7,4,2026/12/16\r\n");
      }
    }
    EXPECT_EQ(RecoveryFiles().size(), static_cast<std::size_t>(kCopies));
    if (!heldAtTheClose) ::close(held);
    for (auto& g : games) g->Send("close");
    for (auto& g : games) EXPECT_EQ(g->WaitForEnd(), 0);
    if (heldAtTheClose) ::close(held);
    // A copy that could not bring its wins home said where they still are.
    for (int i = 0; i < kCopies; ++i) {
      if (fs::exists(told[i])) {
        EXPECT_NE(games[i]->Reports().find(std::string(kStillAside) + "\\n" + told[i]), std::string::npos)
            << games[i]->Reports();
      }
    }
    if (heldAtTheClose) {
      EXPECT_EQ(RecoveryFiles().size(), static_cast<std::size_t>(kCopies));
    }

    GameProcess later;
    Start(later, exe, true, "stderr-later.txt");
    EXPECT_EQ(later.Close(), 0);
    const std::string history = Read(folder / "lumo.rnk");
    ASSERT_EQ(history.compare(0, kRnk.size(), kRnk), 0) << history;
    std::size_t length = kRnk.size();
    for (const std::string& row : rows) {
      const std::size_t at = history.find(row);
      EXPECT_NE(at, std::string::npos) << row << " is not home";
      EXPECT_EQ(history.find(row, at + 1), std::string::npos) << row << " came home twice";
      length += row.size();
    }
    EXPECT_EQ(history.size(), length) << history;
    EXPECT_TRUE(fs::is_empty(Data())) << "left in the data folder: " << fs::directory_iterator(Data())->path();
    if (heldAtTheClose) {
      EXPECT_NE(later.Reports().find("30 件を成績ファイルに戻しました"), std::string::npos) << later.Reports();
    }
  }
}

// A data folder that exists but cannot be searched: the recovery file fails
// at once with its reason, the box shows the row itself, and SIGTERM still
// ends the game at once, printing the same.
TEST_F(SaveFailures, AnUnsearchableDataFolderFailsAtOnceAndShowsTheRows) {
  if (IsRoot() && !player.other) GTEST_SKIP() << "root searches every folder and no other user exists";
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.ini", kIni);
  Write(folder / "lumo.rnk", kRnk);
  player.Own(folder);
  fs::permissions(folder / "lumo.rnk", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_directories(Data());
  player.Own(Home());
  fs::permissions(Data(), fs::perms::owner_read | fs::perms::owner_write);

  GameProcess game;
  Start(game, exe);
  game.Send("win 10 5 2026/12/16");
  EXPECT_NE(game.Reports().find("warn:成績を保存できませんでした。"), std::string::npos) << game.Output();
  EXPECT_NE(game.Reports().find("今回の成績は次のファイルにも保存できず、失われました。"), std::string::npos);
  EXPECT_NE(game.Reports().find("アクセスが許可されていません。"), std::string::npos);
  EXPECT_NE(game.Reports().find("\\n10,5,3,7,4,2026/12/16\n"), std::string::npos) << game.Reports();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(game.Stop(SIGTERM), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  fs::permissions(Data(), fs::perms::owner_all);
  EXPECT_NE(ErrorOutput().find("\n10,5,3,7,4,2026/12/16\n"), std::string::npos) << ErrorOutput();
  EXPECT_TRUE(RecoveryFiles().empty());
}

// Root running an installed copy with the player's HOME: every folder it
// makes, at every level, and every file goes to the player, so the player's
// own runs go on as before.
TEST_F(SaveFailures, ARootRunWithThePlayersHomeMakesEverythingThePlayers) {
  if (!player.other) GTEST_SKIP() << "only root can run the game on another user's home";
  const fs::path exe = Place(dir.Path() / "usr" / "games");
  for (const bool asPlayer : {false, true}) {
    SCOPED_TRACE(asPlayer ? "the player" : "root");
    GameProcess game;
    game.env = {"XDG_CONFIG_HOME=", "XDG_DATA_HOME="};
    Start(game, exe, asPlayer);
    game.Send(asPlayer ? "win 20 6 2026/12/16" : "win 10 5 2026/12/16");
    EXPECT_EQ(game.Close(), 0);
    EXPECT_EQ(game.Reports(), "");
  }
  for (const char* made : {".config", ".config/lumo", ".config/lumo/lumo.ini", ".local", ".local/share",
                           ".local/share/lumo", ".local/share/lumo/lumo.rnk", ".local/share/lumo/lumo.rnk.lock"}) {
    struct stat st {};
    ASSERT_EQ(::lstat((Home() / made).c_str(), &st), 0) << made;
    EXPECT_EQ(st.st_uid, player.uid) << made;
    EXPECT_EQ(st.st_gid, player.gid) << made;
    if (S_ISDIR(st.st_mode)) {
      EXPECT_EQ(st.st_mode & 07777, 0700u) << made;
    }
  }
  EXPECT_EQ(Read(Home() / ".local/share/lumo/lumo.rnk"), "10,5,1,5,5,2026/12/16\r\n20,6,1,5,5,2026/12/16\r\n");
}

// Files beside the two files are the player's: backups of any name stay, and
// only the game's own leftovers of a killed save go, for both files.
TEST_F(SaveFailures, ThePlayersBackupsStayAndOnlyTheGamesLeftoversGo) {
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.ini", kIni);
  Write(folder / "lumo.rnk", kRnk);
  const std::vector<std::string> backups = {"lumo.rnk.backup", "lumo.rnk.bak001", "lumo.rnk.2024Q1",
                                            "lumo.rnk.Ab3dE9", "lumo.ini.Ab3dE9",  "lumo.ini.backup"};
  for (const std::string& b : backups) Write(folder / b, kRnk);
  Write(folder / ".lumo.rnk.tmp-Ab3dE9", "half a save");
  Write(folder / ".lumo.ini.tmp-Ab3dE9", "half a save");
  player.Own(folder);

  GameProcess game;
  Start(game, exe);
  game.Send("win 10 5 2026/12/16");
  EXPECT_EQ(game.Close(), 0);
  for (const std::string& b : backups) EXPECT_EQ(Read(folder / b), kRnk) << b;
  EXPECT_FALSE(fs::exists(folder / ".lumo.rnk.tmp-Ab3dE9"));
  EXPECT_FALSE(fs::exists(folder / ".lumo.ini.tmp-Ab3dE9"));
  EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk + kWin);
}

// A lock file nobody can use (root's 0600 one, or the player's link to a
// lock that is gone): no copy locks anything else instead (a lock on the
// folder would be a lever for any user who can read it), so every win of
// eight copies closing together on a long history goes to the recovery file
// its copy names, once.
TEST_F(SaveFailures, AnUnusableLockFileStillKeepsEveryWinOfCopiesClosingTogether) {
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  std::string history;
  for (int i = 0; i < 300000; ++i) history += "83,21,1,5,5,2008/01/23\r\n";
  Write(folder / "lumo.rnk", history);
  if (player.other) {
    Write(folder / "lumo.rnk.lock", "");
    fs::permissions(folder / "lumo.rnk.lock", fs::perms::owner_read | fs::perms::owner_write);
    player.Own(folder);
    ASSERT_EQ(::chown((folder / "lumo.rnk.lock").c_str(), 0, 0), 0);
  } else {
    fs::create_symlink(folder / "gone" / "lumo.lock", folder / "lumo.rnk.lock");
  }
  constexpr int kCopies = 8;
  std::vector<std::unique_ptr<GameProcess>> games;
  for (int i = 0; i < kCopies; ++i) {
    games.push_back(std::make_unique<GameProcess>());
    Start(*games.back(), exe, true, "stderr" + std::to_string(i) + ".txt");
  }
  std::string wins;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kCopies; ++i) {
      const std::string seconds = std::to_string(1000 + round * 100 + i);
      games[i]->Send("win " + seconds + " 5 2026/12/16");
    }
  }
  // Spread over the saves, so that some copies come to the lock while others
  // are replacing the file.
  for (auto& g : games) {
    g->Signal(SIGTERM);
    ::usleep(120000);
  }
  for (auto& g : games) EXPECT_EQ(g->WaitForEnd(), 0);
  // No copy can lock, so none writes the history: every win is kept once,
  // in the recovery file its copy named.
  EXPECT_EQ(Read(folder / "lumo.rnk"), history);
  std::string kept;
  for (const fs::path& file : RecoveryFiles()) kept += Read(file);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kCopies; ++i) {
      const std::string row = std::to_string(1000 + round * 100 + i) + ",5,1,5,5,2026/12/16\r\n";
      const std::size_t at = kept.find(row);
      EXPECT_NE(at, std::string::npos) << row;
      EXPECT_EQ(kept.find(row, at + 1), std::string::npos) << row;
    }
  }
  EXPECT_EQ(kept.size(), 2u * kCopies * std::string("1000,5,1,5,5,2026/12/16\r\n").size());
  for (auto& g : games) EXPECT_NE(g->Reports().find(kAside), std::string::npos);
}

// A history whose apparent size is beyond any real one (a sparse file anyone
// who may write a shared history could plant) is refused at start-up with a
// message, the list stays empty, and the close leaves the file as it was.
TEST_F(SaveFailures, AHistoryTooLargeToBeRealIsRefusedWithAMessageAndLeftAsItIs) {
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.ini", kIni);
  Write(folder / "lumo.rnk", kRnk);
  const std::uintmax_t size = (std::uintmax_t{256} << 20) + 1;
  fs::resize_file(folder / "lumo.rnk", size);
  player.Own(folder);
  GameProcess game;
  Start(game, exe);
  game.Send("idle");
  game.Send("rows");
  EXPECT_NE(game.Output().find("rows 0\n"), std::string::npos) << game.Output();
  EXPECT_EQ(game.Reports(), "warn:成績ファイルが大きすぎるため、読み込みませんでした。ファイルはそのままにしてあります。\\n" +
                                (folder / "lumo.rnk").string() + "\n");
  EXPECT_EQ(game.Close(), 0);
  EXPECT_EQ(fs::file_size(folder / "lumo.rnk"), size);
  std::ifstream in(folder / "lumo.rnk", std::ios::binary);
  std::string head(kRnk.size(), '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  EXPECT_EQ(head, kRnk);
}

// A win is on the disk the moment it is won: a kill right after loses nothing.
TEST_F(SaveFailures, AWinFollowedBySigkillIsInTheResultsFile) {
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.ini", kIni);
  Write(folder / "lumo.rnk", kRnk);
  player.Own(folder);
  GameProcess game;
  Start(game, exe);
  game.Send("win 10 5 2026/12/16");
  game.Send("clear");
  game.Send("win 20 6 2026/12/16");
  const int status = game.Stop(SIGKILL);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_EQ(Read(folder / "lumo.rnk"), "20,6,3,7,4,2026/12/16\r\n");
  EXPECT_EQ(Read(folder / "lumo.ini"), kIni);
}

// The smaller ones: the player's own link for the lock file is used; a lock
// that cannot be had at all is named as such beside the results file; a data
// folder that is a file says so.
TEST_F(SaveFailures, ThePlayersOwnLockLinkIsUsed) {
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.rnk", kRnk);
  fs::create_directories(dir.Path() / "locks");
  Write(dir.Path() / "locks" / "lumo.lock", "");
  fs::create_symlink(dir.Path() / "locks" / "lumo.lock", folder / "lumo.rnk.lock");
  player.Own(folder);
  player.Own(dir.Path() / "locks");
  GameProcess game;
  Start(game, exe);
  game.Send("win 10 5 2026/12/16");
  EXPECT_EQ(game.Close(), 0);
  EXPECT_EQ(game.Reports(), "");
  EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk + "10,5,1,5,5,2026/12/16\r\n");
  EXPECT_TRUE(RecoveryFiles().empty());
}

TEST_F(SaveFailures, ALockThatCannotBeHadIsNamedBesideTheResultsFile) {
  if (IsRoot() && !player.other) GTEST_SKIP() << "root reads every folder and no other user exists";
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.rnk", kRnk);
  fs::create_symlink(folder / "gone" / "lumo.lock", folder / "lumo.rnk.lock");
  player.Own(folder);
  // Neither the lock file's target nor the folder can be opened to lock.
  fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_exec |
                              fs::perms::others_exec);
  GameProcess game;
  Start(game, exe);
  game.Send("win 10 5 2026/12/16");
  EXPECT_EQ(game.Close(), 0);
  fs::permissions(folder, fs::perms::owner_all);
  const std::vector<fs::path> recovery = RecoveryFiles();
  ASSERT_EQ(recovery.size(), 1u);
  EXPECT_EQ(game.Reports(), "warn:" + ResultsBox(folder / "lumo.rnk",
                                                 "保存のためのロックを取得できません（ファイルまたはフォルダーが見つかりません）。",
                                                 recovery[0]) + "\n" +
                                "warn:" + StillAside(recovery[0], "10,5,1,5,5,2026/12/16") + "\n");
  EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk);
}

TEST_F(SaveFailures, ADataFolderThatIsAFileIsNamedSo) {
  const fs::path exe = Place(dir.Path() / "usr" / "games");
  Write(Home() / "data", "a file");
  player.Own(Home());
  GameProcess game;
  Start(game, exe);
  game.Send("win 10 5 2026/12/16");
  EXPECT_EQ(game.Close(), 0);
  EXPECT_NE(game.Reports().find((Home() / "data").string() + "\\nフォルダーではなくファイルです。"), std::string::npos)
      << game.Reports();
}

// Memory runs out at the close (a huge settings file under a limit on the
// address space): the win is on the disk already, and the player is told in
// Japanese; a session signal gets the same text on the error output and
// nothing waits on a box.
TEST_F(SaveFailures, OutOfMemoryAtTheCloseIsToldInJapaneseAndTheWinIsKept) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer cannot run under an address-space limit";
#else
  const std::string oom = "メモリが足りないため、成績と設定を保存できなかったおそれがあります。";
  for (const bool bySignal : {false, true}) {
    SCOPED_TRACE(bySignal);
    const fs::path folder = dir.Path() / (bySignal ? "signal" : "close");
    const fs::path exe = Place(folder);
    std::string ini = "[Field]\r\nWidth=7\r\n[Big]\r\n";
    const std::string line = "x=" + std::string(1000, 'y') + "\r\n";
    for (int i = 0; i < 100000; ++i) ini += line;
    Write(folder / "lumo.ini", ini);
    player.Own(folder);
    GameProcess game;
    game.addressLimit = 300ull << 20;
    Start(game, exe);
    game.Send("win 10 5 2026/12/16");
    const auto start = std::chrono::steady_clock::now();
    const int status = bySignal ? game.Stop(SIGTERM) : game.Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Read(folder / "lumo.rnk"), "10,5,1,7,5,2026/12/16\r\n");
    const std::string told = bySignal ? ErrorOutput() : game.Reports();
    EXPECT_NE(told.find(oom), std::string::npos) << told;
    EXPECT_EQ(told.find("bad_alloc"), std::string::npos) << told;
    if (bySignal) {
      EXPECT_EQ(game.Reports(), "");
    }
  }
#endif
}

// A desktop session that asks for the game's data gets the close's save, and
// the game goes on: killed afterwards, both files hold what it had.
TEST_F(SaveFailures, ASessionAskingForTheDataGetsTheClosesSave) {
  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.rnk", kRnk);
  player.Own(folder);
  GameProcess game;
  Start(game, exe);
  game.Send("win 10 5 2026/12/16");
  game.Send("session");
  EXPECT_EQ(Read(folder / "lumo.ini"), "[Field]\r\nWidth=5\r\nHeight=5\r\n[Pattern]\r\nType=1\r\n");
  game.Send("win 20 6 2026/12/16");
  EXPECT_TRUE(WIFSIGNALED(game.Stop(SIGKILL)));
  EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk + "10,5,1,5,5,2026/12/16\r\n20,6,1,5,5,2026/12/16\r\n");
  EXPECT_EQ(game.Reports(), "");
}

// The X server goes away under a running game: Qt ends it, and every win
// won so far is in the results file.
TEST_F(SaveFailures, LosingTheXConnectionKeepsEveryWin) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "Qt's X plugin itself trips the address sanitizer's string checks (strndup) at start-up";
#endif
  if (::access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no Xvfb on this machine";
  // The server picks a free display itself and writes its number to a pipe
  // (-displayfd): a number chosen here could be one in use.
  int numbers[2];
  ASSERT_EQ(::pipe(numbers), 0);
  ::fcntl(numbers[0], F_SETFD, FD_CLOEXEC);
  pid_t server = -1;
  std::string xvfb = "/usr/bin/Xvfb", displayfd = "-displayfd", fd = std::to_string(numbers[1]),
              nolisten = "-nolisten", tcp = "tcp";
  char* argv[] = {xvfb.data(), displayfd.data(), fd.data(), nolisten.data(), tcp.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Nothing of the test's own output is handed on: a server left behind
  // would keep a test runner waiting for it to close.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = ::posix_spawn(&server, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(numbers[1]);
  ASSERT_EQ(spawned, 0);
  // Ended however the test ends, a failed assertion included.
  struct Stop {
    pid_t pid;
    int fd;
    ~Stop() {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      ::close(fd);
    }
  } stop{server, numbers[0]};
  std::string display;
  for (char c = 0; c != '\n';) {
    pollfd p{numbers[0], POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0 || ::read(numbers[0], &c, 1) != 1) GTEST_SKIP() << "Xvfb did not start";
    if (c != '\n') display += c;
  }
  const std::string name = ":" + display;

  const fs::path folder = dir.Path() / "game";
  const fs::path exe = Place(folder);
  Write(folder / "lumo.rnk", kRnk);
  player.Own(folder);
  GameProcess game;
  game.env = {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + name};
  Start(game, exe);
  if (HasFatalFailure()) return;
  game.Send("win 10 5 2026/12/16");
  game.Send("win 20 6 2026/12/16");
  ::kill(server, SIGKILL);
  const int status = game.WaitForEnd();
  EXPECT_TRUE(WIFEXITED(status) || WIFSIGNALED(status));
  EXPECT_EQ(Read(folder / "lumo.rnk"), kRnk + "10,5,1,5,5,2026/12/16\r\n20,6,1,5,5,2026/12/16\r\n");
}

}  // namespace
