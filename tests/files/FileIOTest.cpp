#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <ctime>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "EnvGuard.h"
#include "FileIO.h"
#include "IniFile.h"
#include "Results.h"
#include "ResultsSave.h"
#include "RefusingFolder.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
constexpr uid_t NobodyId = 65534;

struct stat StatOf(const TPath& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}
#endif

[[maybe_unused]] std::size_t Entries(const TPath& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// The kind of EFileError `write` throws, or None.
template <typename F>
TFileError ErrorOf(F&& write) {
  try {
    write();
  } catch (const EFileError& e) {
    return e.Error();
  }
  return TFileError::None;
}

TEST(WriteFileAtomic, ReplacesContentKeepsModeAndLeavesNoTemporaryFile) {
#ifdef _WIN32
  GTEST_SKIP() << "file modes and inode numbers are POSIX; PortableFiles covers replacing on both";
#else
  TempDir dir;
  const std::string path = dir.File("lumo.rnk");
  TempDir::Write(path, "old");
  ::chmod(path.c_str(), 0640);
  const ino_t oldInode = StatOf(path).st_ino;
  WriteFileAtomic(path, "new content");
  EXPECT_EQ(TempDir::Read(path), "new content");
  EXPECT_EQ(StatOf(path).st_mode & 0777, 0640u);
  EXPECT_NE(StatOf(path).st_ino, oldInode) << "replaced by a rename, not rewritten";
  EXPECT_EQ(Entries(dir.Path()), 1u);
  WriteFileAtomic(dir.File("fresh.ini"), "");
  EXPECT_TRUE(fs::is_regular_file(dir.File("fresh.ini")));
#endif
}

// Each refusal names its reason, and the old file, or the thing in its place,
// is left as it was with no temporary file beside it.
TEST(WriteFileAtomic, RefusalsGiveTheirReasonAndLeaveEverythingWhole) {
#ifdef _WIN32
  GTEST_SKIP() << "named pipes, /dev/null and chmod are POSIX; PortableFiles covers folders and read-only files on both";
#else
  TempDir dir;
  const std::string keep = dir.File("keep.rnk");
  TempDir::Write(keep, "precious");
  ::chmod(keep.c_str(), 0444);
  EXPECT_EQ(ErrorOf([&] { WriteFileAtomic(dir.Path(), "x"); }), TFileError::IsFolder);
  EXPECT_EQ(ErrorOf([&] { WriteFileAtomic(dir.File("no/such/folder.ini"), "x"); }), TFileError::NotFound);
  EXPECT_EQ(ErrorOf([&] { WriteFileAtomic(keep, "x"); }), TFileError::ReadOnly);
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  EXPECT_EQ(ErrorOf([&] { WriteFileAtomic(dir.File("pipe"), "x"); }), TFileError::NotRegularFile);
  if (fs::exists("/dev/null")) {
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomic("/dev/null", "x"); }), TFileError::NotRegularFile);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
  }
  EXPECT_EQ(TempDir::Read(keep), "precious");
  EXPECT_TRUE(fs::is_fifo(dir.File("pipe")));
  EXPECT_EQ(Entries(dir.Path()), 2u);
#endif
}

// A full disk (the file-size limit makes writes fail part way, as one does):
// the save reports no space, and neither a torn file nor a temporary is left,
// whether the file is replaced or rewritten in place.
TEST(WriteFileAtomic, AFullDiskLeavesTheOldFileWhole) {
#ifdef _WIN32
  GTEST_SKIP() << "the full disk is made with RLIMIT_FSIZE and SIGXFSZ, which Windows lacks";
#else
  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "replaced");
    TempDir dir;
    HooksReset reset;
    const std::string path = dir.File("keep.rnk");
    TempDir::Write(path, "precious");
    if (inPlace) FileHooks().CanWrite = [&](const TPath& p) { return p != dir.Path(); };
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 12;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const TFileError error = ErrorOf([&] { WriteFileAtomic(path, "much more than twelve bytes"); });
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(error, TFileError::NoSpace);
    EXPECT_EQ(TempDir::Read(path), "precious");
    EXPECT_EQ(Entries(dir.Path()), 1u);
  }
#endif
}

// Where the folder refuses a temporary file but the file is writable, the file
// is rewritten in place: same file, new bytes, longer or shorter.
TEST(WriteFileAtomic, AFolderRefusingTemporariesGetsTheFileRewrittenInPlace) {
#ifdef _WIN32
  GTEST_SKIP() << "inode numbers and folder modes are POSIX; PortableFiles covers the in-place rewrite on both";
#else
  TempDir dir;
  const std::string path = dir.File("lumo.rnk");
  TempDir::Write(path, "old rows, quite a few of them\r\n");
  ::chmod(path.c_str(), 0666);
  const ino_t inode = StatOf(path).st_ino;
  {
    // Through the seam, so that root sees the same refusal a player does.
    HooksReset reset;
    FileHooks().CanWrite = [&](const TPath& p) { return p != dir.Path(); };
    WriteFileAtomic(path, "short\r\n");
    EXPECT_EQ(TempDir::Read(path), "short\r\n");
    WriteFileAtomic(path, std::string(100000, 'r'));
    EXPECT_EQ(TempDir::Read(path), std::string(100000, 'r'));
  }
  {
    RefusingFolder refusing(dir.Path());
    if (refusing.Active()) {
      WriteFileAtomic(path, "for real\r\n");
      EXPECT_EQ(TempDir::Read(path), "for real\r\n");
      // A new file needs the folder: it is refused, not faked.
      EXPECT_NE(ErrorOf([&] { WriteFileAtomic(dir.File("new.ini"), "x"); }), TFileError::None);
    }
  }
  EXPECT_EQ(StatOf(path).st_ino, inode);
  EXPECT_EQ(StatOf(path).st_mode & 0777, 0666u);
  EXPECT_EQ(Entries(dir.Path()), 1u);
#endif
}

// A save keeps the old file's owner and group: root playing once must not take
// the player's files. Where the owner cannot be handed over, the file is
// rewritten in place, which keeps it by nature.
TEST(WriteFileAtomic, TheOwnerIsKept) {
#ifdef _WIN32
  GTEST_SKIP() << "owners and groups are POSIX user ids";
#else
  TempDir dir;
  const std::string path = dir.File("lumo.ini");
  TempDir::Write(path, "old");
  const struct stat old = StatOf(path);
  {
    HooksReset reset;
    std::optional<TFileOwner> asked;
    FileHooks().SetOwner = [&](std::intptr_t, TFileOwner owner) {
      asked = owner;
      return false;
    };
    WriteFileAtomic(path, "in place");
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->User, old.st_uid);
    EXPECT_EQ(asked->Group, old.st_gid);
    EXPECT_EQ(TempDir::Read(path), "in place");
    EXPECT_EQ(StatOf(path).st_ino, old.st_ino) << "not handed over, yet replaced";
    EXPECT_EQ(Entries(dir.Path()), 1u);
  }
  if (::geteuid() != 0) return;
  // Root, for real: the player's (here nobody's) file stays the player's.
  ASSERT_EQ(::chown(path.c_str(), NobodyId, NobodyId), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
  WriteFileAtomic(path, "root saved");
  const struct stat now = StatOf(path);
  EXPECT_EQ(TempDir::Read(path), "root saved");
  EXPECT_EQ(now.st_uid, NobodyId);
  EXPECT_EQ(now.st_gid, NobodyId);
  EXPECT_EQ(now.st_mode & 0777, 0604u);
  EXPECT_NE(now.st_ino, old.st_ino) << "root can hand a new file over: it is replaced whole";
#endif
}

// A file that did not exist yet goes to the folder's owner: root's first run in
// a player's folder leaves files the player can save over.
TEST(WriteFileAtomic, ANewFileInAnotherUsersFolderIsTheirs) {
#ifdef _WIN32
  GTEST_SKIP() << "file owners are POSIX user ids";
#else
  TempDir dir;
  const struct stat folder = StatOf(dir.Path());
  {
    HooksReset reset;
    std::optional<TFileOwner> asked;
    FileHooks().PlayerId = [] { return static_cast<std::uint32_t>(::geteuid() + 1); };
    FileHooks().SetOwner = [&](std::intptr_t, TFileOwner owner) {
      asked = owner;
      return false;  // a player may not give files away: the save goes on
    };
    WriteFileAtomic(dir.File("lumo.ini"), "new");
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->User, folder.st_uid);
    EXPECT_EQ(asked->Group, folder.st_gid);
    EXPECT_EQ(TempDir::Read(dir.File("lumo.ini")), "new");
  }
  {
    HooksReset reset;
    bool asked = false;
    FileHooks().SetOwner = [&](std::intptr_t, TFileOwner) { return asked = true; };
    WriteFileAtomic(dir.File("own.ini"), "new");
    EXPECT_FALSE(asked) << "the player's own folder: nothing to hand over";
  }
  if (::geteuid() != 0) return;
  ASSERT_EQ(::chown(dir.Path().c_str(), NobodyId, NobodyId), 0);
  WriteFileAtomic(dir.File("lumo.rnk"), "root's first win");
  EXPECT_EQ(StatOf(dir.File("lumo.rnk")).st_uid, NobodyId);
  EXPECT_EQ(StatOf(dir.File("lumo.rnk")).st_gid, NobodyId);
#endif
}

TEST(WriteFileAtomic, FollowsTheLinksOfThePlayerAndRoot) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need privileges on Windows";
#else
  TempDir dir;
  // A link to an existing file: the target takes the bytes, the link stays.
  TempDir::Write(dir.File("real.ini"), "old");
  fs::create_symlink(dir.File("real.ini"), dir.File("link.ini"));
  WriteFileAtomic(dir.File("link.ini"), "new");
  EXPECT_TRUE(fs::is_symlink(dir.File("link.ini")));
  EXPECT_EQ(TempDir::Read(dir.File("real.ini")), "new");
  // A dangling link, relative, through a second link: the target is created.
  fs::create_directory(dir.File("elsewhere"));
  fs::create_symlink("elsewhere/results.rnk", dir.File("hop.rnk"));
  fs::create_symlink("hop.rnk", dir.File("lumo.rnk"));
  WriteFileAtomic(dir.File("lumo.rnk"), "rows");
  EXPECT_TRUE(fs::is_symlink(dir.File("lumo.rnk")));
  EXPECT_EQ(TempDir::Read(dir.File("elsewhere/results.rnk")), "rows");
  // A dangling link whose folder is not there (an unmounted drive): refused,
  // and the link is not replaced by a plain file.
  fs::create_symlink(dir.File("unmounted/lumo.rnk"), dir.File("gone.rnk"));
  EXPECT_EQ(ErrorOf([&] { WriteFileAtomic(dir.File("gone.rnk"), "x"); }), TFileError::NotFound);
  EXPECT_TRUE(fs::is_symlink(dir.File("gone.rnk")));
  // A loop of links ends in an error, not a hang.
  fs::create_symlink("loop2", dir.File("loop1"));
  fs::create_symlink("loop1", dir.File("loop2"));
  EXPECT_NE(ErrorOf([&] { WriteFileAtomic(dir.File("loop1"), "x"); }), TFileError::None);
#endif
}

// In a folder others can write (sticky, like /tmp), another user can plant a
// link named like the game's file, pointing at a file of the player's.
TEST(WriteFileAtomic, RefusesALinkOfAnotherUser) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links and their owners are POSIX";
#else
  TempDir dir;
  const std::string notes = dir.File("notes.txt");
  TempDir::Write(notes, "the player's notes");
  fs::create_symlink(notes, dir.File("lumo.rnk"));
  {
    // Seen from a player with another id, the link is a stranger's.
    HooksReset reset;
    FileHooks().PlayerId = [] { return static_cast<std::uint32_t>(::geteuid() + 1); };
    if (::geteuid() != 0) {
      EXPECT_EQ(ErrorOf([&] { WriteFileAtomic(dir.File("lumo.rnk"), "rows"); }), TFileError::UntrustedLink);
    } else {
      // Root's own links are trusted whoever plays.
      EXPECT_NO_THROW(WriteFileAtomic(dir.File("lumo.rnk"), "the player's notes"));
    }
  }
  if (::geteuid() == 0) {
    ASSERT_EQ(::lchown(dir.File("lumo.rnk").c_str(), NobodyId, NobodyId), 0);
    try {
      WriteFileAtomic(dir.File("lumo.rnk"), "rows");
      ADD_FAILURE() << "a link of nobody's was followed by root";
    } catch (const EFileError& e) {
      EXPECT_EQ(e.Error(), TFileError::UntrustedLink);
      EXPECT_NE(std::string(e.what()).find(FileErrorText(TFileError::UntrustedLink)), std::string::npos);
    }
  }
  EXPECT_EQ(TempDir::Read(notes), "the player's notes");
  EXPECT_TRUE(fs::is_symlink(dir.File("lumo.rnk")));
#endif
}

// An executable named like its results file (game.rnk) must not overwrite
// itself at close, whatever name or link leads to it. The bytes offered are
// the executable's own, so that even a broken check leaves it working.
TEST(WriteFileAtomic, RefusesTheRunningExecutable) {
#ifdef _WIN32
  GTEST_SKIP() << "reaches the executable through a symbolic link; PortableFiles covers its own path on both";
#else
  const TPath self = ExecutablePath();
  ASSERT_FALSE(self.empty());
  ASSERT_TRUE(self.is_absolute());
  const TReadResult bytes = ReadWholeFile(self);
  ASSERT_EQ(bytes.Status, TReadStatus::Read);
  TempDir dir;
  fs::create_symlink(self, dir.File("game.rnk"));
  EXPECT_EQ(ErrorOf([&] { WriteFileAtomic(dir.File("game.rnk"), bytes.Content); }), TFileError::IsExecutable);
  EXPECT_EQ(ErrorOf([&] { WriteFileAtomic(self, bytes.Content); }), TFileError::IsExecutable);
#endif
}

// A killed save leaves `.<name>.tmp-XXXXXX` beside the file. Only those, and
// only the player's own regular files, are ours to remove; a player's own
// copies (`lumo.rnk.backup`, `lumo.rnk.2024Q1`) are never touched.
TEST(RemoveStaleTemporaries, RemovesOnlyTheGamesOwnLeftovers) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links and file owners are POSIX; PortableFiles covers the names on both";
#else
  TempDir dir;
  const std::string rnk = dir.File("lumo.rnk");
  TempDir::Write(rnk, "rows");
  for (const char* ours : {".lumo.rnk.tmp-a1B2c3", ".lumo.rnk.tmp-XXXXXX", ".lumo.rnk.tmp-000000"}) {
    TempDir::Write(dir.File(ours), std::string(1000, 'x'));
  }
  const std::vector<std::string> others = {
      "lumo.rnk.backup", "lumo.rnk.bak001",      "lumo.rnk.2024Q1",      "lumo.rnk.a1B2c3",      "lumo.rnk.lock",
      "lumo.rnk.bak",    ".lumo.rnk.tmp-abc",    ".lumo.rnk.tmp-abcdefg", ".lumo.rnk.tmp-ab-12_", "lumo.rnk.tmp-a1B2c3",
      ".lumo.ini.tmp-a1B2c3", "x.lumo.rnk.tmp-a1B2c3", ".lumo.rnk.tmpXa1B2c3", "notes.txt"};
  for (const std::string& name : others) TempDir::Write(dir.File(name), "keep");
  fs::create_directory(dir.File(".lumo.rnk.tmp-folder"));  // the right shape, but a folder
  fs::create_symlink(dir.File("notes.txt"), dir.File(".lumo.rnk.tmp-linked"));
  RemoveStaleTemporaries(rnk);
  EXPECT_EQ(TempDir::Read(rnk), "rows");
  for (const std::string& name : others) EXPECT_TRUE(fs::exists(dir.File(name))) << name;
  EXPECT_TRUE(fs::is_directory(dir.File(".lumo.rnk.tmp-folder")));
  EXPECT_TRUE(fs::is_symlink(dir.File(".lumo.rnk.tmp-linked")));
  EXPECT_EQ(Entries(dir.Path()), 1 + others.size() + 2);

  // Another user's file of the same shape is not ours.
  TempDir::Write(dir.File(".lumo.rnk.tmp-Zz9Zz9"), "theirs");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(dir.File(".lumo.rnk.tmp-Zz9Zz9").c_str(), NobodyId, NobodyId), 0);
    RemoveStaleTemporaries(rnk);
  } else {
    HooksReset reset;
    FileHooks().PlayerId = [] { return static_cast<std::uint32_t>(::geteuid() + 1); };
    RemoveStaleTemporaries(rnk);
  }
  EXPECT_TRUE(fs::exists(dir.File(".lumo.rnk.tmp-Zz9Zz9")));
  RemoveStaleTemporaries(dir.File("missing/lumo.rnk"));  // nothing to do, no throw
#endif
}

#ifndef _WIN32
// Two savers of one folder: while one copy's save of the settings is under
// way (its temporary file written, its flush held at the seam), the other's
// tidy-up removes the dead leftovers but not that file, and the save ends
// with its bytes in place. A file so new that its save may not have locked
// it yet (empty, made this minute) stays too; an old empty one goes.
TEST(RemoveStaleTemporaries, ALiveSavesTemporaryFileStays) {
  TempDir dir;
  HooksReset hooks;
  const TPath ini = dir.File("lumo.ini");
  TempDir::Write(ini, "old");
  const TPath dead = dir.File(".lumo.ini.tmp-Dead00");
  const TPath deadEmpty = dir.File(".lumo.ini.tmp-Dead01");
  const TPath justMade = dir.File(".lumo.ini.tmp-Young0");
  TempDir::Write(dead, "left by a killed save");
  TempDir::Write(deadEmpty, "");
  TempDir::Write(justMade, "");
  const timespec hourAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, deadEmpty.c_str(), hourAgo, 0), 0);

  std::promise<TPath> flushing;
  std::promise<void> go;
  std::shared_future<void> resumed = go.get_future().share();
  bool held = false;
  FileHooks().Sync = [&](std::intptr_t fd, const TPath& file) {
    if (!held) {
      held = true;
      flushing.set_value(file);
      resumed.wait();
    }
    return ::fsync(static_cast<int>(fd)) == 0;
  };
  std::thread saver([&] { WriteFileAtomic(ini, "new"); });
  const TPath live = flushing.get_future().get();
  RemoveStaleTemporaries(ini);
  EXPECT_TRUE(fs::exists(live)) << "the live save's temporary file was removed";
  EXPECT_TRUE(fs::exists(justMade));
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_FALSE(fs::exists(deadEmpty));
  go.set_value();
  saver.join();
  EXPECT_EQ(TempDir::Read(ini), "new");
  EXPECT_FALSE(fs::exists(live));
}
#endif

TEST(ReadWholeFile, TellsMissingFromFailed) {
#ifdef _WIN32
  GTEST_SKIP() << "named pipes and write-only modes are POSIX; PortableFiles covers missing files and folders on both";
#else
  TempDir dir;
  EXPECT_EQ(ReadWholeFile(dir.File("missing")).Status, TReadStatus::Missing);
  EXPECT_EQ(ReadWholeFile(dir.File("missing/below")).Status, TReadStatus::Missing);
  const TReadResult folder = ReadWholeFile(dir.Path());
  EXPECT_EQ(folder.Status, TReadStatus::Failed);
  EXPECT_EQ(folder.Error, TFileError::IsFolder);
  // A named pipe fails at once instead of waiting for a writer.
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  const TReadResult pipe = ReadWholeFile(dir.File("pipe"));
  EXPECT_EQ(pipe.Status, TReadStatus::Failed);
  EXPECT_EQ(pipe.Error, TFileError::NotRegularFile);
  const std::string bytes("a\0b\r\n\xff", 6);
  TempDir::Write(dir.File("bin"), bytes);
  const TReadResult bin = ReadWholeFile(dir.File("bin"));
  EXPECT_EQ(bin.Status, TReadStatus::Read);
  EXPECT_EQ(bin.Content, bytes);
  // A file that claims no size (as /proc's do) is read to its real end.
  if (fs::exists("/proc/self/status")) {
    const TReadResult proc = ReadWholeFile("/proc/self/status");
    EXPECT_EQ(proc.Status, TReadStatus::Read);
    EXPECT_NE(proc.Content.find("\nUid:"), std::string::npos);
  }
  // Write-only: exists, yet cannot be read, which is not the same as missing.
  ::chmod(dir.File("bin").c_str(), 0200);
  const TReadResult writeOnly = ReadWholeFile(dir.File("bin"));
  if (::geteuid() == 0) {
    EXPECT_EQ(writeOnly.Content, bytes);
  } else {
    EXPECT_EQ(writeOnly.Status, TReadStatus::Failed);
    EXPECT_EQ(writeOnly.Error, TFileError::AccessDenied);
    EXPECT_EQ(writeOnly.Content, "");
  }
#endif
}

#if defined(__SANITIZE_ADDRESS__)
#define LUMO_NO_ADDRESS_LIMIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMO_NO_ADDRESS_LIMIT 1
#endif
#endif

// A file larger than the memory the process may have: Failed with
// OutOfMemory, not an abort and not a silent part of the file.
TEST(ReadWholeFile, AFileLargerThanMemoryFailsAsOutOfMemory) {
#ifdef _WIN32
  GTEST_SKIP() << "fork and RLIMIT_AS are POSIX";
#else
#ifdef LUMO_NO_ADDRESS_LIMIT
  GTEST_SKIP() << "the address sanitizer cannot run under an address-space limit";
#else
  TempDir dir;
  const std::string big = dir.File("big.rnk");
  TempDir::Write(big, "");
  // Sparse, costing no disk; as large as a history may be (a larger one is
  // refused before any memory is taken, as TooLarge).
  fs::resize_file(big, LargestFile);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{192ull << 20, 192ull << 20};
    ::setrlimit(RLIMIT_AS, &limit);
    const TReadResult r = ReadWholeFile(big);
    ::_exit(r.Status == TReadStatus::Failed && r.Error == TFileError::OutOfMemory ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
#endif
#endif
}

// A folder named in Shift-JIS ("ゲーム" from an archive made on Japanese
// Windows) is no valid UTF-8: the path must go through as bytes.
TEST(PathBytes, AShiftJisFolderNameGoesThroughUnchanged) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows paths are UTF-16, not bytes; PortableFiles covers Japanese names there";
#else
  TempDir dir;
  const TPath folder = dir.Path() / std::string("\x83\x51\x81\x5b\x83\x80");
  fs::create_directory(folder);
  const TPath file = folder / "lumo.rnk";
  WriteFileAtomic(file, "83,21,1,5,5,2008/01/23\r\n");
  const TReadResult back = ReadWholeFile(file);
  EXPECT_EQ(back.Status, TReadStatus::Read);
  EXPECT_EQ(back.Content, "83,21,1,5,5,2008/01/23\r\n");
  EXPECT_EQ(folder.native().substr(folder.native().size() - 6), "\x83\x51\x81\x5b\x83\x80");
  // The two stores read and write there as anywhere else.
  Results store;
  store.LoadFromFile(file);
  store.Add(Results::MakeRow(90, 3, 2, {6, 6}, "2009/02/03"));
  store.SaveToFile(file);
  Results again;
  again.LoadFromFile(file);
  EXPECT_EQ(again.Count(), 2);
  TMemIniFile ini(folder / "lumo.ini");
  ini.WriteInteger("Field", "Width", 7);
  ini.UpdateFile();
  EXPECT_EQ(TMemIniFile(folder / "lumo.ini").ReadInteger("Field", "Width", 5), 7);
  try {
    WriteFileAtomic(folder, "x");
    ADD_FAILURE() << "a folder was written";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Path(), folder);
    EXPECT_NE(std::string(e.what()).find(folder.native()), std::string::npos) << "the name's bytes are in the message";
  }
#endif
}

TEST(FileErrorText, EveryReasonHasItsOwnJapaneseText) {
  const TFileError all[] = {TFileError::NotFound,     TFileError::AccessDenied,       TFileError::ReadOnly,
                            TFileError::ReadOnlyFileSystem, TFileError::NoSpace, TFileError::IsFolder,
                            TFileError::NotRegularFile, TFileError::UntrustedLink,    TFileError::IsExecutable,
                            TFileError::InUse,        TFileError::OutOfMemory,        TFileError::NotFolder,
                            TFileError::UnsafeInPlace, TFileError::NoFreeName,        TFileError::Other};
  std::set<std::string> texts;
  for (const TFileError e : all) {
    const std::string text = FileErrorText(e);
    // Japanese: at least one three-byte UTF-8 sequence, and no ASCII letters.
    EXPECT_NE(text.find_first_of("\xE3\xE4\xE5\xE6\xE7\xE8\xE9"), std::string::npos) << text;
    EXPECT_EQ(text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos) << text;
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), std::size(all));
  EXPECT_EQ(FileErrorText(TFileError::None), "");
  EXPECT_EQ(FileErrorText(TFileError::NoSpace), "ディスクの空きが足りません");
  EXPECT_EQ(FileErrorText(TFileError::ReadOnlyFileSystem), "読み取り専用のファイルシステムです");
  const EFileError e("/home/p/lumo.rnk", TFileError::NoSpace, "No space left on device");
  EXPECT_STREQ(e.what(), "ファイル「/home/p/lumo.rnk」: ディスクの空きが足りません");
  EXPECT_STREQ(EFileError("a", TFileError::Other, "I/O error").what(), "ファイル「a」: ファイルを読み書きできません（I/O error）");
}

TEST(TSaveLock, IsHeldUntilReleasedAndAnotherWaiterTimesOut) {
  TempDir dir;
  const TPath lock = dir.File("lumo.rnk.lock");
  std::optional<TSaveLock> first(std::in_place, lock);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ErrorOf([&] { TSaveLock second(lock, std::chrono::milliseconds(200)); }), TFileError::InUse);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  // A waiter gets the lock as soon as the holder lets go.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    first.reset();
  });
  EXPECT_NO_THROW(TSaveLock(lock, std::chrono::seconds(10)));
  release.join();
  EXPECT_TRUE(fs::is_regular_file(lock));
}

#ifndef _WIN32
// Makes `path` look like another user's: really, as root; else by telling the
// file layer the player is someone else.
void OwnedByAnother(const TPath& path) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::lchown(path.c_str(), NobodyId, NobodyId), 0);
  } else {
    FileHooks().PlayerId = [] { return static_cast<std::uint32_t>(::geteuid() + 1); };
  }
}
#endif

// A lock file that cannot be used (another user's link, a pipe, a file the
// player may not write) fails the lock with its reason: no lock is taken
// anywhere else, and nothing is created where a planted link points.
TEST(TSaveLock, AnUnusableLockFileFailsWithItsReason) {
#ifdef _WIN32
  GTEST_SKIP() << "links, pipes and modes are POSIX here";
#else
  TempDir dir;
  HooksReset reset;
  const TPath lock = dir.File("lumo.rnk.lock");
  fs::create_symlink(dir.File("target"), lock);
  OwnedByAnother(lock);
  EXPECT_EQ(ErrorOf([&] { TSaveLock only(lock, std::chrono::milliseconds(20)); }), TFileError::UntrustedLink);
  EXPECT_FALSE(fs::exists(dir.File("target")));
  ResetFileHooks();
  fs::remove(lock);
  ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
  EXPECT_EQ(ErrorOf([&] { TSaveLock only(lock, std::chrono::milliseconds(20)); }), TFileError::NotRegularFile);
  fs::remove(lock);
  fs::create_directory(lock);
  EXPECT_EQ(ErrorOf([&] { TSaveLock only(lock, std::chrono::milliseconds(20)); }), TFileError::IsFolder);
#endif
}

// A lock file's folder that does not exist is named as missing: the lock is
// not the cause.
TEST(TSaveLock, AMissingFolderIsNamedNotFound) {
  TempDir dir;
  try {
    TSaveLock only(dir.Path() / "gone" / "lumo.rnk.lock", std::chrono::milliseconds(20));
    ADD_FAILURE() << "locked in a folder that does not exist";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.Error(), TFileError::NotFound);
    EXPECT_EQ(e.Path(), dir.Path() / "gone");
  }
}

#ifndef _WIN32
// Runs `act` in a child process as the user nobody (root only), and returns
// its exit code; the child's pipe end `ready` is written once `act` ran.
int AsNobody(const std::function<int()>& act, int hold_ms) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0) ::_exit(90);
    const int code = act();
    if (hold_ms > 0) ::usleep(static_cast<useconds_t>(hold_ms) * 1000);
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}
#endif

// The lock is a lever for no one but the player: another user who can read
// the folder and the lock file cannot take it with flock, nor with the
// game's own lock, and a flock on the folder or the lock file (which any
// reader may take) never keeps the game waiting.
TEST(TSaveLock, AnotherUsersLockNeverStallsTheGame) {
#ifdef _WIN32
  GTEST_SKIP() << "flock and other users are POSIX here";
#else
  TempDir dir;
  fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  const TPath lock = dir.File("lumo.rnk.lock");
  { const TSaveLock made(lock); }
  fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  // Another process holds flock on both, as the old game did and as any
  // reader may: the game's lock does not meet it.
  int held[2] = {::open(lock.c_str(), O_RDONLY), ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY)};
  // The holder says on a pipe when both locks are its own.
  int locked[2];
  ASSERT_EQ(::pipe2(locked, O_CLOEXEC), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    char taken = 1;
    for (int fd : held) taken = taken && ::flock(fd, LOCK_EX) == 0;
    if (::write(locked[1], &taken, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  ::close(locked[1]);
  char taken = 0;
  ASSERT_EQ(::read(locked[0], &taken, 1), 1) << "the holder ended before it said";
  ::close(locked[0]);
  ASSERT_EQ(taken, 1) << "the holder could not take its flocks";
  // Were the game's lock to meet a flock, it would wait the whole time and
  // fail: the timeout only keeps a fault from hanging the test.
  EXPECT_NO_THROW(TSaveLock(lock, std::chrono::seconds(10)));
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  for (int fd : held) ::close(fd);
  if (::geteuid() != 0) {
    std::printf("as a normal user only the flock half ran: another user takes root to be\n");
    return;
  }
  // A real other user: the game's write lock needs write permission.
  EXPECT_EQ(AsNobody([&] {
              try {
                TSaveLock theirs(lock, std::chrono::milliseconds(20));
                return 1;
              } catch (const EFileError& e) {
                return e.Error() == TFileError::AccessDenied ? 0 : 2;
              }
            }, 0),
            0);
#endif
}
#ifndef _WIN32
// The lock file is read-write for exactly the classes that may write the
// history and closed to all others, whatever the umask: a reader who could
// open it could hold a read lock on it and every save of the players with it.
// A lock file with other bits (an older game's 0644, or the owner's 0600 from
// before the history was shared) is mended at the next save.
TEST(TSaveLock, TheLockFileIsOpenToExactlyThoseWhoMayWriteTheHistory) {
  struct Case {
    const char* name;
    mode_t history;     // 0: no history yet
    mode_t lockBefore;  // 0: no lock file yet
    mode_t umask;
    mode_t lock;
  };
  const Case cases[] = {
      {"private", 0644, 0, 022, 0600},
      {"private, read by no one", 0600, 0, 022, 0600},
      {"shared by a group", 0664, 0, 022, 0660},
      {"group may read, not write", 0640, 0, 002, 0600},
      {"shared by everyone", 0666, 0, 077, 0666},
      {"an older game's lock, too wide", 0644, 0644, 022, 0600},
      {"a lock open to all on a group's history", 0660, 0666, 022, 0660},
      {"the owner shared the history later", 0660, 0600, 022, 0660},
      {"no history yet, private umask", 0, 0, 022, 0600},
      {"no history yet, group umask", 0, 0, 002, 0660},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const TPath resultsFile = dir.File("lumo.rnk");
    const TPath lock = dir.File("lumo.rnk.lock");
    if (c.history != 0) {
      TempDir::Write(resultsFile, "1,1,1,5,5,read\r\n");
      ASSERT_EQ(::chmod(resultsFile.c_str(), c.history), 0);
    }
    if (c.lockBefore != 0) {
      TempDir::Write(lock, "");
      ASSERT_EQ(::chmod(lock.c_str(), c.lockBefore), 0);
    }
    const mode_t old = ::umask(c.umask);
    { const TSaveLock held(LockFileOf(resultsFile), std::chrono::milliseconds(50), resultsFile); }
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(lock.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.lock) << std::oct << (st.st_mode & 07777);
    struct stat history {};
    if (c.history != 0 && (c.lock & S_IWGRP) && ::stat(resultsFile.c_str(), &history) == 0) {
      EXPECT_EQ(st.st_gid, history.st_gid) << "the group that shares the history locks it";
    }
  }
}

// Holds a pipe's read end until the parent closes the write end.
void WaitForParent(int fd) {
  char byte;
  while (::read(fd, &byte, 1) < 0 && errno == EINTR) {
  }
}

// As root, with real users: nobody, who may read the player's folder and
// history, cannot open the lock file, so no read lock of theirs can send a
// win aside. On a history shared with nobody's group, nobody's own wins
// land after the owner has played (the owner's save made the lock file).
TEST(TSaveLock, AReaderCannotHoldTheLockAndASharingPlayerCan) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user takes root to be";
  TempDir dir;
  fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  const TResultsFiles files{dir.File("lumo.rnk"), dir.File("lumo.rnk"), dir.File("recovery"), "20261216-031500"};
  TempDir::Write(files.ResultsFile, "1,1,1,5,5,read\r\n");
  ASSERT_EQ(::chmod(files.ResultsFile.c_str(), 0644), 0);
  Results results;
  results.LoadFromFile(files.ResultsFile);
  TRecoveryState recovery;
  results.Add(Results::MakeRow(2, 2, 1, {5, 5}, "owner"));
  ASSERT_EQ(SaveWins(results, files, recovery).Status, TResultsSaveOutcome::TStatus::Saved);

  int told[2], hold[2];
  ASSERT_EQ(::pipe(told), 0);
  ASSERT_EQ(::pipe(hold), 0);
  const pid_t reader = ::fork();
  if (reader == 0) {
    ::close(told[0]);
    ::close(hold[1]);
    if (::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0) ::_exit(90);
    char answer = 'r';  // refused: the lock file does not open
    const int fd = ::open(LockFileOf(files.ResultsFile).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      struct flock range {};
      range.l_type = F_RDLCK;
      range.l_whence = SEEK_SET;
      answer = ::fcntl(fd, F_OFD_SETLK, &range) == 0 ? 'h' : 'n';
    }
    [[maybe_unused]] const ssize_t n = ::write(told[1], &answer, 1);
    WaitForParent(hold[0]);
    ::_exit(0);
  }
  ::close(told[1]);
  ::close(hold[0]);
  char answer = 0;
  ASSERT_EQ(::read(told[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'r') << "the reader opened the lock file";
  results.Add(Results::MakeRow(3, 3, 1, {5, 5}, "owner"));
  const TResultsSaveOutcome saved = SaveWins(results, files, recovery);
  EXPECT_EQ(saved.Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_FALSE(saved.LockFailed);
  EXPECT_TRUE(recovery.File.empty());
  ::close(hold[1]);
  ::close(told[0]);
  ::waitpid(reader, nullptr, 0);

  // Shared with nobody's group: the owner's next save opens the lock to it.
  ASSERT_EQ(::chown(files.ResultsFile.c_str(), 0, NobodyId), 0);
  ASSERT_EQ(::chmod(files.ResultsFile.c_str(), 0664), 0);
  results.Add(Results::MakeRow(4, 4, 1, {5, 5}, "owner"));
  ASSERT_EQ(SaveWins(results, files, recovery).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(AsNobody([&] {
              Results theirs;
              theirs.LoadFromFile(files.ResultsFile);
              theirs.Add(Results::MakeRow(5, 5, 1, {5, 5}, "sharer"));
              TRecoveryState aside;
              const TResultsSaveOutcome outcome = SaveWins(theirs, files, aside);
              return outcome.Status == TResultsSaveOutcome::TStatus::Saved && aside.File.empty() ? 0 : 1;
            }, 0),
            0);
  EXPECT_EQ(TempDir::Read(files.ResultsFile),
            "1,1,1,5,5,read\r\n2,2,1,5,5,owner\r\n3,3,1,5,5,owner\r\n4,4,1,5,5,owner\r\n5,5,1,5,5,sharer\r\n");
}
#endif

// The player's own link to a lock file elsewhere is theirs to make: it is
// followed, and the lock is taken on what it points at.
TEST(TSaveLock, ThePlayersOwnLinkIsFollowed) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links are POSIX here";
#else
  TempDir dir;
  fs::create_directory(dir.File("elsewhere"));
  TempDir::Write(dir.File("elsewhere/lumo.lock"), "");
  fs::create_directory(dir.File("game"));
  fs::create_symlink(dir.File("elsewhere/lumo.lock"), dir.File("game/lumo.rnk.lock"));
  const TSaveLock first(dir.File("game/lumo.rnk.lock"));
  // The lock sits on the link's target: a lock taken there directly waits.
  EXPECT_EQ(ErrorOf([&] { TSaveLock second(dir.File("elsewhere/lumo.lock"), std::chrono::milliseconds(100)); }),
            TFileError::InUse);
#endif
}

// A folder that refuses a lock file: the results file itself is locked
// (nothing renames it there), and it is left as it is.
TEST(TSaveLock, AFolderRefusingTheLockFileLocksTheResultsFile) {
  TempDir dir;
  TempDir::Write(dir.File("lumo.rnk"), "rows");
  RefusingFolder refusing(dir.Path());
  if (!refusing.Active()) GTEST_SKIP() << "root without the immutable flag: no folder refuses this process";
#ifdef _WIN32
  EXPECT_NE(ErrorOf([&] { TSaveLock only(dir.File("lumo.rnk.lock"), std::chrono::milliseconds(50)); }),
            TFileError::None);
#else
  const TPath resultsFile = dir.File("lumo.rnk");
  std::optional<TSaveLock> first(std::in_place, dir.File("lumo.rnk.lock"), std::chrono::milliseconds(50), resultsFile);
  EXPECT_EQ(ErrorOf([&] { TSaveLock second(dir.File("lumo.rnk.lock"), std::chrono::milliseconds(50), resultsFile); }),
            TFileError::InUse);
  first.reset();
  EXPECT_NO_THROW(TSaveLock(dir.File("lumo.rnk.lock"), std::chrono::milliseconds(50), resultsFile));
#endif
  EXPECT_FALSE(fs::exists(dir.File("lumo.rnk.lock")));
  EXPECT_EQ(TempDir::Read(dir.File("lumo.rnk")), "rows");
}

// Two paths that reach one results file (the player's own link) meet at one
// lock, beside the file the rows go to.
TEST(TSaveLock, TwoPathsToOneFileShareOneLock) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links are POSIX here";
#else
  TempDir dir;
  fs::create_directory(dir.File("shared"));
  fs::create_directory(dir.File("mine"));
  TempDir::Write(dir.File("shared/lumo.rnk"), "");
  fs::create_symlink(dir.File("shared/lumo.rnk"), dir.File("mine/lumo.rnk"));
  EXPECT_EQ(LockFileOf(dir.File("mine/lumo.rnk")), dir.File("shared/lumo.rnk.lock"));
  const TSaveLock first(LockFileOf(dir.File("shared/lumo.rnk")));
  EXPECT_EQ(ErrorOf([&] { TSaveLock second(LockFileOf(dir.File("mine/lumo.rnk")), std::chrono::milliseconds(50)); }),
            TFileError::InUse);
  EXPECT_FALSE(fs::exists(dir.File("mine/lumo.rnk.lock")));
#endif
}

TEST(UserFolders, FollowXdgWithItsDefaults) {
#ifdef _WIN32
  GTEST_SKIP() << "XDG folders are for POSIX; Windows uses %APPDATA%";
#else
  EnvGuard guard({"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"});
  struct Case {
    const char* home;
    const char* config;
    const char* data;
    const char* expectConfig;
    const char* expectData;
  };
  const Case cases[] = {
      {"/home/p", nullptr, nullptr, "/home/p/.config/lumo", "/home/p/.local/share/lumo"},
      {"/home/p", "", "", "/home/p/.config/lumo", "/home/p/.local/share/lumo"},
      {"/home/p", "/cfg", "/dat/a", "/cfg/lumo", "/dat/a/lumo"},
      // Only absolute values count.
      {"/home/p", "relative/cfg", "./dat", "/home/p/.config/lumo", "/home/p/.local/share/lumo"},
      {"/home/\x83\x51", nullptr, nullptr, "/home/\x83\x51/.config/lumo", "/home/\x83\x51/.local/share/lumo"},
  };
  for (const Case& c : cases) {
    EnvGuard::Set("HOME", c.home);
    EnvGuard::Set("XDG_CONFIG_HOME", c.config);
    EnvGuard::Set("XDG_DATA_HOME", c.data);
    EXPECT_EQ(UserConfigFolder(), TPath(c.expectConfig)) << c.home << " " << (c.config ? c.config : "-");
    EXPECT_EQ(UserDataFolder(), TPath(c.expectData)) << c.home << " " << (c.data ? c.data : "-");
  }
  // Without HOME the password database knows the folder.
  EnvGuard::Set("HOME", nullptr);
  EnvGuard::Set("XDG_CONFIG_HOME", nullptr);
  const TPath config = UserConfigFolder();
  EXPECT_TRUE(config.empty() || (config.is_absolute() && config.filename() == "lumo")) << config;
#endif
}

// Windows keeps both files in %APPDATA%\lumo; the shell's known folder and
// the variable agree on where that is, under Wine as on Windows.
TEST(UserFolders, AreAppDataLumoOnWindows) {
#ifndef _WIN32
  GTEST_SKIP() << "%APPDATA% is Windows'; POSIX follows XDG";
#else
  const wchar_t* appData = ::_wgetenv(L"APPDATA");
  ASSERT_NE(appData, nullptr);
  const TPath expected = TPath(appData) / L"lumo";
  EXPECT_EQ(UserConfigFolder(), expected);
  EXPECT_EQ(UserDataFolder(), expected);
  EXPECT_TRUE(fs::is_directory(expected.parent_path())) << expected;
#endif
}

TEST(CreateFolders, MakesTheWholePathPrivately) {
#ifdef _WIN32
  GTEST_SKIP() << "folder modes are POSIX; PortableFiles covers making folders on both";
#else
  TempDir dir;
  const TPath deep = dir.Path() / "a" / "b" / "lumo";
  CreateFolders(deep);
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_EQ(StatOf(deep).st_mode & 0777, 0700u);
  EXPECT_NO_THROW(CreateFolders(deep));  // already there
  TempDir::Write(dir.File("file"), "x");
  EXPECT_EQ(ErrorOf([&] { CreateFolders(dir.Path() / "file" / "lumo"); }), TFileError::NotFolder);
  {
    RefusingFolder refusing(dir.Path());
    if (refusing.Active()) {
      EXPECT_NO_THROW(CreateFolders(deep));
      EXPECT_THROW(CreateFolders(dir.Path() / "c"), EFileError);
    }
  }
#endif
}

// What the game makes inside another user's folder goes to that user: every
// folder at every level, the lock file, a recovery file, a new results file.
// Run by root, the handover is real; otherwise the seam plays a player who is
// someone else, and records what would be handed over.
TEST(CreateFolders, WhatIsMadeInAnotherUsersFolderIsTheirs) {
#ifdef _WIN32
  GTEST_SKIP() << "file owners are POSIX";
#else
  TempDir dir;
  HooksReset reset;
  const bool root = ::geteuid() == 0;
  const uid_t owner = root ? NobodyId : ::geteuid();
  const TPath home = dir.Path() / "home";
  fs::create_directory(home);
  std::map<std::string, std::uint32_t> handed;
  if (root) {
    ASSERT_EQ(::chown(home.c_str(), NobodyId, NobodyId), 0);
  } else {
    FileHooks().PlayerId = [] { return static_cast<std::uint32_t>(::geteuid() + 1); };
    FileHooks().SetOwner = [&](std::intptr_t fd, TFileOwner to) {
      const TPath link = "/proc/self/fd/" + std::to_string(fd);
      handed[fs::read_symlink(link).lexically_relative(home).string()] = to.User;
      return false;  // as a player's run: the handover is refused
    };
  }
  CreateFolders(home / ".local" / "share" / "lumo");
  { const TSaveLock lock(home / ".local" / "share" / "lumo" / "lumo.rnk.lock"); }
  AppendToFile(home / ".local" / "share" / "lumo" / "lumo.rnk", "1,2,3,4,5,d\r\n");
  CreateNewFile(home / ".local" / "share" / "lumo", [](int n) { return "r" + std::to_string(n); }, "x");
  const std::vector<std::string> made = {".local", ".local/share", ".local/share/lumo", ".local/share/lumo/lumo.rnk.lock",
                                         ".local/share/lumo/lumo.rnk", ".local/share/lumo/r1"};
  for (const std::string& m : made) {
    if (root) {
      EXPECT_EQ(StatOf(home / m).st_uid, owner) << m;
    } else {
      ASSERT_TRUE(handed.count(m)) << m;
      EXPECT_EQ(handed[m], owner) << m;
    }
  }
  EXPECT_EQ(TempDir::Read(home / ".local" / "share" / "lumo" / "lumo.rnk"), "1,2,3,4,5,d\r\n");
#endif
}

TEST(CanWrite, RealChecksAndTheSeam) {
  TempDir dir;
  TempDir::Write(dir.File("w"), "x");
  TempDir::Write(dir.File("r"), "x");
  fs::permissions(dir.File("r"), fs::perms(0444));
  EXPECT_TRUE(CanWriteFolder(dir.Path()));
  EXPECT_TRUE(CanWriteFile(dir.File("w")));
  EXPECT_FALSE(CanWriteFile(dir.File("r")));  // even for root: the player said so
  EXPECT_FALSE(CanWriteFile(dir.File("missing")));
  EXPECT_FALSE(CanWriteFile(dir.Path()));
  EXPECT_FALSE(CanWriteFolder(dir.File("missing")));
  HooksReset reset;
  FileHooks().CanWrite = [](const TPath&) { return false; };
  EXPECT_FALSE(CanWriteFolder(dir.Path()));
  EXPECT_FALSE(CanWriteFile(dir.File("w")));
}

}  // namespace

// A root run with the player's HOME: a part above the last that leads out of
// the player's reach (the player's own link to a folder only root may write,
// or a third user's folder) stops every write, lock and tidy-up there.
TEST(RootInPlayersHome, NoPartOfThePathLeadsElsewhere) {
#ifdef _WIN32
  GTEST_SKIP() << "file owners are POSIX";
#else
  TempDir dir;
  HooksReset reset;
  EnvGuard env({"HOME", "XDG_DATA_HOME"});
  const bool root = ::geteuid() == 0;
  // Not root: the seam makes this a root run, and the runner plays the player
  // whose files these are. Only root can make a third user's folder.
  if (!root) FileHooks().PlayerId = [] { return std::uint32_t{0}; };
  const uid_t player = root ? NobodyId : ::geteuid();
  const TPath home = dir.Path() / "home", share = home / ".local" / "share", rootOnly = dir.Path() / "root-only";
  fs::create_directories(share);
  fs::create_directory(rootOnly);
  fs::permissions(rootOnly, fs::perms::owner_all, fs::perm_options::replace);
  TempDir::Write(rootOnly / ".lumo.rnk.tmp-AbC123", "root's own temporary file");
  if (root) {
    for (const TPath& p : {home, home / ".local", share}) ASSERT_EQ(::chown(p.c_str(), NobodyId, NobodyId), 0);
  }
  EnvGuard::Set("HOME", home.c_str());
  EnvGuard::Set("XDG_DATA_HOME", nullptr);
  const TPath data = UserDataFolder();
  ASSERT_EQ(data, share / "lumo");
  const TPath resultsFile = data / "lumo.rnk";

  struct Case {
    const char* name;
    std::function<void()> make;  // turns `data` (or a part above it) into the trap
    TFileError expected;
    bool rootOnlyCase;
  };
  const std::vector<Case> cases = {
      {"the data folder is the player's link",
       [&] {
         fs::create_directory_symlink(rootOnly, data);
         ASSERT_EQ(::lchown(data.c_str(), player, player), 0);
       },
       TFileError::UntrustedLink, false},
      {"a folder above it is the player's link",
       [&] {
         fs::create_directory(dir.Path() / "elsewhere");
         fs::create_directory_symlink(rootOnly, dir.Path() / "elsewhere" / "lumo");
         fs::rename(share, dir.Path() / "share-kept");
         fs::create_directory_symlink(dir.Path() / "elsewhere", share);
         ASSERT_EQ(::lchown(share.c_str(), player, player), 0);
       },
       TFileError::UntrustedLink, false},
      {"a third user's folder on the way",
       [&] {
         fs::create_directory(data);
         ASSERT_EQ(::chown(data.c_str(), NobodyId - 1, NobodyId - 1), 0);
       },
       TFileError::UntrustedFolder, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.rootOnlyCase && !root) {
      std::cout << "[ skipped case ] " << c.name << ": only root can give a folder to a third user\n";
      continue;
    }
    c.make();
    const auto refused = [&](const std::function<void()>& write, const char* what) {
      try {
        write();
        ADD_FAILURE() << what << " went through";
      } catch (const EFileError& e) {
        EXPECT_EQ(e.Error(), c.expected) << what << ": " << e.what();
      }
    };
    refused([&] { WriteFileAtomic(resultsFile, "1,2,3,4,5,d\r\n"); }, "the rewrite");
    refused([&] { AppendToFile(resultsFile, "1,2,3,4,5,d\r\n"); }, "the append");
    refused([&] { TSaveLock lock(LockFileOf(resultsFile), std::chrono::milliseconds(0), resultsFile); }, "the lock");
    refused([&] { CreateFolders(data / "recovered"); }, "the new folder");
    refused([&] { CreateNewFile(data, [](int n) { return "r" + std::to_string(n); }, "x"); }, "the recovery file");
    RemoveStaleTemporaries(resultsFile);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(rootOnly)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{".lumo.rnk.tmp-AbC123"}) << "root-only folder touched";
    // Undo, leaving the player's plain folders.
    std::error_code ec;
    fs::remove(data, ec);
    if (fs::is_symlink(share)) {
      fs::remove(share);
      fs::rename(dir.Path() / "share-kept", share);
    }
  }
  // The same run into the player's plain folders saves, and leaves them the player's.
  CreateFolders(data);
  AppendToFile(resultsFile, "1,2,3,4,5,d\r\n");
  { const TSaveLock lock(LockFileOf(resultsFile)); }
  EXPECT_EQ(TempDir::Read(resultsFile), "1,2,3,4,5,d\r\n");
  if (root) {
    EXPECT_EQ(StatOf(resultsFile).st_uid, NobodyId);
  }
#endif
}

// `XDG_DATA_HOME=$HOME/link/..` in a root run: as text it stays in the home,
// but the kernel follows the player's link first and the `..` then leads
// out of it (here into a folder only root may write). Refused, and nothing
// is made there.
TEST(RootInPlayersHome, ADotDotAfterTheLinkIsRefused) {
#ifdef _WIN32
  GTEST_SKIP() << "file owners are POSIX";
#else
  TempDir dir;
  HooksReset reset;
  EnvGuard env({"HOME", "XDG_DATA_HOME"});
  const bool root = ::geteuid() == 0;
  if (!root) FileHooks().PlayerId = [] { return std::uint32_t{0}; };
  const uid_t player = root ? NobodyId : ::geteuid();
  const TPath home = dir.Path() / "home", rootOnly = dir.Path() / "root-only";
  fs::create_directories(home);
  fs::create_directories(rootOnly / "inner");
  fs::permissions(rootOnly, fs::perms::owner_all, fs::perm_options::replace);
  fs::create_directory_symlink(rootOnly / "inner", home / "link");
  ASSERT_EQ(::lchown((home / "link").c_str(), player, player), 0);
  if (root) {
    ASSERT_EQ(::chown(home.c_str(), NobodyId, NobodyId), 0);
  }
  EnvGuard::Set("HOME", home.c_str());
  EnvGuard::Set("XDG_DATA_HOME", (home / "link" / "..").c_str());
  const TPath data = UserDataFolder();
  const TPath resultsFile = data / "lumo.rnk";
  const auto refused = [&](const std::function<void()>& write, const char* what) {
    try {
      write();
      ADD_FAILURE() << what << " went through";
    } catch (const EFileError& e) {
      EXPECT_EQ(e.Error(), TFileError::UntrustedLink) << what << ": " << e.what();
    }
  };
  refused([&] { CreateFolders(data); }, "the folders");
  refused([&] { AppendToFile(resultsFile, "1,2,3,4,5,d\r\n"); }, "the append");
  refused([&] { WriteFileAtomic(resultsFile, "1,2,3,4,5,d\r\n"); }, "the rewrite");
  refused([&] { TSaveLock lock(LockFileOf(resultsFile), std::chrono::milliseconds(0), resultsFile); }, "the lock");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(rootOnly)) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"inner"}) << "root-only folder touched";
#endif
}
