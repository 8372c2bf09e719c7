#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <utility>

#include "OtherWindowsLock.h"
#include "ResultsSave.h"
#include "TempDir.h"
#include "Results.h"

namespace {

using namespace std::chrono_literals;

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
    // Waiting long, to see it wait.
    const TResultsFiles files{dir.File("lumo.rnk"), dir.File("lumo.rnk"), dir.File("recovery"), "20261216-031500",
                              30s};
    TempDir::Write(files.ResultsFile, "1,1,1,5,5,read\r\n");
    Results results;
    results.LoadFromFile(files.ResultsFile);
    results.Add(Results::MakeRow(2, 2, 1, {5, 5}, "mine"));
    TRecoveryState recovery;

    OtherWindowsLock other(dir.File("lumo.rnk.lock"));
    ASSERT_TRUE(other.Held());
    auto saving = std::async(std::launch::async, [&, save = save] { return save(results, files, recovery); });
    EXPECT_EQ(saving.wait_for(500ms), std::future_status::timeout) << "the save did not wait for the lock";
    std::ofstream(files.ResultsFile, std::ios::binary | std::ios::app) << "3,3,1,5,5,theirs\r\n";
    other.Release();

    ASSERT_EQ(saving.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(saving.get().Status, TResultsSaveOutcome::TStatus::Saved);
    EXPECT_EQ(TempDir::Read(files.ResultsFile), "1,1,1,5,5,read\r\n3,3,1,5,5,theirs\r\n2,2,1,5,5,mine\r\n");
    EXPECT_TRUE(recovery.File.empty());
  }
}

// A copy that holds the lock and does not let go (stopped, or a slow disk
// under it) never keeps the window waiting: with the game's own short wait
// the win goes to a recovery file at once, and the next save after the lock
// is free brings it home, once, and removes the recovery file.
TEST(SaveLock, AHeldLockSendsTheWinAsideAndTheNextSaveBringsItHome) {
  TempDir dir;
  const TResultsFiles files{dir.File("lumo.rnk"), dir.File("lumo.rnk"), dir.File("recovery"), "20261216-031500"};
  TempDir::Write(files.ResultsFile, "1,1,1,5,5,read\r\n");
  Results results;
  results.LoadFromFile(files.ResultsFile);
  TRecoveryState recovery;
  auto other = std::make_unique<OtherWindowsLock>(dir.File("lumo.rnk.lock"));
  ASSERT_TRUE(other->Held());
  for (int win = 2; win <= 3; ++win) {
    results.Add(Results::MakeRow(win, win, 1, {5, 5}, "mine"));
    const auto start = std::chrono::steady_clock::now();
    const TResultsSaveOutcome aside = SaveWins(results, files, recovery);
    // The wait is SaveLockWait (50 ms) and the recovery file's write; the
    // bound leaves room for a loaded machine, far below the 10 s it was.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 400ms);
    EXPECT_TRUE(aside.LockFailed);
    // The box names the rows this save put there, not the earlier ones.
    EXPECT_EQ(aside.RecoveredRows, std::to_string(win) + "," + std::to_string(win) + ",1,5,5,mine\r\n");
  }
  const TPath kept = recovery.File;
  EXPECT_EQ(TempDir::Read(kept), "2,2,1,5,5,mine\r\n3,3,1,5,5,mine\r\n");
  EXPECT_EQ(TempDir::Read(files.ResultsFile), "1,1,1,5,5,read\r\n");
  other.reset();
  // Nothing else to save: the close brings them home all the same.
  const TResultsSaveOutcome home = SaveResults(results, files, recovery);
  EXPECT_EQ(home.Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(home.BroughtHome, 2);
  EXPECT_EQ(home.BroughtHomeFrom, kept);
  EXPECT_FALSE(std::filesystem::exists(kept));
  EXPECT_EQ(TempDir::Read(files.ResultsFile), "1,1,1,5,5,read\r\n2,2,1,5,5,mine\r\n3,3,1,5,5,mine\r\n");
  // Once: a later save brings nothing again, and a clear finds them.
  EXPECT_EQ(SaveResults(results, files, recovery).BroughtHome, 0);
  results.Clear();
  EXPECT_EQ(SaveResults(results, files, recovery).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(files.ResultsFile), "");
}

// A save with nothing to store (no win, no clear, nothing aside) touches no
// file: it makes no lock file beside a history that has none, and it does not
// wait for a lock another copy holds, nor fail for it.
TEST(SaveLock, ASaveWithNothingToStoreTakesNoLock) {
  using TSave = TResultsSaveOutcome (*)(Results&, const TResultsFiles&, TRecoveryState&);
  const std::pair<const char*, TSave> saves[] = {{"win", SaveWins}, {"close", SaveResults}};
  for (const auto& [name, save] : saves) {
    SCOPED_TRACE(name);
    TempDir dir;
    const TResultsFiles files{dir.File("lumo.rnk"), dir.File("lumo.rnk"), dir.File("recovery"), "20261216-031500"};
    TempDir::Write(files.ResultsFile, "1,1,1,5,5,read\r\n");
    Results results;
    results.LoadFromFile(files.ResultsFile);
    TRecoveryState recovery;

    TResultsSaveOutcome outcome = save(results, files, recovery);
    EXPECT_EQ(outcome.Status, TResultsSaveOutcome::TStatus::Saved);
    EXPECT_FALSE(std::filesystem::exists(dir.File("lumo.rnk.lock"))) << "the lock file was made";

    OtherWindowsLock other(dir.File("lumo.rnk.lock"));
    ASSERT_TRUE(other.Held());
    outcome = save(results, files, recovery);
    EXPECT_EQ(outcome.Status, TResultsSaveOutcome::TStatus::Saved);
    EXPECT_FALSE(outcome.LockFailed) << "the save went for the lock";
    EXPECT_TRUE(recovery.File.empty());
    EXPECT_EQ(TempDir::Read(files.ResultsFile), "1,1,1,5,5,read\r\n");
    EXPECT_FALSE(std::filesystem::exists(files.RecoveryFolder));
  }
}

// Rows aside are in no results file, so a clear between two wins that went
// aside takes neither off a file: once the lock is free, both come home,
// once, and the recovery file goes.
TEST(SaveLock, AClearBetweenTwoWinsAsideLeavesBothToComeHome) {
  TempDir dir;
  const TResultsFiles files{dir.File("lumo.rnk"), dir.File("lumo.rnk"), dir.File("recovery"), "20261216-031500"};
  TempDir::Write(files.ResultsFile, "1,1,1,5,5,read\r\n");
  Results results;
  results.LoadFromFile(files.ResultsFile);
  TRecoveryState recovery;
  auto other = std::make_unique<OtherWindowsLock>(dir.File("lumo.rnk.lock"));
  ASSERT_TRUE(other->Held());
  results.Add(Results::MakeRow(2, 2, 1, {5, 5}, "before"));
  EXPECT_TRUE(SaveWins(results, files, recovery).LockFailed);
  results.Clear();
  EXPECT_TRUE(SaveResults(results, files, recovery).ClearNotWritten);
  results.Add(Results::MakeRow(3, 3, 1, {5, 5}, "after"));
  EXPECT_TRUE(SaveWins(results, files, recovery).LockFailed);
  const TPath kept = recovery.File;
  EXPECT_EQ(TempDir::Read(kept), "2,2,1,5,5,before\r\n3,3,1,5,5,after\r\n");
  other.reset();
  const TResultsSaveOutcome home = SaveResults(results, files, recovery);
  EXPECT_EQ(home.Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(home.BroughtHome, 2);
  EXPECT_FALSE(std::filesystem::exists(kept));
  EXPECT_EQ(TempDir::Read(files.ResultsFile), "2,2,1,5,5,before\r\n3,3,1,5,5,after\r\n");
  // The win the list still shows is in the file at its place: a clear takes it off.
  results.Clear();
  EXPECT_EQ(SaveResults(results, files, recovery).Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(TempDir::Read(files.ResultsFile), "2,2,1,5,5,before\r\n");
}

// A recovery file the player changed meanwhile is theirs: never brought
// home, never removed, never added to; the next win that needs one gets a new
// file. The save that finds it changed is the one that would bring it home,
// with the lock free: nothing else has put it aside by then.
TEST(SaveLock, ARecoveryFileThePlayerChangedIsLeftAlone) {
  TempDir dir;
  const TResultsFiles files{dir.File("lumo.rnk"), dir.File("lumo.rnk"), dir.File("recovery"), "20261216-031500"};
  TempDir::Write(files.ResultsFile, "");
  Results results;
  results.LoadFromFile(files.ResultsFile);
  TRecoveryState recovery;
  auto other = std::make_unique<OtherWindowsLock>(dir.File("lumo.rnk.lock"));
  ASSERT_TRUE(other->Held());
  results.Add(Results::MakeRow(2, 2, 1, {5, 5}, "mine"));
  SaveWins(results, files, recovery);
  const TPath kept = recovery.File;
  ASSERT_FALSE(kept.empty());
  std::ofstream(kept, std::ios::binary | std::ios::app) << "9,9,1,5,5,edited\r\n";
  const std::string edited = "2,2,1,5,5,mine\r\n9,9,1,5,5,edited\r\n";
  ASSERT_EQ(TempDir::Read(kept), edited);

  other.reset();
  const TResultsSaveOutcome close = SaveResults(results, files, recovery);
  EXPECT_EQ(close.Status, TResultsSaveOutcome::TStatus::Saved);
  EXPECT_EQ(close.BroughtHome, 0);
  EXPECT_EQ(TempDir::Read(kept), edited);
  EXPECT_EQ(TempDir::Read(files.ResultsFile), "");

  other = std::make_unique<OtherWindowsLock>(dir.File("lumo.rnk.lock"));
  ASSERT_TRUE(other->Held());
  results.Add(Results::MakeRow(3, 3, 1, {5, 5}, "mine"));
  const TResultsSaveOutcome second = SaveWins(results, files, recovery);
  EXPECT_NE(second.Recovery, kept);
  EXPECT_EQ(TempDir::Read(second.Recovery), "3,3,1,5,5,mine\r\n");
  other.reset();
  EXPECT_EQ(SaveResults(results, files, recovery).BroughtHome, 1);
  EXPECT_EQ(TempDir::Read(files.ResultsFile), "3,3,1,5,5,mine\r\n");
  EXPECT_EQ(TempDir::Read(kept), edited);
}

}  // namespace
