/*
 * Checks where a program keeps its settings and results files: beside the executable or in the
 * player's own config and data folders. The first test feeds hand-made facts to ChooseFilePlaces,
 * so its rows touch no real folder. The second covers how the two file names are derived from the
 * executable's name. The last builds real folders, modes and environment variables and lets
 * FindFilePlaces gather the facts itself. Its steps build on one another, since files written or
 * chmodded early decide the later answers.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <optional>

#include "EnvGuard.h"
#include "FilePlaces.h"
#include "RefusingFolder.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// Both already end in the program's own folder, so the table joins just a file name to them.
const TPath Config = "/home/p/.config/lumo", Data = "/home/p/.local/share/lumo";

// The facts of a folder the player unpacked a copy into, with nothing beside it.
TPlaceFacts Writable() {
  // Flags not set here keep the defaults of TPlaceFacts, and the rows count on those meaning "no
  // such file".
  TPlaceFacts f;
  f.CanWriteExeFolder = true;
  f.ConfigFolder = Config;
  f.DataFolder = Data;
  return f;
}
TPlaceFacts ReadOnlyFolder() {
  TPlaceFacts f = Writable();
  f.CanWriteExeFolder = false;
  return f;
}
// The facts come in by value, so a row's change stays in that row. The callback has to take them
// by reference, or its edits would be lost.
template <typename F>
TPlaceFacts With(TPlaceFacts f, F&& change) {
  change(f);
  return f;
}

TEST(FilePlaces, TheRuleTable) {
  // The first two paths are where files are to be written, the ReadFrom pair where they are loaded
  // from. They differ when old files beside an installed copy serve as the start. In these rows
  // perUser is true exactly when the written paths lie under Config and Data.
  struct Case {
    const char* what;
    TPath exe;
    TPlaceFacts facts;
    TPath ini, resultsFile, iniReadFrom, resultsReadFrom;
    bool perUser;
  };
  // These bytes are not valid UTF-8, so the row fails if a path is converted on the way instead of
  // being kept byte for byte.
  const TPath sjis = TPath("/home/p") / std::string("\x83\x51\x81\x5b\x83\x80");
  // Neighbouring rows often differ in one fact, which shows what tips the choice. A writable
  // /home/p/.local/bin still sends the files to Config and Data, but a writable lumo.rnk inside it
  // keeps them there. Clearing ConfigFolder alone is enough to keep both files beside the
  // executable, even in a read-only folder.
  const Case cases[] = {
      {"the build tree", "/home/p/lumo/build/lumo", Writable(),  //
       "/home/p/lumo/build/lumo.ini", "/home/p/lumo/build/lumo.rnk", "/home/p/lumo/build/lumo.ini",
       "/home/p/lumo/build/lumo.rnk", false},
      {"an unpacked copy with a suffix", "/home/p/games/lumo/lumo.x86_64", Writable(),  //
       "/home/p/games/lumo/lumo.ini", "/home/p/games/lumo/lumo.rnk", "/home/p/games/lumo/lumo.ini",
       "/home/p/games/lumo/lumo.rnk", false},
      {"a Shift-JIS folder", sjis / "lumo", Writable(),  //
       sjis / "lumo.ini", sjis / "lumo.rnk", sjis / "lumo.ini", sjis / "lumo.rnk", false},
      {"a copy the player made read-only keeps its own files", "/home/p/lumo/lumo",
       With(Writable(), [](auto& f) { f.ResultsBesideExists = f.ResultsBesideReadable = true; }),  //
       "/home/p/lumo/lumo.ini", "/home/p/lumo/lumo.rnk", "/home/p/lumo/lumo.ini", "/home/p/lumo/lumo.rnk", false},
      {"/usr/games", "/usr/games/lumo", ReadOnlyFolder(),  //
       Config / "lumo.ini", Data / "lumo.rnk", Config / "lumo.ini", Data / "lumo.rnk", true},
      {"~/.local/bin, writable yet an installed place", "/home/p/.local/bin/lumo", Writable(),  //
       Config / "lumo.ini", Data / "lumo.rnk", Config / "lumo.ini", Data / "lumo.rnk", true},
      {"/usr/local/sbin", "/usr/local/sbin/lumo", ReadOnlyFolder(),  //
       Config / "lumo.ini", Data / "lumo.rnk", Config / "lumo.ini", Data / "lumo.rnk", true},
      {"/opt, not writable", "/opt/lumo/lumo", ReadOnlyFolder(),  //
       Config / "lumo.ini", Data / "lumo.rnk", Config / "lumo.ini", Data / "lumo.rnk", true},
      {"a bin folder holding a writable results file", "/home/p/.local/bin/lumo",
       With(Writable(), [](auto& f) { f.ResultsBesideExists = f.ResultsBesideWritable = f.ResultsBesideReadable = true; }),
       "/home/p/.local/bin/lumo.ini", "/home/p/.local/bin/lumo.rnk", "/home/p/.local/bin/lumo.ini",
       "/home/p/.local/bin/lumo.rnk", false},
      {"a read-only folder holding a writable settings file (0666)", "/srv/lumo/lumo",
       With(ReadOnlyFolder(), [](auto& f) { f.IniBesideExists = f.IniBesideWritable = f.IniBesideReadable = true; }),
       "/srv/lumo/lumo.ini", "/srv/lumo/lumo.rnk", "/srv/lumo/lumo.ini", "/srv/lumo/lumo.rnk", false},
      {"installed, old readable files beside, none per user yet: they are the start", "/usr/games/lumo",
       With(ReadOnlyFolder(),
            [](auto& f) { f.IniBesideExists = f.IniBesideReadable = f.ResultsBesideExists = f.ResultsBesideReadable = true; }),
       Config / "lumo.ini", Data / "lumo.rnk", "/usr/games/lumo.ini", "/usr/games/lumo.rnk", true},
      {"installed, the player's own results exist: the old ones are not read again", "/usr/games/lumo",
       With(ReadOnlyFolder(),
            [](auto& f) {
              // The Writable flags stay unset: a writable file beside the executable would keep
              // everything there, and there would be no start to choose.
              f.IniBesideExists = f.IniBesideReadable = f.ResultsBesideExists = f.ResultsBesideReadable = true;
              // Settings and results are decided separately. With only this flag set, results are
              // read from Data, while settings still start from /usr/games/lumo.ini.
              f.PerUserResultsExists = true;
            }),
       Config / "lumo.ini", Data / "lumo.rnk", "/usr/games/lumo.ini", Data / "lumo.rnk", true},
      {"installed, an unreadable old file is no start", "/usr/games/lumo",
       With(ReadOnlyFolder(), [](auto& f) { f.ResultsBesideExists = true; }),  //
       Config / "lumo.ini", Data / "lumo.rnk", Config / "lumo.ini", Data / "lumo.rnk", true},
      {"installed, but no home folder is known", "/usr/games/lumo",
       With(ReadOnlyFolder(), [](auto& f) { f.ConfigFolder.clear(); }),  //
       "/usr/games/lumo.ini", "/usr/games/lumo.rnk", "/usr/games/lumo.ini", "/usr/games/lumo.rnk", false},
      {"an executable named like its results file", "/home/p/x/game.rnk", Writable(),  //
       "/home/p/x/game.ini", "/home/p/x/game.rnk.rnk", "/home/p/x/game.ini", "/home/p/x/game.rnk.rnk", false},
      {"an executable named like its settings file", "/home/p/x/game.ini", Writable(),  //
       "/home/p/x/game.ini.ini", "/home/p/x/game.rnk", "/home/p/x/game.ini.ini", "/home/p/x/game.rnk", false},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message, as the EXPECT lines below are shared by the whole table.
    SCOPED_TRACE(c.what);
    const TFilePlaces p = ChooseFilePlaces(c.exe, c.facts);
    EXPECT_EQ(p.Ini, c.ini);
    EXPECT_EQ(p.ResultsFile, c.resultsFile);
    EXPECT_EQ(p.IniReadFrom, c.iniReadFrom);
    EXPECT_EQ(p.ResultsReadFrom, c.resultsReadFrom);
    EXPECT_EQ(p.PerUser, c.perUser);
    // A match here would mean saving over the program itself. The last two rows come closest:
    // replacing the extension of game.rnk would give game.rnk again, so the suffix is appended and
    // the result is game.rnk.rnk.
    for (const TPath& file : {p.Ini, p.ResultsFile, p.IniReadFrom, p.ResultsReadFrom}) EXPECT_NE(file, c.exe);
  }
}

TEST(FilePlaces, FilePathsForNeverNamesTheExecutable) {
  EXPECT_EQ(FilePathsFor("/a/game.rnk").ResultsFile, TPath("/a/game.rnk.rnk"));
  EXPECT_EQ(FilePathsFor("/a.b/lumo").Ini, TPath("/a.b/lumo.ini"));  // a dot in a folder is no extension
  EXPECT_EQ(FilePathsFor("/a/.lumo").Ini, TPath("/a/.lumo.ini"));    // a dot file keeps its name
  // An ordinary extension is replaced, not appended to, and a bare name gains no folder.
  EXPECT_EQ(FilePathsFor("lumo.exe").ResultsFile, TPath("lumo.rnk"));
}


// The facts come from the machine: the player's own folders, the files beside
// the executable and whether they can be written, seen by whoever runs this.
TEST(FilePlaces, GatheredFromTheMachine) {
#ifdef _WIN32
  GTEST_SKIP() << "the facts are set up with POSIX modes, XDG variables and a Shift-JIS byte name; PortableFiles covers the Win32 facts";
#else
  TempDir dir;
  // XDG_CONFIG_HOME is set while XDG_DATA_HOME is unset, so one run covers both the variable and
  // the fallback to .local/share under HOME. All three must be settled before the first
  // FindFilePlaces call.
  EnvGuard env({"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"});
  ::setenv("HOME", (dir.Path() / "home").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (dir.Path() / "cfg").c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  const TPath unpacked = dir.Path() / std::string("\x83\x51\x81\x5b\x83\x80");
  fs::create_directories(unpacked);
  const TPath exe = unpacked / "lumo";
  // Plain text will do, because the file is never run.
  TempDir::Write(exe.string(), "not really a game");

  TFilePlaces p = FindFilePlaces(exe);
  EXPECT_FALSE(p.PerUser);
  EXPECT_EQ(p.ResultsFile, unpacked / "lumo.rnk");

  // A copy in a folder the player cannot write: a real one for a player,
  // the seam for root, who can write anywhere.
  {
    RefusingFolder refusing(unpacked);
    // Declared outside the if so that it lives to the end of the block, past the FindFilePlaces
    // call that needs the hook.
    std::optional<HooksReset> reset;
    if (!refusing.Active()) {
      reset.emplace();
      // Refuses just this one folder and reports any other path as writable. The capture by
      // reference is sound because unpacked outlives the block.
      FileHooks().CanWrite = [&](const TPath& f) { return f != unpacked; };
    }
    // Has to run inside the block, while the folder still refuses writes. The checks after it look
    // only at the stored answer.
    p = FindFilePlaces(exe);
  }
  EXPECT_TRUE(p.PerUser);
  EXPECT_EQ(p.Ini, dir.Path() / "cfg" / "lumo" / "lumo.ini");
  EXPECT_EQ(p.ResultsFile, dir.Path() / "home" / ".local" / "share" / "lumo" / "lumo.rnk");
  // No lumo.rnk lies beside the executable yet, so there is nothing older to start from.
  EXPECT_EQ(p.ResultsReadFrom, p.ResultsFile);

  // An old history beside it, readable, not writable: read as the start.
  TempDir::Write((unpacked / "lumo.rnk").string(), "83,21,1,5,5,2008/01/23\r\n");
  ::chmod((unpacked / "lumo.rnk").c_str(), 0444);
  p = FindFilePlaces(exe);  // the folder is writable again, but the file is not
  EXPECT_FALSE(p.PerUser) << "a player's own folder keeps its files beside";
  // The folder name bin makes this an installed place, so the same kind of read-only results file
  // that left the unpacked copy alone now leads to per-user files.
  const TPath bin = dir.Path() / "bin";
  fs::create_directories(bin);
  TempDir::Write((bin / "lumo.rnk").string(), "rows");
  ::chmod((bin / "lumo.rnk").c_str(), 0444);
  // No executable was created at this path; the folder and the files in it settle the answer.
  p = FindFilePlaces(bin / "lumo");
  EXPECT_TRUE(p.PerUser);
  EXPECT_EQ(p.ResultsReadFrom, bin / "lumo.rnk");
  // Only a results file was put in bin, so the settings have no old file to start from.
  EXPECT_EQ(p.IniReadFrom, p.Ini);
  // Once the player's own results exist they are the ones read.
  CreateFolders(p.ResultsFile.parent_path());
  // An empty file is enough, since it is the file's existence that counts and not its rows.
  WriteFileAtomic(p.ResultsFile, "");
  EXPECT_EQ(FindFilePlaces(bin / "lumo").ResultsReadFrom, p.ResultsFile);
  // A writable results file beside a bin copy keeps the files there.
  ::chmod((bin / "lumo.rnk").c_str(), 0644);
  // The player's own results file still exists at this point, so this also shows that a writable
  // file beside the executable outranks it.
  EXPECT_FALSE(FindFilePlaces(bin / "lumo").PerUser);
#endif
}

}  // namespace
