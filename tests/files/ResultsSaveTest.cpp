#include <gtest/gtest.h>

#include <optional>
#include <set>

#ifdef _WIN32
#include <windows.h>
#endif
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>
#endif

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cerrno>
#include <fstream>
#include <optional>
#include <random>

#include "RefusingFolder.h"
#include "ResultsSave.h"
#include "TempDir.h"
#include "Results.h"

extern char** environ;

namespace {

// Rows by letter: the history the window read (a, b, c), rows other windows
// added meanwhile (x, y), and this window's wins (v, w).
ResultRow Row(char name) {
  return Results::MakeRow(name, 10, 1, {5, 5}, std::string("2026/12/1") + name);
}
std::vector<ResultRow> Rows(const std::string& names) {
  std::vector<ResultRow> rows;
  for (char c : names) rows.push_back(Row(c));
  return rows;
}
std::string Text(const std::string& names) {
  Results store;
  for (const ResultRow& r : Rows(names)) store.Add(r);
  return store.SaveToText();
}

TEST(ResultsSave, StoreKnowsItsWinsAndTheRowsItCleared) {
  Results store;
  const TFileVersion file{{1, 2}, 3};
  store.LoadFromText(Text("abc"), &file);
  store.Add(Row('v'));
  EXPECT_EQ(store.NewRows(), Rows("v"));
  EXPECT_TRUE(store.Cleared().empty());

  // A clear takes the file rows along, with their places; a win stored
  // nowhere yet is simply gone.
  store.Clear();
  store.Add(Row('w'));
  EXPECT_EQ(store.NewRows(), Rows("w"));
  ASSERT_EQ(store.Cleared().size(), 3u);
  const std::size_t line = Text("a").size();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(store.Cleared()[i].Row, Row("abc"[i]));
    EXPECT_EQ(store.Cleared()[i].Place.Offset, i * line);
    EXPECT_EQ(store.Cleared()[i].Place.Length, line);
  }
  // A second clear adds no file rows twice.
  store.Clear();
  EXPECT_TRUE(store.NewRows().empty());
  EXPECT_EQ(store.Cleared().size(), 3u);
  EXPECT_EQ(store.Count(), 0);
}

// Several copies of the game on one file, whose rows are often byte for byte
// alike (small fields won on the same day). Each step is one copy's action;
// a clear must take off exactly the rows that copy showed, never another
// copy's row, however alike.
class IdenticalRowsTest : public ::testing::Test {
public:
  struct Step {
    char copy;         // 'A' or 'B'; '-' for the player's editor
    const char* what;  // load, win, clear, close; for the editor: append, rename, inplace, empty
    std::string rows;  // the win's row, or the rows the editor writes
  };
  struct Case {
    const char* what;
    std::string start;  // the file's rows before the copies start
    std::vector<Step> steps;
    std::string after;  // the file's rows at the end
    // The rows the last clear left in the file and says so; not checked when null.
    const char* notCleared = nullptr;
  };
  enum class TFolder { Writable, RefusingWithLockFile, RefusingWithoutLockFile };

  TPath ResultsFile() const { return dir.Path() / "lumo.rnk"; }
  TResultsFiles Files() const { return {ResultsFile(), ResultsFile(), dir.Path() / "data", "20261216-031500"}; }

  void Run(const Case& c, TFolder folder = TFolder::Writable) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(ResultsFile());
    TempDir::Write(ResultsFile(), Text(c.start));
    const TPath lock = dir.Path() / "lumo.rnk.lock";
    std::filesystem::remove(lock);
    if (folder == TFolder::RefusingWithLockFile) TempDir::Write(lock, "");
    std::optional<RefusingFolder> refusing;
    if (folder != TFolder::Writable) {
      refusing.emplace(dir.Path());
      if (!refusing->Active()) GTEST_SKIP() << "the folder cannot be made to refuse new files here";
    }
    Results copies[2];
    TRecoveryState recovery[2];
    std::vector<ResultRow> notCleared;
    for (const Step& step : c.steps) {
      const std::string what = step.what;
      if (step.copy == '-') {
        if (what == "empty") {
          std::filesystem::resize_file(ResultsFile(), 0);
        } else if (what == "append") {
          std::ofstream(ResultsFile(), std::ios::binary | std::ios::app) << Text(step.rows);
        } else if (what == "rename") {
          TempDir::Write(dir.Path() / "edited", Text(step.rows));
          std::filesystem::rename(dir.Path() / "edited", ResultsFile());
        } else {
          TempDir::Write(ResultsFile(), Text(step.rows));  // the same file, written anew
        }
        continue;
      }
      Results& copy = copies[step.copy - 'A'];
      TRecoveryState& own = recovery[step.copy - 'A'];
      TResultsSaveOutcome outcome;
      if (what == "load") {
        copy.LoadFromFile(ResultsFile());
        continue;
      }
      if (what == "win") {
        copy.Add(Row(step.rows[0]));
        outcome = SaveWins(copy, Files(), own);
      } else {
        if (what == "clear") copy.Clear();
        outcome = SaveResults(copy, Files(), own);
        if (what == "clear") notCleared = outcome.RowsNotCleared;
      }
      ASSERT_EQ(outcome.Status, TResultsSaveOutcome::TStatus::Saved) << step.copy << " " << what;
    }
    EXPECT_EQ(TempDir::Read(ResultsFile()), Text(c.after));
    if (c.notCleared) {
      EXPECT_EQ(notCleared, Rows(c.notCleared));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data")) << "a win went astray";
  }

  TempDir dir;
};

std::vector<IdenticalRowsTest::Case> EmptiedOrRewrittenInPlace();

TEST_F(IdenticalRowsTest, AClearTakesOffOnlyTheRowsItsCopyShowed) {
  const Case cases[] = {
      {"one copy: a clear after an equal win", "a", {{'A', "load", ""}, {'A', "win", "a"}, {'A', "clear", ""}}, ""},
      {"one copy: an equal win after a clear stays",
       "a",
       {{'A', "load", ""}, {'A', "clear", ""}, {'A', "win", "a"}, {'A', "close", ""}},
       "a"},
      {"one copy: rows of other copies before and after stay",
       "aba",
       {{'A', "load", ""}, {'B', "load", ""}, {'B', "win", "a"}, {'A', "win", "a"}, {'A', "clear", ""}},
       "a"},
      {"two copies: the other's equal win stays",
       "a",
       {{'A', "load", ""}, {'B', "load", ""}, {'B', "win", "a"}, {'A', "clear", ""}},
       "a"},
      {"two copies: both clear", "aa", {{'A', "load", ""}, {'B', "load", ""}, {'A', "clear", ""}, {'B', "clear", ""}}, ""},
      {"clear then an equal win in one copy, a clear in the other",
       "a",
       {{'A', "load", ""}, {'B', "load", ""}, {'B', "clear", ""}, {'B', "win", "a"}, {'A', "clear", ""}},
       "a"},
      {"the same, and the first copy clears again after its own equal win",
       "a",
       {{'A', "load", ""},
        {'B', "load", ""},
        {'B', "clear", ""},
        {'B', "win", "a"},
        {'A', "win", "a"},
        {'A', "clear", ""},
        {'B', "close", ""}},
       "a"},
      {"a copy that cleared keeps the other's wins made before its clear",
       "a",
       {{'A', "load", ""}, {'B', "load", ""}, {'A', "win", "a"}, {'B', "clear", ""}, {'B', "close", ""}},
       "a"},
      {"an editor appends an equal row", "a", {{'A', "load", ""}, {'-', "append", "a"}, {'A', "clear", ""}}, "a"},
      {"an editor writes the same file anew, rows moved",
       "ab",
       {{'A', "load", ""}, {'-', "inplace", "ba"}, {'A', "clear", ""}},
       "ba"},
      {"an editor replaces the file with equal rows: they are new to the copy",
       "a",
       {{'A', "load", ""}, {'-', "rename", "aa"}, {'A', "clear", ""}},
       "aa"},
      {"an editor's rows, then wins and a clear of the editor's file",
       "a",
       {{'-', "rename", "ab"}, {'A', "load", ""}, {'B', "load", ""}, {'B', "win", "a"}, {'A', "win", "b"},
        {'A', "clear", ""}},
       "a"},
  };
  for (const Case& c : cases) Run(c);
  for (const Case& c : EmptiedOrRewrittenInPlace()) Run(c);
}

// Another program that empties the file or rewrites it in place keeps its id
// and the lock file's generation (a folder without a lock file has none). A
// row alike in every byte that comes to stand where a shown row stood is not
// that row: the clear leaves it and says so. Also in a folder that takes no
// new file (so no rewrite gives a new inode), with its lock file and without.
std::vector<IdenticalRowsTest::Case> EmptiedOrRewrittenInPlace() {
  using C = IdenticalRowsTest::Case;
  return {
      C{"another program empties the file, then another copy wins an equal row",
        "ab",
        {{'A', "load", ""}, {'-', "empty", ""}, {'B', "load", ""}, {'B', "win", "a"}, {'A', "clear", ""}},
        "a",
        "a"},
      C{"another program empties the file and appends an equal row",
        "ab",
        {{'A', "load", ""}, {'-', "empty", ""}, {'-', "append", "a"}, {'A', "clear", ""}},
        "a",
        "a"},
      C{"an editor writes the file anew in place, the first row unchanged",
        "ab",
        {{'A', "load", ""}, {'-', "inplace", "ac"}, {'A', "clear", ""}},
        "ac",
        "a"},
      C{"one copy's clear, then its equal win at the same place, then the other copy's clear",
        "a",
        {{'A', "load", ""}, {'B', "load", ""}, {'A', "clear", ""}, {'A', "win", "a"}, {'B', "clear", ""}},
        "a",
        "a"},
      C{"both copies clear every row", "aa", {{'A', "load", ""}, {'B', "load", ""}, {'A', "clear", ""}, {'B', "clear", ""}},
        "", ""},
  };
}

TEST_F(IdenticalRowsTest, AFolderThatRefusesNewFilesIsNotFooledEither) {
#ifdef _WIN32
  GTEST_SKIP() << "no folder refuses new files here";
#else
  for (const TFolder folder : {TFolder::RefusingWithLockFile, TFolder::RefusingWithoutLockFile}) {
    SCOPED_TRACE(folder == TFolder::RefusingWithLockFile ? "with its lock file" : "without a lock file");
    for (const Case& c : EmptiedOrRewrittenInPlace()) Run(c, folder);
  }
#endif
}

// Where the folder takes no new file, a clear can only empty the file in
// place and a win only add to its end: the file keeps its inode through
// every save, and the lock file's generation alone tells a row's place in
// the file a copy read from the same place in the file as rewritten since.
// The lock file is there already, as after any earlier save.
TEST_F(IdenticalRowsTest, WhereTheFileKeepsItsInodeTheGenerationTellsTheRowsApart) {
#ifdef _WIN32
  GTEST_SKIP() << "no folder refuses new files here while its files stay writable (RefusingFolder.h)";
#else
  {
    TempDir::Write(ResultsFile(), "");
    const TSaveLock lock(LockFileOf(ResultsFile()));
    const RefusingFolder probe(dir.Path());
    if (!probe.Active()) GTEST_SKIP() << "root without the immutable flag: no folder refuses this process";
  }
  ASSERT_TRUE(std::filesystem::exists(LockFileOf(ResultsFile())));
  const Case cases[] = {
      {"one copy empties the file and wins an equal row; the other's clear keeps it",
       "a",
       {{'A', "load", ""}, {'B', "load", ""}, {'B', "clear", ""}, {'B', "win", "a"}, {'A', "clear", ""}},
       "a"},
      {"the same with two equal wins after the emptying",
       "a",
       {{'A', "load", ""}, {'B', "load", ""}, {'B', "clear", ""}, {'B', "win", "a"}, {'B', "win", "a"},
        {'A', "clear", ""}, {'A', "close", ""}},
       "aa"},
      {"both clear, one after the other", "aa",
       {{'A', "load", ""}, {'B', "load", ""}, {'A', "clear", ""}, {'B', "clear", ""}}, ""},
      {"an equal win after the copy's own clear stays",
       "a",
       {{'A', "load", ""}, {'A', "clear", ""}, {'A', "win", "a"}, {'A', "close", ""}},
       "a"},
  };
  for (const Case& c : cases) Run(c, TFolder::RefusingWithLockFile);
#endif
}

TEST(ResultsSave, OneWindowAloneHoldsWhatTheFileRulesRead) {
  // A file as a person might have edited it: lone line ends, a damaged line,
  // an unreadable time and a last line cut short.
  const std::string disk = "83,21,1,5,5,2008/01/23\nbad line\r7x,3,6,20,12,2026/12/15\r\n-5,0,9,50,-1,";
  // Read by the file's rules: a lone CR or LF ends a line, "bad line" is one
  // field and skipped, the unreadable time reads as 2147483647, and the last
  // line, without its end and with an empty date, is a row cut short and no
  // row at all. Row('v') is 118 seconds.
  const std::string history = "83,21,1,5,5,2008/01/23\r\n2147483647,3,6,20,12,2026/12/15\r\n";
  Results window;
  window.LoadFromText(disk);
  window.Add(Row('v'));
  EXPECT_EQ(window.SaveToText(), history + "118,10,1,5,5,2026/12/1v\r\n");

  window.Clear();
  window.Add(Row('w'));
  EXPECT_EQ(window.SaveToText(), "119,10,1,5,5,2026/12/1w\r\n");
}

// Rows the store could not read, or read only in part, are never rewritten
// by a close with nothing to save; a clear keeps every byte of lines it did
// not show and takes off the rows it showed.
TEST(ResultsSave, LinesTheGameCannotReadStayByteForByte) {
  TempDir dir;
  const TPath resultsFile = dir.Path() / "lumo.rnk";
  const std::string odd =
      "83,21,1,5,5,2008/01/23,newer field\r\n"  // seven fields: a newer format
      "bad line\n"                                // no row at all
      "\r\n";                                    // an empty line
  const std::string shown =
      "99999999999,3,6,20,12,2026/12/15\r"       // out of range: shown as 2147483647
      "\xEF\xBB\xBF" "7,3,6,20,12,2026/12/15\n";  // a mark in the middle spoils the time
  const std::string start = "\xEF\xBB\xBF" + Text("a") + odd + shown + "-5,0,9,50,-1,x";
  TempDir::Write(resultsFile, start);
  const auto written = std::filesystem::last_write_time(resultsFile);
  Results store;
  store.LoadFromFile(resultsFile);
  ASSERT_EQ(store.Count(), 4);
  const TResultsFiles files{resultsFile, resultsFile, dir.Path() / "data", "20261216-031500"};
  TRecoveryState recovery;
  EXPECT_EQ(SaveResults(store, files, recovery).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(resultsFile), start);
  EXPECT_EQ(std::filesystem::last_write_time(resultsFile), written);

  store.Add(Row('v'));
  ASSERT_EQ(SaveWins(store, files, recovery).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(resultsFile), start + "\r\n" + Text("v"));
  store.Clear();
  ASSERT_EQ(SaveResults(store, files, recovery).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(resultsFile), odd);
}

TEST(ResultsSave, RecoveryFileNamesCountOnFromTheSecond) {
  EXPECT_EQ(RecoveryFileName("20261216-031500", 1), "lumo-unsaved-20261216-031500.rnk");
  EXPECT_EQ(RecoveryFileName("20261216-031500", 2), "lumo-unsaved-20261216-031500-2.rnk");
  EXPECT_EQ(RecoveryFileName("20261216-031500", 12), "lumo-unsaved-20261216-031500-12.rnk");
}


// No write permission for anyone: on Windows the read-only attribute.
void MakeReadOnly(const TPath& file) {
  namespace fs = std::filesystem;
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// SaveResults on real files: the results file, a folder for recovery files.
class SaveResultsTest : public ::testing::Test {
protected:
  TPath ResultsFile() const { return root / "lumo.rnk"; }
  TPath Recovery() const { return root / "data" / "lumo"; }
  TResultsFiles Files(const TPath& readFrom = {}) const {
    return {ResultsFile(), readFrom.empty() ? ResultsFile() : readFrom, Recovery(), "20261216-031500"};
  }
  TResultsSaveOutcome Save(Results& store, const TPath& readFrom = {}) {
    return SaveResults(store, Files(readFrom), recovery);
  }
  TResultsSaveOutcome SaveWin(Results& store, const ResultRow& row) {
    store.Add(row);
    return SaveWins(store, Files(), recovery);
  }
  std::string RecoveryText() const {
    return TempDir::Read((Recovery() / "lumo-unsaved-20261216-031500.rnk").string());
  }
  int LoadInPartAndSave();
  TempDir dir;
  TPath root = dir.Path();
  TRecoveryState recovery;
};

TEST_F(SaveResultsTest, ASaveMergesWithTheFileAsItIsNowAndSweepsStaleTemporaries) {
  TempDir::Write(ResultsFile(), Text("ab"));
  Results store;
  store.LoadFromFile(ResultsFile());
  store.Add(Row('v'));
  TempDir::Write(ResultsFile(), Text("abx"));  // another window saved meanwhile
  TempDir::Write(dir.File(".lumo.rnk.tmp-Ab3dE9"), "left by a killed save");
  TempDir::Write(dir.File("lumo.rnk.Ab3dE9"), "the player's copy");
  const TResultsSaveOutcome outcome = Save(store);
  EXPECT_EQ(outcome.Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(ResultsFile().string()), Text("abxv"));
  EXPECT_FALSE(std::filesystem::exists(dir.File(".lumo.rnk.tmp-Ab3dE9")));
  EXPECT_EQ(TempDir::Read(dir.File("lumo.rnk.Ab3dE9")), "the player's copy");
  EXPECT_FALSE(std::filesystem::exists(Recovery()));
}

TEST_F(SaveResultsTest, TheHistoryMovesAlongFromWhereItWasRead) {
  const TPath old = dir.Path() / "beside.rnk";
  TempDir::Write(old.string(), Text("ab"));
  Results store;
  store.LoadFromFile(old);
  store.Add(Row('v'));
  EXPECT_EQ(Save(store, old).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(ResultsFile().string()), Text("abv"));
  EXPECT_EQ(TempDir::Read(old.string()), Text("ab"));
  // Once the new file exists it is the one read again.
  Results second;
  second.LoadFromFile(ResultsFile());
  second.Add(Row('w'));
  Save(second, old);
  EXPECT_EQ(TempDir::Read(ResultsFile().string()), Text("abvw"));
}

TEST_F(SaveResultsTest, AFileThatDidNotLoadWholeIsNeverReplaced) {
  // At start-up the file was a named pipe, which is never read; by the save
  // it has become a plain file again. What was not read is not written back.
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
  ASSERT_EQ(::mkfifo(ResultsFile().c_str(), 0600), 0);
  Results store;
  store.LoadFromFile(ResultsFile());
  EXPECT_EQ(store.LoadStatus(), TReadStatus::Failed);
  std::filesystem::remove(ResultsFile());
  TempDir::Write(ResultsFile(), Text("abc"));
  store.Add(Row('v'));
  store.Add(Row('w'));
  const TResultsSaveOutcome outcome = Save(store);
  EXPECT_EQ(outcome.Status, TResultsSaveOutcome::TStatus::NotRead);
  EXPECT_EQ(outcome.File, ResultsFile());
  // Not replaced, but the wins may be added at its end.
  EXPECT_EQ(TempDir::Read(ResultsFile().string()), Text("abcvw"));
  EXPECT_TRUE(outcome.Recovery.empty());
  EXPECT_FALSE(std::filesystem::exists(Recovery()));
#endif
}

TEST_F(SaveResultsTest, AFileThatCannotBeReadAtTheSaveIsLeftAlone) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes in the file system";
#else
  Results store;
  store.Add(Row('v'));
  ASSERT_EQ(::mkfifo(ResultsFile().c_str(), 0600), 0);
  const TResultsSaveOutcome outcome = Save(store);
  EXPECT_EQ(outcome.Status, TResultsSaveOutcome::TStatus::NotRead);
  EXPECT_EQ(outcome.Error, TFileError::NotRegularFile);
  EXPECT_TRUE(std::filesystem::is_fifo(ResultsFile()));
  EXPECT_EQ(RecoveryText(), Text("v"));
#endif
}

TEST_F(SaveResultsTest, AReadOnlyFileKeepsItsRowsAndTheWinsGoToARecoveryFile) {
  TempDir::Write(ResultsFile(), Text("ab"));
  MakeReadOnly(ResultsFile());
  Results store;
  store.LoadFromFile(ResultsFile());
  store.Add(Row('v'));
  // A recovery file of this second is already there: a new name is taken.
  std::filesystem::create_directories(Recovery());
  TempDir::Write((Recovery() / "lumo-unsaved-20261216-031500.rnk").string(), "earlier");
  const TResultsSaveOutcome outcome = Save(store);
  EXPECT_EQ(outcome.Status, TResultsSaveOutcome::TStatus::NotWritten);
  EXPECT_EQ(outcome.Error, TFileError::ReadOnly);
  EXPECT_EQ(TempDir::Read(ResultsFile().string()), Text("ab"));
  EXPECT_EQ(outcome.Recovery, Recovery() / "lumo-unsaved-20261216-031500-2.rnk");
  EXPECT_EQ(TempDir::Read(outcome.Recovery.string()), Text("v"));
  EXPECT_EQ(RecoveryText(), "earlier");
}

TEST_F(SaveResultsTest, WithoutWinsNoRecoveryFileIsMadeAndAFailedOneIsNamed) {
  TempDir::Write(ResultsFile(), Text("ab"));
  MakeReadOnly(ResultsFile());
  Results store;
  store.LoadFromFile(ResultsFile());
  store.Clear();
  TResultsSaveOutcome outcome = Save(store);
  EXPECT_EQ(outcome.Status, TResultsSaveOutcome::TStatus::NotWritten);
  EXPECT_TRUE(outcome.Recovery.empty());
  EXPECT_FALSE(std::filesystem::exists(Recovery()));

  // The recovery folder cannot be made: a file stands where it would go.
  store.Add(Row('v'));
  TempDir::Write(dir.File("data"), "");
  outcome = Save(store);
  EXPECT_NE(outcome.RecoveryError, TFileError::None);
  EXPECT_FALSE(outcome.Recovery.empty());
}

// Each win is on the disk as it is won: appended, after ending a last line a
// kill or an editor left without its end, and never written twice. Rows other
// windows add in between stay; a clear then takes off exactly this window's
// rows, its appended wins included, at once.
TEST_F(SaveResultsTest, WinsAreAppendedAsTheyAreWonAndAClearTakesThemOffAtOnce) {
  std::string start = Text("ab");
  start.resize(start.size() - 2);  // "b" without its CR LF
  TempDir::Write(ResultsFile(), start);
  Results store;
  store.LoadFromFile(ResultsFile());
  ASSERT_EQ(store.Count(), 2);
  EXPECT_EQ(SaveWin(store, Row('v')).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(ResultsFile()), Text("abv"));
  TempDir::Write(ResultsFile(), Text("abvx"));  // another window's win
  EXPECT_EQ(SaveWin(store, Row('w')).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(ResultsFile()), Text("abvxw"));
  // The close adds nothing already there.
  EXPECT_EQ(Save(store).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(ResultsFile()), Text("abvxw"));
  TempDir::Write(ResultsFile(), Text("abvxwy"));
  store.Clear();
  const TResultsSaveOutcome cleared = Save(store);
  EXPECT_EQ(cleared.Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(ResultsFile()), Text("xy"));
  EXPECT_FALSE(std::filesystem::exists(Recovery()));
}

// A last line a write left cut short is left alone: it is not read as a row,
// and a win added later stands on a line of its own after it.
TEST_F(SaveResultsTest, ALastLineCutShortIsNeverReadAsARow) {
  for (const std::string cut : {"123,45,1,5", "123,45,1,5,5,"}) {
    SCOPED_TRACE(cut);
    TempDir::Write(ResultsFile(), Text("a") + cut);
    Results store;
    store.LoadFromFile(ResultsFile());
    EXPECT_EQ(store.Count(), 1);
    ASSERT_EQ(SaveWin(store, Row('v')).Status, TResultsSaveOutcome::TStatus::Saved);
    EXPECT_EQ(TempDir::Read(ResultsFile()), Text("a") + cut + "\r\n" + Text("v"));
  }
}

// A file-size limit that falls inside a row: the write fails as on a full
// disk (the game does not die of SIGXFSZ), the half row is cut off again, and
// the win goes to a recovery file. In a child process with the limit set.
TEST_F(SaveResultsTest, AFileSizeLimitInsideARowCutsItOffAndKeepsTheWinAside) {
#ifdef _WIN32
  GTEST_SKIP() << "file-size limits are POSIX";
#else
  TempDir::Write(ResultsFile(), Text("ab"));
  const std::size_t before = Text("ab").size();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = before + 10;  // inside the next row
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Results store;
    store.LoadFromFile(ResultsFile());
    store.Add(Row('v'));
    const TResultsSaveOutcome outcome = SaveWins(store, Files(), recovery);
    ::_exit(outcome.Status == TResultsSaveOutcome::TStatus::NotWritten && outcome.Error == TFileError::NoSpace &&
                    !outcome.Recovery.empty() && outcome.RecoveryError == TFileError::None
                ? 0
                : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(TempDir::Read(ResultsFile()), Text("ab"));
  EXPECT_EQ(RecoveryText(), Text("v"));
#endif
}

#ifndef _WIN32
// A write to the results file that stops part way with EIO, where the
// cut-off fails as well (both through the file layer's seams), leaves a
// fragment of the win's row; the win goes aside. The next save makes the
// fragment harmless before it adds a row: cut off when the disk lets it,
// fenced into a line no reader takes when only writes work, taken out when
// another writer added after it; with nothing working it adds no byte (the
// fragment is never ended as a row) and keeps the wins aside. Every win is
// then read exactly once.
TEST_F(SaveResultsTest, AFragmentOfACutWriteNeverReadsAsARow) {
  enum class TNext { CutOffWorks, OnlyWritesWork, OtherWriterAddedAfter, NothingWorks };
  const std::pair<TNext, const char*> cases[] = {{TNext::CutOffWorks, "the cut-off works again"},
                                                 {TNext::OnlyWritesWork, "only writes work"},
                                                 {TNext::OtherWriterAddedAfter, "another writer added after it"},
                                                 {TNext::NothingWorks, "nothing works"}};
  for (const auto& [next, name] : cases) {
    SCOPED_TRACE(name);
    HooksReset hooks;
    recovery = {};
    std::filesystem::remove_all(Recovery());
    TempDir::Write(ResultsFile(), Text("a"));
    const auto isResultsFile = [&](int fd) {
      struct stat st {}, resultsFile {};
      return ::fstat(fd, &st) == 0 && ::stat(ResultsFile().c_str(), &resultsFile) == 0 && st.st_ino == resultsFile.st_ino &&
             st.st_dev == resultsFile.st_dev;
    };
    bool writesFail = true, cutOffFails = true, cutOne = false;
    FileHooks().AppendWrite = [&](std::intptr_t fd, const char* data, std::size_t size) -> long long {
      if (writesFail && isResultsFile(static_cast<int>(fd))) {
        if (!cutOne) {
          cutOne = true;
          return ::write(static_cast<int>(fd), data, 14);  // into the date: "118,10,1,5,5,2"
        }
        errno = EIO;
        return -1;
      }
      return ::write(static_cast<int>(fd), data, size);
    };
    FileHooks().Truncate = [&](const TPath& file, std::uint64_t size) {
      if (cutOffFails && file == ResultsFile()) {
        errno = EIO;
        return false;
      }
      return ::truncate(file.c_str(), static_cast<off_t>(size)) == 0;
    };
    Results store;
    store.LoadFromFile(ResultsFile());
    const TResultsSaveOutcome cut = SaveWin(store, Row('v'));
    EXPECT_EQ(cut.Status, TResultsSaveOutcome::TStatus::NotWritten);
    EXPECT_EQ(cut.RecoveredRows, Text("v"));
    ASSERT_EQ(recovery.Fragments.size(), 1u);
    const std::string fragment = Text("v").substr(0, 14);
    ASSERT_EQ(TempDir::Read(ResultsFile()), Text("a") + fragment);

    std::string others;
    switch (next) {
      case TNext::CutOffWorks: cutOffFails = false; writesFail = false; break;
      case TNext::OnlyWritesWork: writesFail = false; break;
      case TNext::OtherWriterAddedAfter:
        writesFail = false;
        others = Text("x");
        // As an append ends a last line without its end.
        std::ofstream(ResultsFile(), std::ios::binary | std::ios::app) << "\r\n" + others;
        break;
      case TNext::NothingWorks: cutOne = true; break;
    }
    const TResultsSaveOutcome second = SaveWin(store, Row('w'));
    Results reader;
    reader.LoadFromFile(ResultsFile());
    std::multiset<std::string> read;
    for (int i = 0; i < reader.Count(); ++i) read.insert(Results::LineOf(reader.RowAt(i)));
    if (next == TNext::NothingWorks) {
      EXPECT_EQ(second.Status, TResultsSaveOutcome::TStatus::NotWritten);
      EXPECT_EQ(TempDir::Read(ResultsFile()), Text("a") + fragment) << "a byte after the fragment ends it as a row";
      EXPECT_EQ(recovery.Fragments.size(), 1u);
      // (A reader still takes the unended fragment for a row, as the format
      // says of a last line without its end; no write can change that while
      // the disk takes none.)
      EXPECT_EQ(RecoveryText(), Text("vw"));
      continue;
    }
    EXPECT_EQ(second.Status, TResultsSaveOutcome::TStatus::Saved);
    EXPECT_EQ(second.BroughtHome, 1);
    EXPECT_TRUE(recovery.Fragments.empty());
    const std::string fence = next == TNext::OnlyWritesWork ? fragment + FragmentFence : "";
    EXPECT_EQ(TempDir::Read(ResultsFile()), Text("a") + others + fence + Text("w") + Text("v"));
    std::multiset<std::string> expected{Text("a"), Text("v"), Text("w")};
    if (!others.empty()) expected.insert(others);
    EXPECT_EQ(read, expected);
  }
}
#endif

#ifndef _WIN32
// A history whose apparent size is beyond any real one (a sparse file of
// 1 GiB, taking a few KiB on the disk, as anyone who may write a shared
// history could plant) is refused before any memory is taken for it, and
// neither a win nor a clear touches it: the win goes aside.
TEST_F(SaveResultsTest, AHistoryTooLargeToBeRealIsRefusedAndLeftUntouched) {
  TempDir::Write(ResultsFile(), Text("a"));
  std::filesystem::resize_file(ResultsFile(), std::uint64_t{1} << 30);
  struct stat before {};
  ASSERT_EQ(::stat(ResultsFile().c_str(), &before), 0);

  Results store;
  store.LoadFromFile(ResultsFile());
  EXPECT_EQ(store.LoadStatus(), TReadStatus::Failed);
  EXPECT_EQ(store.LoadError(), TFileError::TooLarge);
  EXPECT_EQ(store.Count(), 0);

  const TResultsSaveOutcome win = SaveWin(store, Row('v'));
  EXPECT_NE(win.Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(win.RecoveredRows, Text("v"));
  store.Clear();
  const TResultsSaveOutcome close = Save(store);
  EXPECT_NE(close.Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(RecoveryText(), Text("v"));

  struct stat after {};
  ASSERT_EQ(::stat(ResultsFile().c_str(), &after), 0);
  EXPECT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}
#endif

// Once a row is written it is in the file: a flush that fails after the
// write is told as what it is, and the row is neither kept in a recovery
// file nor written again by the close. The flush itself is never left out.
TEST_F(SaveResultsTest, AFailedFlushAfterTheWriteKeepsTheRowOnce) {
  HooksReset reset;
  TempDir::Write(ResultsFile(), Text("ab"));
  Results store;
  store.LoadFromFile(ResultsFile());
  std::vector<std::string> flushed;
  FileHooks().Sync = [&](std::intptr_t, const TPath& file) {
    // What the file holds when it is flushed: the row must be in it by then.
    flushed.push_back(TempDir::Read(file));
#ifdef _WIN32
    ::SetLastError(ERROR_IO_DEVICE);
#else
    errno = EIO;
#endif
    return false;
  };
  const TResultsSaveOutcome outcome = SaveWin(store, Row('v'));
  EXPECT_EQ(flushed, std::vector<std::string>{Text("abv")});
  EXPECT_EQ(outcome.Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_NE(outcome.SyncError, TFileError::None);
  EXPECT_EQ(outcome.File, ResultsFile());
  EXPECT_TRUE(outcome.Recovery.empty());
  ResetFileHooks();
  EXPECT_EQ(Save(store).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(ResultsFile()), Text("abv"));
  EXPECT_FALSE(std::filesystem::exists(Recovery()));
  // A clear knows the row's place like any other's.
  store.Clear();
  EXPECT_EQ(Save(store).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(ResultsFile()), "");
}

// A rewrite flushes the new file before the rename puts it in the old one's
// place: a power cut must find the old rows or the new, never an empty file.
TEST_F(SaveResultsTest, ARewriteIsFlushedBeforeItsRename) {
  HooksReset reset;
  TempDir::Write(ResultsFile(), Text("abc"));
  Results store;
  store.LoadFromFile(ResultsFile());
  store.Clear();
  std::vector<std::pair<std::string, std::string>> flushed;  // the flushed file, and lumo.rnk then
  FileHooks().Sync = [&](std::intptr_t handle, const TPath& file) {
    flushed.emplace_back(TempDir::Read(file), TempDir::Read(ResultsFile()));
#ifdef _WIN32
    return ::FlushFileBuffers(reinterpret_cast<HANDLE>(handle)) != 0;
#else
    return ::fsync(static_cast<int>(handle)) == 0;
#endif
  };
  store.Add(Row('v'));
  ASSERT_EQ(Save(store).Status, TResultsSaveOutcome::TStatus::Saved);
  ASSERT_EQ(flushed.size(), 1u);
#ifndef _WIN32  // Windows lets no one read the temporary file while it is open
  EXPECT_EQ(flushed[0].first, Text("v"));   // the new rows were flushed
#endif
  EXPECT_EQ(flushed[0].second, Text("abc"));  // while the name still held the old ones
  EXPECT_EQ(TempDir::Read(ResultsFile()), Text("v"));
}

// Wins a read-only file does not take go to one recovery file of this run,
// each as it is won; the report names the results file, not its lock.
TEST_F(SaveResultsTest, WinsARefusedFileCannotTakeGoToOneRecoveryFileAsTheyAreWon) {
  TempDir::Write(ResultsFile(), Text("ab"));
  MakeReadOnly(ResultsFile());
  Results store;
  store.LoadFromFile(ResultsFile());
  TResultsSaveOutcome outcome = SaveWin(store, Row('v'));
  EXPECT_EQ(outcome.Status, TResultsSaveOutcome::TStatus::NotWritten);
  EXPECT_EQ(outcome.File, ResultsFile());
  EXPECT_EQ(outcome.Error, TFileError::ReadOnly);
  EXPECT_EQ(outcome.Recovery, Recovery() / "lumo-unsaved-20261216-031500.rnk");
  EXPECT_EQ(RecoveryText(), Text("v"));
  outcome = SaveWin(store, Row('w'));
  EXPECT_EQ(outcome.Recovery, Recovery() / "lumo-unsaved-20261216-031500.rnk");
  EXPECT_EQ(RecoveryText(), Text("vw"));
  // Kept there, they are not kept again at the close.
  outcome = Save(store);
  EXPECT_TRUE(outcome.Recovery.empty());
  EXPECT_EQ(RecoveryText(), Text("vw"));
  EXPECT_EQ(TempDir::Read(ResultsFile()), Text("ab"));
}

// Recovery files are made, never replaced: names that exist are passed over,
// each copy of the game gets a file of its own in the same second, and what
// another copy wrote stays.
TEST_F(SaveResultsTest, RecoveryFilesAreNeverReplaced) {
  TempDir::Write(ResultsFile(), Text("ab"));
  MakeReadOnly(ResultsFile());
  std::filesystem::create_directories(Recovery());
  TempDir::Write(Recovery() / "lumo-unsaved-20261216-031500.rnk", "earlier");
  TempDir::Write(Recovery() / "lumo-unsaved-20261216-031500-2.rnk", "earlier 2");
  std::vector<TPath> made;
  for (char win : std::string("vwz")) {
    Results copy;  // a copy of the game of its own
    copy.LoadFromFile(ResultsFile());
    TRecoveryState own;
    copy.Add(Row(win));
    made.push_back(SaveWins(copy, Files(), own).Recovery);
  }
  EXPECT_EQ(made, (std::vector<TPath>{Recovery() / "lumo-unsaved-20261216-031500-3.rnk",
                                      Recovery() / "lumo-unsaved-20261216-031500-4.rnk",
                                      Recovery() / "lumo-unsaved-20261216-031500-5.rnk"}));
  EXPECT_EQ(RecoveryText(), "earlier");
  EXPECT_EQ(TempDir::Read(Recovery() / "lumo-unsaved-20261216-031500-2.rnk"), "earlier 2");
  EXPECT_EQ(TempDir::Read(made[1]), Text("w"));
}

// A recovery folder that cannot be searched ends the attempt at once with its
// reason, and the rows come back for the player to copy.
TEST_F(SaveResultsTest, ARecoveryFolderThatCannotBeSearchedFailsAtOnceWithTheRows) {
#ifdef _WIN32
  GTEST_SKIP() << "folder modes are POSIX";
#else
  if (::geteuid() == 0) GTEST_SKIP() << "root searches every folder; the process tests run this as nobody";
  TempDir::Write(ResultsFile(), Text("ab"));
  MakeReadOnly(ResultsFile());
  std::filesystem::create_directories(Recovery());
  ::chmod(Recovery().c_str(), 0600);
  Results store;
  store.LoadFromFile(ResultsFile());
  const auto start = std::chrono::steady_clock::now();
  const TResultsSaveOutcome outcome = SaveWin(store, Row('v'));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  ::chmod(Recovery().c_str(), 0700);
  EXPECT_EQ(outcome.RecoveryError, TFileError::AccessDenied);
  EXPECT_EQ(outcome.LostRows, Text("v"));
  EXPECT_EQ(store.NewRows(), Rows("v"));  // still to be kept, should the close do better
#endif
}

// A folder that takes no new file: the results file is changed in place only
// where a kill leaves rows of the old or the new file and nothing else.
TEST_F(SaveResultsTest, InPlaceOnlyWhereAKillLeavesOldOrNewRows) {
  HooksReset reset;
  FileHooks().CanWrite = [&](const TPath& p) { return !std::filesystem::equivalent(p, root); };
  struct Case {
    const char* what;
    std::string read, disk;  // the file at start-up, and at the save
    bool clear;
    std::string wins;
    TResultsSaveOutcome::TStatus status;
    std::string after;  // the file after the save
    std::string recovered;
  } cases[] = {
      {"wins are appended", "ab", "abx", false, "v", TResultsSaveOutcome::TStatus::Saved, "abxv", ""},
      {"a clear of the whole file empties it", "ab", "ab", true, "", TResultsSaveOutcome::TStatus::Saved, "", ""},
      {"a clear, then a win", "ab", "ab", true, "v", TResultsSaveOutcome::TStatus::Saved, "v", ""},
      // Moving x to the front could leave a torn row at a kill: refused.
      {"a clear with another window's row after it", "ab", "abx", true, "v",
       TResultsSaveOutcome::TStatus::NotWritten, "abx", "v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(Recovery());
    TempDir::Write(ResultsFile(), Text(c.read));
    Results store;
    store.LoadFromFile(ResultsFile());
    if (c.clear) store.Clear();
    for (char w : c.wins) store.Add(Row(w));
    TempDir::Write(ResultsFile(), Text(c.disk));
    recovery = {};
    const TResultsSaveOutcome outcome = Save(store);
    EXPECT_EQ(outcome.Status, c.status);
    EXPECT_EQ(TempDir::Read(ResultsFile()), Text(c.after));
    if (c.recovered.empty()) {
      EXPECT_TRUE(outcome.Recovery.empty());
    } else {
      EXPECT_EQ(outcome.Error, TFileError::UnsafeInPlace);
      EXPECT_TRUE(outcome.ClearNotWritten);
      EXPECT_EQ(RecoveryText(), Text(c.recovered));
    }
  }
}

// The in-place saves under kills: a copy clears its history and wins again
// and again in a folder that takes no new file, and is killed at one flush of
// the results file after another (the flush is the seam: it comes right after
// each step that changes the file, the emptying and the append). The file then
// always holds whole rows of one save or the next: nothing, or one whole row.
TEST_F(SaveResultsTest, KillsDuringInPlaceSavesLeaveOnlyWholeRows) {
#ifdef _WIN32
  GTEST_SKIP() << "killing a child process at a chosen step is POSIX here";
#else
  int caughtEmptied = 0;
  int caughtAfterASave = 0;
  for (int killAt = 1; killAt <= 6; ++killAt) {
    SCOPED_TRACE(killAt);
    TempDir::Write(ResultsFile(), Text("abc"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FileHooks().CanWrite = [&](const TPath& p) { return !std::filesystem::equivalent(p, root); };
      int flushes = 0;
      FileHooks().Sync = [&](std::intptr_t fd, const TPath& file) {
        std::error_code error;
        if (std::filesystem::equivalent(file, ResultsFile(), error) && ++flushes == killAt) ::raise(SIGKILL);
        return ::fsync(static_cast<int>(fd)) == 0;
      };
      for (int32_t round = 0;; ++round) {
        Results store;
        store.LoadFromFile(ResultsFile());
        store.Clear();
        store.Add(Results::MakeRow(round, round, 1, {5, 5}, std::string(200, 'd')));
        TRecoveryState own;
        if (SaveResults(store, Files(), own).Status != TResultsSaveOutcome::TStatus::Saved) ::_exit(3);
      }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saves failed: " << status;
    const std::string text = TempDir::Read(ResultsFile());
    if (text.empty()) {
      ++caughtEmptied;
      continue;
    }
    Results rows;
    rows.LoadFromText(text);
    ASSERT_EQ(rows.Count(), 1) << text;
    EXPECT_EQ(rows.SaveToText(), text) << "a torn or changed row";
    ++caughtAfterASave;
  }
  // Both steps were caught: a kill between the emptying and the append, and
  // one after a whole save.
  EXPECT_GT(caughtEmptied, 0);
  EXPECT_GT(caughtAfterASave, 0);
#endif
}

#if defined(_WIN32)
#define LUMO_NO_ADDRESS_LIMIT "Windows cannot cap a process's address space (no setrlimit)"
#elif defined(__SANITIZE_ADDRESS__)
#define LUMO_NO_ADDRESS_LIMIT "the address sanitizer cannot run under an address-space limit"
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMO_NO_ADDRESS_LIMIT "the address sanitizer cannot run under an address-space limit"
#endif
#endif

#ifndef LUMO_NO_ADDRESS_LIMIT
// The process's address space now, in bytes.
std::size_t AddressSpace() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

// The part of the test below that runs in a fresh process of its own, so
// that no memory earlier tests freed counts as room. Returns the exit code.
int SaveResultsTest::LoadInPartAndSave() {
  // Room for the file's bytes and part of its rows.
  rlimit limit{};
  ::getrlimit(RLIMIT_AS, &limit);
  const rlim_t unlimited = limit.rlim_cur;
  limit.rlim_cur = AddressSpace() + (90u << 20);
  ::setrlimit(RLIMIT_AS, &limit);
  Results store;
  store.LoadFromFile(ResultsFile());
  limit.rlim_cur = unlimited;
  ::setrlimit(RLIMIT_AS, &limit);
  std::fprintf(stderr, "loaded %d rows, status %d, error %d\n", store.Count(), static_cast<int>(store.LoadStatus()),
               static_cast<int>(store.LoadError()));
  if (store.LoadStatus() != TReadStatus::Failed || store.LoadError() != TFileError::OutOfMemory) return 2;
  if (store.Count() == 0 || store.Count() >= 1000000) return 3;
  store.Add(Row('v'));
  if (Save(store).Status != TResultsSaveOutcome::TStatus::NotRead) return 4;
  return std::filesystem::exists(Recovery()) ? 5 : 0;
}

#endif

// A history larger than the memory the game may have loads only in part;
// the close must then leave its rows as they are, the win added at the end.
TEST_F(SaveResultsTest, AHistoryThatLoadedOnlyInPartIsNeverWrittenBack) {
#ifdef LUMO_NO_ADDRESS_LIMIT
  GTEST_SKIP() << LUMO_NO_ADDRESS_LIMIT;
#else
  if (const char* folder = std::getenv("LUMO_PARTIAL_LOAD_FOLDER")) {
    root = folder;
    std::fflush(stdout);
    ::_exit(LoadInPartAndSave());
  }
  std::string history;
  for (int i = 0; i < 1000000; ++i) history += "83,21,1,5,5,2008/01/23\r\n";
  TempDir::Write(ResultsFile().string(), history);

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back("LUMO_PARTIAL_LOAD_FOLDER=" + dir.Path().string());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe";
  std::string filter = "--gtest_filter=SaveResultsTest.AHistoryThatLoadedOnlyInPartIsNeverWrittenBack";
  char* argv[] = {self.data(), filter.data(), nullptr};
  pid_t child = -1;
  ASSERT_EQ(::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "status " << status << " (2: not failed, 3: not partial, 4: written, 5: recovery)";
  EXPECT_EQ(TempDir::Read(ResultsFile().string()), history + Text("v"));
#endif
}

}  // namespace
