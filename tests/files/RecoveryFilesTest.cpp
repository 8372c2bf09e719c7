// Recovery files as the player's, not a run's: held by the run that made
// them while it lives, brought home by any run once nobody holds them, once
// each, also after a kill in the middle; never when the player changed them.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "OtherWindowsLock.h"
#include "RecoveryFiles.h"
#include "Results.h"
#include "ResultsSave.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kRead = "1,1,1,5,5,read\r\n";

std::string Line(int seconds, const std::string& date) {
  return Results::LineOf(Results::MakeRow(seconds, seconds, 1, {5, 5}, date));
}

class RecoveryFilesTest : public ::testing::Test {
protected:
  void SetUp() override { TempDir::Write(files.ResultsFile, kRead); }
  void TearDown() override { ResetFileHooks(); }

  // A run whose wins (one per number) went aside while another copy held
  // the lock; the run goes on while the state lives.
  TRecoveryState RunWithWinsAside(const std::vector<int>& wins) {
    Results results;
    results.LoadFromFile(files.ResultsFile);
    TRecoveryState recovery;
    OtherWindowsLock other(dir.File("lumo.rnk.lock"));
    EXPECT_TRUE(other.Held());
    for (int win : wins) {
      results.Add(Results::MakeRow(win, win, 1, {5, 5}, "aside"));
      EXPECT_TRUE(SaveWins(results, files, recovery).LockFailed);
    }
    EXPECT_FALSE(recovery.File.empty());
    return recovery;
  }
  std::vector<fs::path> FolderEntries() const {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(files.RecoveryFolder, ec)) entries.push_back(e.path().filename());
    return entries;
  }

  TempDir dir;
  const TResultsFiles files{dir.File("lumo.rnk"), dir.File("lumo.rnk"), dir.File("recovery"), "20261216-031500"};
};

// While its run lives, a recovery file is that run's: another run neither
// brings it home nor lists it as aside. Once the run has ended, the next run
// brings its rows home, once, and the file and its record go.
TEST_F(RecoveryFilesTest, WinsAsideComeHomeByAnyRunOnceTheirRunHasEnded) {
  TRecoveryState first = RunWithWinsAside({2, 3});
  const TPath kept = first.File;
  const std::string rows = Line(2, "aside") + Line(3, "aside");
  ASSERT_EQ(TempDir::Read(kept), rows);

  TRecoveryState later;
  EXPECT_EQ(BringHomeAside(files, later).BroughtHome, 0);
  EXPECT_TRUE(StillAside(files, later).empty());
  EXPECT_EQ(TempDir::Read(files.ResultsFile), kRead);
  EXPECT_TRUE(fs::exists(kept));

  first = {};  // the first run ends
  const std::vector<TAsideFile> aside = StillAside(files, later);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(aside[0].File, kept);
  EXPECT_EQ(aside[0].Kind, TAsideFile::TKind::Games);
  EXPECT_EQ(aside[0].Rows, rows);

  const TResultsSaveOutcome home = BringHomeAside(files, later);
  EXPECT_EQ(home.BroughtHome, 2);
  EXPECT_EQ(home.BroughtHomeFiles, std::vector<TPath>{kept});
  EXPECT_EQ(TempDir::Read(files.ResultsFile), kRead + rows);
  EXPECT_TRUE(FolderEntries().empty()) << FolderEntries()[0];
  // Once: nothing comes home twice, and nothing is left to tell.
  EXPECT_EQ(BringHomeAside(files, later).BroughtHome, 0);
  EXPECT_EQ(TempDir::Read(files.ResultsFile), kRead + rows);
  EXPECT_TRUE(StillAside(files, later).empty());
}

// Rows aside are in nobody's list, so no clear takes them off: a run that
// clears its whole history with a win of its own still brings home the rows
// another run left aside, and keeps them.
TEST_F(RecoveryFilesTest, AClearNeverMakesARowAsideUnreturnable) {
  const std::string rows = Line(2, "aside");
  RunWithWinsAside({2});  // the run ends at once
  Results results;
  results.LoadFromFile(files.ResultsFile);
  results.Clear();
  results.Add(Results::MakeRow(4, 4, 1, {5, 5}, "mine"));
  TRecoveryState own;
  const TResultsSaveOutcome saved = SaveResults(results, files, own);
  EXPECT_EQ(saved.Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(saved.BroughtHome, 1);
  EXPECT_EQ(TempDir::Read(files.ResultsFile), rows + Line(4, "mine"));
  // A second clear takes off only what this copy showed.
  results.Clear();
  EXPECT_EQ(SaveResults(results, files, own).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(files.ResultsFile), rows);
  EXPECT_TRUE(FolderEntries().empty());
}

// A recovery file that no longer holds just what the game wrote is the
// player's, in every run: never brought home, never removed, and named at
// the close as left to the player. The edits a row reader would not notice
// (a row added or changed in the game's own form) count as much as those it
// would, and so does a file without the game's record.
TEST_F(RecoveryFilesTest, ARecoveryFileThePlayerChangedIsNeverBroughtHomeNorRemoved) {
  struct TCase {
    const char* name;
    void (*edit)(const TPath& file);
  };
  const TCase cases[] = {
      {"a row added", [](const TPath& f) { std::ofstream(f, std::ios::binary | std::ios::app) << "9,9,1,5,5,added\r\n"; }},
      {"a digit changed", [](const TPath& f) {
         std::string text = TempDir::Read(f);
         text[0] = '7';
         TempDir::Write(f, text);
       }},
      {"a row taken out", [](const TPath& f) { TempDir::Write(f, Line(2, "aside")); }},
      {"not rows", [](const TPath& f) { TempDir::Write(f, "my notes\r\n"); }},
      {"a line end changed", [](const TPath& f) { TempDir::Write(f, "2,2,1,5,5,aside\n3,3,1,5,5,aside\n"); }},
      {"no record", [](const TPath& f) { fs::remove(RecordFileOf(f)); }},
  };
  for (const TCase& c : cases) {
    for (const bool whileItsRunLives : {false, true}) {
      // The run that wrote it knows what it wrote without the record.
      if (whileItsRunLives && std::string(c.name) == "no record") continue;
      SCOPED_TRACE(std::string(c.name) + (whileItsRunLives ? ", edited while its run lives" : ""));
      fs::remove_all(files.RecoveryFolder);
      TempDir::Write(files.ResultsFile, kRead);
      TRecoveryState first = RunWithWinsAside({2, 3});
      const TPath kept = first.File;
      if (whileItsRunLives) {
        c.edit(kept);
        // Its own run's close finds it changed and leaves it.
        Results none;
        none.LoadFromFile(files.ResultsFile);
        EXPECT_EQ(SaveResults(none, files, first).BroughtHome, 0);
        first = {};
      } else {
        first = {};
        c.edit(kept);
      }
      const std::string edited = TempDir::Read(kept);

      Results results;
      results.LoadFromFile(files.ResultsFile);
      results.Add(Results::MakeRow(4, 4, 1, {5, 5}, "mine"));
      TRecoveryState later;
      EXPECT_EQ(BringHomeAside(files, later).BroughtHome, 0);
      const TResultsSaveOutcome saved = SaveWins(results, files, later);
      EXPECT_EQ(saved.Status, TResultsSaveOutcome::TStatus::Saved);
      EXPECT_EQ(saved.BroughtHome, 0);
      EXPECT_EQ(TempDir::Read(files.ResultsFile), kRead + Line(4, "mine"));
      ASSERT_TRUE(fs::exists(kept));
      EXPECT_EQ(TempDir::Read(kept), edited);
      const std::vector<TAsideFile> aside = StillAside(files, later);
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(aside[0].Kind, TAsideFile::TKind::Players);
    }
  }
}

// A run killed anywhere in a bring-home leaves the next run to finish it:
// every row ends up in the results file exactly once, and no recovery file
// or record is left. The kill is placed at each step the bring-home takes
// through the file layer's seams: the record's flush, the append's write
// (before it), the append's flush (after it).
TEST_F(RecoveryFilesTest, AKillAnywhereInABringHomeLeavesEveryRowHomeOnce) {
#ifdef _WIN32
  GTEST_SKIP() << "killing a child process at a chosen step is POSIX here";
#else
  const std::string rows = Line(2, "aside") + Line(3, "aside");
  bool finished = false;
  int caughtBeforeTheRows = 0, caughtWithRowsAndFile = 0;
  for (int killAt = 1; !finished && killAt <= 10; ++killAt) {
    SCOPED_TRACE(killAt);
    fs::remove_all(files.RecoveryFolder);
    TempDir::Write(files.ResultsFile, kRead);
    const TPath kept = RunWithWinsAside({2, 3}).File;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int steps = 0;
      FileHooks().Sync = [&](std::intptr_t fd, const TPath&) {
        if (++steps == killAt) ::raise(SIGKILL);
        return ::fsync(static_cast<int>(fd)) == 0;
      };
      FileHooks().AppendWrite = [&](std::intptr_t fd, const char* data, std::size_t size) -> long long {
        if (++steps == killAt) ::raise(SIGKILL);
        return ::write(static_cast<int>(fd), data, size);
      };
      TRecoveryState own;
      ::_exit(BringHomeAside(files, own).BroughtHome == 2 ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status)) {
      ASSERT_EQ(WEXITSTATUS(status), 0);
      finished = true;
    } else {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
      const bool rowsThere = TempDir::Read(files.ResultsFile) == kRead + rows;
      const std::optional<TRecoveryRecord> record = ReadRecord(kept);
      if (rowsThere && fs::exists(kept)) ++caughtWithRowsAndFile;
      if (!rowsThere && record && record->HomeAt) ++caughtBeforeTheRows;
      TRecoveryState next;
      BringHomeAside(files, next);
    }
    EXPECT_EQ(TempDir::Read(files.ResultsFile), kRead + rows);
    EXPECT_TRUE(FolderEntries().empty());
  }
  EXPECT_TRUE(finished) << "no bring-home ran to its end";
  EXPECT_GT(caughtBeforeTheRows, 0) << "no kill came between the record and the rows";
  EXPECT_GT(caughtWithRowsAndFile, 0) << "no kill came between the rows and the file's removal";
#endif
}

// The record's rule by itself: the game's own content is what the record
// names, in the game's row form, and nothing else.
TEST(RecoveryRecord, OnlyWhatTheRecordNamesInTheGamesFormIsTheGames) {
  const std::string rows = Line(2, "a") + Line(3, "b");
  const TRecoveryRecord record{{ContentOf(Line(2, "a")), ContentOf(rows)}, std::nullopt};
  EXPECT_TRUE(IsGamesOwn(rows, record));
  EXPECT_TRUE(IsGamesOwn(Line(2, "a"), record));  // a kill during the second append
  EXPECT_FALSE(IsGamesOwn(Line(3, "b"), record));
  EXPECT_FALSE(IsGamesOwn(rows, std::nullopt));
  EXPECT_FALSE(IsGamesOwn("", TRecoveryRecord{{ContentOf("")}, std::nullopt}));
  // Named by the record, yet no row as the game writes one.
  for (const std::string odd : {"2,2,1,5,5,a\n", "02,2,1,5,5,a\r\n", "2,2,1,5,5\r\n", "2,2,1,5,5,a"}) {
    EXPECT_FALSE(IsGamesOwn(odd, TRecoveryRecord{{ContentOf(odd)}, std::nullopt})) << odd;
  }
  EXPECT_TRUE(IsRecoveryFileName(RecoveryFileName("20261216-031500", 3)));
  EXPECT_FALSE(IsRecoveryFileName("lumo-unsaved-.rnk.tmp"));
  EXPECT_FALSE(IsRecoveryFileName("lumo.rnk"));
}

}  // namespace
