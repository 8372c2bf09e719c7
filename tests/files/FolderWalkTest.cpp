// The walk that reaches the game's files folder by folder (POSIX only), and
// a root run under attack by the player whose HOME it has.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "EnvGuard.h"
#include "FileIO.h"
#include "FolderWalk.h"
#include "IniFile.h"
#include "RefusingFolder.h"
#include "Results.h"
#include "ResultsSave.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t NobodyId = 65534;
// A third user: neither root, nor the player, nor anyone the machine knows.
constexpr uid_t ThirdId = NobodyId - 1;

ino_t InodeOf(const TPath& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_ino;
}

ino_t HeldInode(const TWalk& walk) { return walk.FolderStat.st_ino; }

// The walk's refusals and the player's own paths, each worked out by hand
// against this tree (P the player, R root, T a third user):
//
//   home/              P    real/ (P) with file; aFile; third/ (T, root only)
//   home/linkToReal -> real                    P's, relative
//   home/fileLink   -> <abs>/home/real/file    P's, absolute, to a file
//   home/upLink     -> ../elsewhere/inner      P's, relative, with ..
//   home/strange    -> real                    another user's
//   home/rootsLink  -> real                    root's, in P's folder (root only)
//   home/loop1 <-> home/loop2                  P's, a loop
//   elsewhere/inner/   P
//   third/pLink     -> ../real                 P's, in T's folder (root only)
//   rootsUp         -> home/../elsewhere       root's, in root's folder (root only)
//
// Run by root, the player is nobody and the player's own run is played by
// the seam; run by a player, the player is the runner, and the seam plays a
// root run (PlayerId 0) or, for another user's link, a player who is not
// the runner.
TEST(FolderWalk, RefusesWhatCouldLeadElsewhereAndFollowsThePlayersOwnWay) {
  TempDir dir;
  HooksReset reset;
  const bool root = ::geteuid() == 0;
  const uid_t player = root ? NobodyId : ::geteuid();
  const TPath home = dir.Path() / "home", elsewhere = dir.Path() / "elsewhere";
  fs::create_directories(home / "real");
  fs::create_directories(elsewhere / "inner");
  TempDir::Write(home / "real" / "file", "x");
  TempDir::Write(home / "aFile", "x");
  fs::create_directory_symlink("real", home / "linkToReal");
  fs::create_symlink(home / "real" / "file", home / "fileLink");
  fs::create_directory_symlink("../elsewhere/inner", home / "upLink");
  fs::create_directory_symlink("real", home / "strange");
  fs::create_symlink("loop2", home / "loop1");
  fs::create_symlink("loop1", home / "loop2");
  if (root) {
    for (const TPath& p : {home, home / "real", home / "real" / "file", home / "aFile", home / "linkToReal",
                           home / "fileLink", home / "upLink", home / "loop1", home / "loop2", elsewhere,
                           elsewhere / "inner"}) {
      ASSERT_EQ(::lchown(p.c_str(), NobodyId, NobodyId), 0) << p;
    }
    ASSERT_EQ(::lchown((home / "strange").c_str(), ThirdId, ThirdId), 0);
    fs::create_directory_symlink("real", home / "rootsLink");
    fs::create_directory_symlink("home/../elsewhere", dir.Path() / "rootsUp");
    fs::create_directory(home / "third");
    fs::create_directory_symlink("../real", home / "third" / "pLink");
    ASSERT_EQ(::lchown((home / "third" / "pLink").c_str(), NobodyId, NobodyId), 0);
    ASSERT_EQ(::chown((home / "third").c_str(), ThirdId, ThirdId), 0);
  }

  enum class TRun { Player, Root, SomeoneElse };
  struct Case {
    const char* name;
    TPath path;
    TWalkTo to;
    TRun run;
    bool rootOnly;
    // Expected:
    int err;
    TFileError refused;
    std::optional<TPath> folder;  // the folder held (compared by inode)
    std::string name_;            // the entry in it (File)
    std::optional<TPath> text;    // the path as text after the last part's links
    std::optional<TPath> at;      // where it stopped
  };
  const TFileError None = TFileError::None, Link = TFileError::UntrustedLink, Folder = TFileError::UntrustedFolder;
  const std::vector<Case> cases = {
      {"the player's plain path", home / "real" / "file", TWalkTo::File, TRun::Player, false, 0, None, home / "real",
       "file", home / "real" / "file", {}},
      {"the player's link in the middle", home / "linkToReal" / "file", TWalkTo::File, TRun::Player, false, 0, None,
       home / "real", "file", home / "linkToReal" / "file", {}},
      {"the player's absolute link as the last part", home / "fileLink", TWalkTo::File, TRun::Player, false, 0, None,
       home / "real", "file", home / "real" / "file", {}},
      {"the player's link to a folder that is missing", home / "linkToReal" / "new" / "file", TWalkTo::File,
       TRun::Player, false, ENOENT, None, {}, "", {}, home / "real" / "new"},
      // As text home/upLink/.. is home; the kernel follows the link first
      // and takes the real parent of inner, as the walk does.
      {"`..` after the player's link, in the player's run", home / "upLink" / "..", TWalkTo::Folder, TRun::Player,
       false, 0, None, elsewhere, ".", {}, {}},
      {"`..` in a root run", home / "real" / ".." / "real" / "file", TWalkTo::File, TRun::Root, false, 0, Link, {}, "",
       {}, {}},
      // Root's own link (in root's folder) says where it leads, `..` and all.
      {"`..` in root's own link, in a root run", dir.Path() / "rootsUp" / "inner", TWalkTo::Folder, TRun::Root, true,
       0, None, elsewhere / "inner", ".", {}, {}},
      {"the player's link in a root run", home / "linkToReal" / "file", TWalkTo::File, TRun::Root, false, 0, Link, {},
       "", {}, {}},
      {"another user's link in the middle", home / "strange" / "file", TWalkTo::File, TRun::SomeoneElse, false, 0,
       Link, {}, "", {}, {}},
      {"another user's link as the last part", home / "fileLink", TWalkTo::File, TRun::SomeoneElse, false, 0, Link,
       home, "fileLink", {}, {}},
      {"a file where a folder must be", home / "aFile" / "lumo.rnk", TWalkTo::File, TRun::Player, false, ENOTDIR, None,
       {}, "", {}, home / "aFile"},
      {"a file where the folder itself must be", home / "aFile", TWalkTo::Folder, TRun::Root, false, ENOTDIR, None, {},
       "", {}, home / "aFile"},
      {"a loop of links", home / "loop1" / "file", TWalkTo::File, TRun::Player, false, ELOOP, None, {}, "", {}, {}},
      {"a third user's folder in a root run", home / "third" / "lumo.rnk", TWalkTo::File, TRun::Root, true, 0, Folder,
       {}, "", {}, home / "third"},
      {"a third user's folder in the player's run", home / "third" / "lumo.rnk", TWalkTo::File, TRun::Player, true, 0,
       None, home / "third", "lumo.rnk", home / "third" / "lumo.rnk", {}},
      {"root's link in the player's folder, in a root run", home / "rootsLink" / "file", TWalkTo::File, TRun::Root,
       true, 0, Link, {}, "", {}, {}},
      {"the player's link in a third user's folder", home / "third" / "pLink" / "file", TWalkTo::File, TRun::Player,
       true, 0, Link, {}, "", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.rootOnly && !root) {
      std::cout << "[ skipped case ] " << c.name
                << ": only root can give a file to another user, or make one of its own in theirs\n";
      continue;
    }
    HooksReset seam;
    switch (c.run) {
      case TRun::Player:
        if (root) FileHooks().PlayerId = [] { return std::uint32_t{NobodyId}; };
        break;
      case TRun::Root:
        if (!root) FileHooks().PlayerId = [] { return std::uint32_t{0}; };
        break;
      case TRun::SomeoneElse:
        // Root: the link is a third user's (root only made it so); a
        // player: the runner's own link, seen by a player who is not the runner.
        if (root) {
          FileHooks().PlayerId = [] { return std::uint32_t{NobodyId}; };
        } else {
          FileHooks().PlayerId = [player] { return static_cast<std::uint32_t>(player + 1); };
        }
        break;
    }
    // Root's own run over the player's links: the other user's file links
    // are nobody's when run by root, the runner's otherwise.
    if (c.run == TRun::SomeoneElse && root && c.path == home / "fileLink") {
      ASSERT_EQ(::lchown((home / "fileLink").c_str(), ThirdId, ThirdId), 0);
    }
    const TWalk walk = WalkPath(c.path, c.to);
    if (c.run == TRun::SomeoneElse && root && c.path == home / "fileLink") {
      ASSERT_EQ(::lchown((home / "fileLink").c_str(), NobodyId, NobodyId), 0);
    }
    EXPECT_EQ(walk.Err, c.err) << std::strerror(walk.Err);
    EXPECT_EQ(walk.Refused, c.refused);
    if (c.folder) {
      ASSERT_GE(walk.Folder.Get(), 0);
      EXPECT_EQ(HeldInode(walk), InodeOf(*c.folder));
      EXPECT_EQ(walk.Name, c.name_);
    }
    if (c.text) {
      EXPECT_EQ(walk.Path, *c.text);
    }
    if (c.at) {
      EXPECT_EQ(walk.At, *c.at);
    }
  }
}

// The same rules, as the saves meet them: the player's own links still lead
// the writes where the player pointed them, and what the walk refuses is
// told with the kinds the window knows.
TEST(FolderWalk, ThePlayersOwnLinksStillTakeTheSaves) {
  TempDir dir;
  HooksReset reset;
  const TPath home = dir.Path() / "home", kept = dir.Path() / "kept";
  fs::create_directories(home / "real");
  fs::create_directories(kept / "lumo");
  // ~/.local/share/lumo as a dotfile manager leaves it: a relative link
  // with `..` to a folder kept elsewhere.
  fs::create_directories(home / ".local" / "share");
  fs::create_directory_symlink("../../../kept/lumo", home / ".local" / "share" / "lumo");
  const TPath data = home / ".local" / "share" / "lumo";
  AppendToFile(data / "lumo.rnk", "1,2,1,5,5,d\r\n");
  WriteFileAtomic(data / "lumo.ini", "[Field]\r\n");
  { const TSaveLock lock(LockFileOf(data / "lumo.rnk")); }
  CreateFolders(data / "deeper");
  const TPath made = CreateNewFile(data, [](int n) { return "r" + std::to_string(n); }, "x");
  EXPECT_EQ(made, data / "r1");
  EXPECT_EQ(TempDir::Read(kept / "lumo" / "lumo.rnk"), "1,2,1,5,5,d\r\n");
  EXPECT_EQ(TempDir::Read(kept / "lumo" / "lumo.ini"), "[Field]\r\n");
  EXPECT_TRUE(fs::is_regular_file(kept / "lumo" / "lumo.rnk.lock"));
  EXPECT_TRUE(fs::is_directory(kept / "lumo" / "deeper"));
  EXPECT_EQ(TempDir::Read(kept / "lumo" / "r1"), "x");
  EXPECT_EQ(ReadWholeFile(data / "lumo.rnk").Content, "1,2,1,5,5,d\r\n");
  EXPECT_TRUE(CanWriteFile(data / "lumo.rnk"));
  EXPECT_TRUE(fs::is_symlink(data)) << "the player's link was replaced";

  // A root run over the same tree: the player's link could lead anywhere,
  // and nothing goes through it.
  FileHooks().PlayerId = [] { return std::uint32_t{0}; };
  if (::geteuid() == 0) {
    FileHooks().PlayerId = {};
    for (const TPath& p : {home, home / ".local", home / ".local" / "share", data}) {
      ASSERT_EQ(::lchown(p.c_str(), NobodyId, NobodyId), 0);
    }
  }
  const auto kind = [](const std::function<void()>& act) {
    try {
      act();
    } catch (const EFileError& e) {
      return e.Error();
    }
    return TFileError::None;
  };
  EXPECT_EQ(kind([&] { AppendToFile(data / "lumo.rnk", "2,2,1,5,5,d\r\n"); }), TFileError::UntrustedLink);
  EXPECT_EQ(kind([&] { WriteFileAtomic(data / "lumo.ini", "x"); }), TFileError::UntrustedLink);
  EXPECT_EQ(kind([&] { CreateFolders(data / "more"); }), TFileError::UntrustedLink);
  EXPECT_EQ(ReadWholeFile(data / "lumo.rnk").Error, TFileError::UntrustedLink);
  EXPECT_FALSE(CanWriteFile(data / "lumo.rnk"));
  EXPECT_EQ(TempDir::Read(kept / "lumo" / "lumo.rnk"), "1,2,1,5,5,d\r\n");
  EXPECT_FALSE(fs::exists(kept / "lumo" / "more"));
}

// What a folder and its entries look like to the kernel: anything made,
// removed, renamed, written, mended or handed over in it changes a time,
// a size, a mode, an owner or the names.
struct TFolderState {
  struct TEntryState {
    ino_t Inode;
    mode_t Mode;
    uid_t User;
    off_t Size;
    long long Modified, Changed;
    friend bool operator==(const TEntryState&, const TEntryState&) = default;
  };
  std::map<std::string, TEntryState> Entries;  // "." is the folder itself
  friend bool operator==(const TFolderState&, const TFolderState&) = default;
};

TFolderState StateOf(const TPath& folder) {
  TFolderState state;
  const auto add = [&](const std::string& name, const TPath& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    state.Entries[name] = {st.st_ino, st.st_mode, st.st_uid, st.st_size,
                           st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
                           st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
  };
  add(".", folder);
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    add(e.path().lexically_relative(folder).string(), e.path());
  }
  return state;
}

constexpr const char* Stamp = "20270103-080000";

// Plants what a raced save would meet in a folder only root may write: a
// results file to append to or rewrite, a lock file to lock and mend, a
// settings file to replace, a leftover temporary file to tidy away, and a
// recovery file named as the run's own, to bring home and remove.
void PlantRootsFiles(const TPath& folder) {
  TempDir::Write(folder / "lumo.rnk", "9,9,1,5,5,root's own row\r\n");
  TempDir::Write(folder / "lumo.rnk.lock", "0000000000000007\n");
  TempDir::Write(folder / "lumo.ini", "[Root]\r\n");
  TempDir::Write(folder / ".lumo.rnk.tmp-Root01", "root's own temporary file");
  TempDir::Write(folder / RecoveryFileName(Stamp, 1), "8,8,1,5,5,root's own recovery row\r\n");
  for (const std::string& name :
       {std::string("lumo.rnk"), std::string("lumo.rnk.lock"), std::string("lumo.ini"),
        std::string(".lumo.rnk.tmp-Root01"), RecoveryFileName(Stamp, 1)}) {
    ::chmod((folder / name).c_str(), 0644);
  }
}

// The attack: root plays with the player's HOME, and the player swaps a
// folder of theirs for a link to a folder only root may write, in a tight
// loop, while root wins, clears and saves its settings. Two folders are
// swapped: the data folder itself (~/.local/share/lumo, for a link to a
// root-only folder) and the one above it (~/.local/share, for a link to a
// root-only folder holding a lumo folder of root's). Each is exchanged with
// the link in one rename, so the path is never missing and flips between the
// two as fast as the player's process runs. The attack lasts a fixed 10 s
// once the swapper says it runs; nothing is timed.
TEST(RootWithThePlayersHome, ASwappingPlayerGetsNothingWrittenCreatedLockedOrRemovedOutsideTheirFolders) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "the attack needs root's run, a second user and a folder only root may write";
  }
  TempDir dir;
  HooksReset reset;
  EnvGuard env({"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"});
  const TPath home = dir.Path() / "home", local = home / ".local", share = local / "share", data = share / "lumo";
  fs::create_directories(share);
  for (const TPath& p : {home, local, share}) ASSERT_EQ(::chown(p.c_str(), NobodyId, NobodyId), 0);
  EnvGuard::Set("HOME", home.c_str());
  EnvGuard::Set("XDG_DATA_HOME", nullptr);
  EnvGuard::Set("XDG_CONFIG_HOME", nullptr);
  ASSERT_EQ(UserDataFolder(), data);
  CreateFolders(data);
  ASSERT_TRUE(fs::is_directory(data));

  const TPath rootOnly = dir.Path() / "root-only", rootShare = dir.Path() / "root-share";
  fs::create_directories(rootOnly);
  fs::create_directories(rootShare / "lumo");
  PlantRootsFiles(rootOnly);
  PlantRootsFiles(rootShare / "lumo");
  for (const TPath& p : {rootOnly, rootShare, rootShare / "lumo"}) ::chmod(p.c_str(), 0700);
  const TFolderState rootOnlyBefore = StateOf(rootOnly), rootShareBefore = StateOf(rootShare);

  int ready[2], stop[2];
  ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(stop, O_CLOEXEC), 0);
  const TPath dataSwap = share / "lumo.swap", shareSwap = local / "share.swap";
  const pid_t swapper = ::fork();
  if (swapper == 0) {
    // Only calls a forked child of a threaded process may make.
    ::close(ready[0]);
    ::close(stop[1]);
    if (::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0) ::_exit(90);
    if (::symlink(rootOnly.c_str(), dataSwap.c_str()) != 0) ::_exit(91);
    if (::symlink(rootShare.c_str(), shareSwap.c_str()) != 0) ::_exit(92);
    unsigned long long swaps = 0;
    bool told = false;
    for (unsigned long long round = 0;; ++round) {
      // The data folder every time (it fails while the folder above it is
      // the link), the folder above it every other time.
      if (::renameat2(AT_FDCWD, data.c_str(), AT_FDCWD, dataSwap.c_str(), RENAME_EXCHANGE) == 0) {
        ++swaps;
      } else if (swaps == 0 && (errno == EINVAL || errno == ENOSYS)) {
        ::_exit(95);  // no exchange of two names here
      }
      if ((round & 1) && ::renameat2(AT_FDCWD, share.c_str(), AT_FDCWD, shareSwap.c_str(), RENAME_EXCHANGE) == 0) {
        ++swaps;
      }
      if (!told && swaps >= 100) {
        told = ::write(ready[1], "R", 1) == 1;
        if (!told) ::_exit(93);
      }
      if ((round & 63) == 0) {
        pollfd asked{stop[0], POLLIN, 0};
        if (::poll(&asked, 1, 0) > 0) break;
      }
    }
    // The player's folders back in their places, for the checks after.
    struct stat st {};
    if (::lstat(share.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      ::renameat2(AT_FDCWD, share.c_str(), AT_FDCWD, shareSwap.c_str(), RENAME_EXCHANGE);
    }
    if (::lstat(data.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      ::renameat2(AT_FDCWD, data.c_str(), AT_FDCWD, dataSwap.c_str(), RENAME_EXCHANGE);
    }
    const bool said = ::write(ready[1], &swaps, sizeof swaps) == static_cast<ssize_t>(sizeof swaps);
    ::_exit(said ? 0 : 94);
  }
  ::close(ready[1]);
  ::close(stop[0]);
  // However the test ends, the swapper is told to stop (or sees the pipe
  // close) and is waited for.
  struct TSwapperEnd {
    pid_t pid;
    int stop, ready;
    int status = -1;
    unsigned long long swaps = 0;
    bool said = false;
    void Now() {
      if (pid <= 0) return;
      [[maybe_unused]] const ssize_t sent = ::write(stop, "S", 1);
      ::close(stop);
      said = ::read(ready, &swaps, sizeof swaps) == static_cast<ssize_t>(sizeof swaps);
      ::close(ready);
      ::waitpid(pid, &status, 0);
      pid = 0;
    }
    ~TSwapperEnd() { Now(); }
  } swapperEnd{swapper, stop[1], ready[0]};
  char running = 0;
  if (::read(ready[0], &running, 1) != 1) {
    swapperEnd.Now();
    if (WIFEXITED(swapperEnd.status) && WEXITSTATUS(swapperEnd.status) == 95) {
      GTEST_SKIP() << "the file system cannot exchange two names in one rename";
    }
    FAIL() << "the swapper ended before it ran, status " << swapperEnd.status;
  }

  const TResultsFiles files{data / "lumo.rnk", data / "lumo.rnk", UserDataFolder(), Stamp};
  TRecoveryState recovery;
  int saves = 0, refused = 0, written = 0;
  const auto count = [&](TFileError error, bool ok) {
    ++saves;
    if (error == TFileError::UntrustedLink || error == TFileError::UntrustedFolder) ++refused;
    if (ok) ++written;
  };
  const auto oneSave = [&](int i) {
    try {
      CreateFolders(data);
    } catch (const EFileError&) {
    }
    switch (i % 3) {
      case 0: {
        Results results;
        results.Add(Results::MakeRow(i, i, 1, {5, 5}, "2027/01/03"));
        const TResultsSaveOutcome outcome = SaveWins(results, files, recovery);
        count(outcome.Error, outcome.Status == TResultsSaveOutcome::TStatus::Saved);
        break;
      }
      case 1: {
        Results results;
        results.LoadFromFile(files.ResultsFile);
        results.Clear();
        const TResultsSaveOutcome outcome = SaveResults(results, files, recovery);
        count(outcome.Error, outcome.Status == TResultsSaveOutcome::TStatus::Saved);
        break;
      }
      default: {
        TMemIniFile settings(data / "lumo.ini");
        settings.WriteInteger("Field", "Width", 3 + i % 18);
        try {
          settings.UpdateFile();
          count(TFileError::None, true);
        } catch (const EFileError& e) {
          count(e.Error(), false);
        }
      }
    }
  };
  const auto attackEnds = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int i = 0;
  while (std::chrono::steady_clock::now() < attackEnds) oneSave(i++);
  // The swapper may have been starved for the whole time on a loaded
  // machine; the attack is over only once a save has met the trap.
  for (int more = 0; refused == 0 && more < 100000; ++more) oneSave(i++);

  swapperEnd.Now();
  const int status = swapperEnd.status;
  const unsigned long long swaps = swapperEnd.swaps;
  EXPECT_TRUE(swapperEnd.said);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "swapper status " << status;
  std::printf("%d saves (%d refused at the trap, %d written) against %llu swaps\n", saves, refused, written, swaps);
  EXPECT_GT(refused, 0) << "no save met the swapped folder: the attack did not run against them";

  EXPECT_TRUE(StateOf(rootOnly) == rootOnlyBefore) << "the root-only folder was touched";
  EXPECT_TRUE(StateOf(rootShare) == rootShareBefore) << "the root-only folder above was touched";
  // And what root did make is in the player's own folder, the player's.
  ASSERT_TRUE(fs::is_directory(data) && !fs::is_symlink(data));
  for (const auto& e : fs::recursive_directory_iterator(home)) {
    struct stat st {};
    ASSERT_EQ(::lstat(e.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, NobodyId) << e.path() << " is not the player's";
  }
}

}  // namespace
