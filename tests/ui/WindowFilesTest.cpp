// The window's files on their worker: the window never waits for a save, a
// win made while the history loads is neither lost nor doubled, the list
// and its clear make sense while loading, and a close whose saves do not end
// in time names what is unsaved.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "GameAccess.h"
#include "MainWindow.h"
#include "ResultsDialog.h"
#include "ResultsModel.h"
#include "ScriptedServices.h"
#include "TempDir.h"
#include "WindowFiles.h"

namespace {

using namespace std::chrono_literals;

// A job that holds up the worker until the test lets it go, as a save does
// on a held lock or a slow disk.
class TGate {
public:
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    // Only a hang guard: the test opens the gate.
    changed_.wait_for(lock, std::chrono::milliseconds(HangGuardMs), [&] { return open_; });
  }
  bool WaitEntered() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(HangGuardMs), [&] { return entered_; });
  }
  void Open() {
    const std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  bool IsOpen() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return open_;
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool open_ = false;
};

std::string Row(const std::string& secondsAndClicks) { return secondsAndClicks + ",1,5,5,2026/12/16\r\n"; }

class WindowFilesTest : public ::testing::Test {
protected:
  void TearDown() override {
    gate->Open();
    if (main) {
      main->close();
      main.reset();
    }
  }

  // The window, with the worker held up from before its first showing.
  void OpenHeld() {
    main = CreateForms(QString::fromStdString(dir.File("lumo")));
    ASSERT_TRUE(main->Files().Worker().Post([g = gate] { g->Wait(); }));
    ASSERT_TRUE(gate->WaitEntered());
    main->show();
  }
  std::string Rnk() const { return TempDir::Read(dir.File("lumo.rnk")); }
  void Win(const char* seconds) { main->WinAs(std::stoi(seconds), 5, QStringLiteral("2026/12/16")); }

  TempDir dir;
  ScriptedServices services;
  std::shared_ptr<TGate> gate = std::make_shared<TGate>();
  std::unique_ptr<MainWindow> main;
};

// A win's save waits behind a job that does not end: the win, its box and
// the window's next command all come, the pending text shows, and the row
// reaches the file once the worker goes on. Had the window waited for the
// save, the win would never have returned while the gate was shut.
TEST_F(WindowFilesTest, TheWindowNeverWaitsForASave) {
  main = CreateForms(QString::fromStdString(dir.File("lumo")));
  main->show();
  ASSERT_TRUE(RunFileJobs(*main));
  EXPECT_FALSE(main->lblPending->isVisible());
  ASSERT_TRUE(main->Files().Worker().Post([g = gate] { g->Wait(); }));
  ASSERT_TRUE(gate->WaitEntered());
  Win("10");
  EXPECT_FALSE(gate->IsOpen());
  EXPECT_EQ(services.shown, QStringList{QStringLiteral("inform:くりあ\r\n\r\nクリック : 5 回")});
  main->mnuStart->trigger();
  EXPECT_EQ(main->panel[0]->text(), QStringLiteral("遊戯中"));
  EXPECT_EQ(Rnk(), "");
  EXPECT_EQ(main->Files().Pending(), 1u);
  ASSERT_TRUE(RunEventsUntil([&] { return main->lblPending->isVisible(); }));
  EXPECT_EQ(main->lblPending->text(), QStringLiteral("保存中…"));

  gate->Open();
  ASSERT_TRUE(RunFileJobs(*main));
  EXPECT_EQ(Rnk(), Row("10,5"));
  EXPECT_FALSE(main->lblPending->isVisible());
  EXPECT_EQ(main->Files().Pending(), 0u);
}

// The history loads behind the gate: the list holds this run's win alone
// and refuses a clear meanwhile; once the rows come in they stand before the
// win, and the file holds every row once, also after the close's save.
TEST_F(WindowFilesTest, AWinWhileTheHistoryLoadsIsNeitherLostNorDoubled) {
  TempDir::Write(dir.File("lumo.rnk"), Row("1,1") + Row("2,2") + Row("3,3"));
  OpenHeld();
  ASSERT_TRUE(main->Files().Loading());
  ASSERT_TRUE(RunEventsUntil([&] { return main->lblPending->isVisible(); }));
  EXPECT_EQ(main->lblPending->text(), QStringLiteral("読込中…"));
  Win("10");
  ASSERT_EQ(main->Files().LoadedResults()->Count(), 1);
  main->resultsDialog->show();
  EXPECT_EQ(main->resultsDialog->resultsModel->rowCount(), 1);
  EXPECT_FALSE(main->resultsDialog->btnClear->isEnabled());

  gate->Open();
  ASSERT_TRUE(RunFileJobs(*main));
  EXPECT_FALSE(main->Files().Loading());
  const Results& shown = *main->Files().LoadedResults();
  ASSERT_EQ(shown.Count(), 4);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(shown.GetRow(i).Seconds, i < 3 ? i + 1 : 10) << i;
  // The open list filled as the rows came in.
  EXPECT_EQ(main->resultsDialog->resultsModel->rowCount(), 4);
  EXPECT_TRUE(main->resultsDialog->btnClear->isEnabled());
  main->resultsDialog->hide();
  EXPECT_EQ(Rnk(), Row("1,1") + Row("2,2") + Row("3,3") + Row("10,5"));
  main->close();
  EXPECT_EQ(Rnk(), Row("1,1") + Row("2,2") + Row("3,3") + Row("10,5"));
}

// A clear asked while the rows are on their way (the test hook can) takes
// the loaded rows off the file too: the list keeps only what came after it.
TEST_F(WindowFilesTest, AClearWhileTheHistoryLoadsKeepsOnlyLaterWins) {
  TempDir::Write(dir.File("lumo.rnk"), Row("1,1") + Row("2,2"));
  OpenHeld();
  Win("10");
  main->Files().ClearResults(services.now);
  Win("20");
  gate->Open();
  ASSERT_TRUE(RunFileJobs(*main));
  ASSERT_EQ(main->Files().LoadedResults()->Count(), 1);
  EXPECT_EQ(main->Files().LoadedResults()->GetRow(0).Seconds, 20);
  EXPECT_EQ(Rnk(), Row("20,5"));
}

// The close's bound runs out while a save is held up: the close still ends,
// and says which win and which settings may not be saved. The worker, let
// go, finishes them once it can.
TEST_F(WindowFilesTest, ACloseWhoseSavesDoNotEndInTimeNamesWhatIsUnsaved) {
  WindowFiles files(TPath(dir.File("lumo")));
  ASSERT_TRUE(files.Worker().Post([g = gate] { g->Wait(); }));
  ASSERT_TRUE(gate->WaitEntered());
  files.AddWin(Results::MakeRow(10, 5, 1, {5, 5}, "2026/12/16"), services.now);
  const QString said = files.Close(services.now, {5, 5}, 1, 10ms);
  EXPECT_FALSE(gate->IsOpen());
  EXPECT_EQ(said.toStdString(), "保存に時間がかかっているため、保存が終わる前にゲームを終了します。\r\n\r\n次の成績は " +
                                    dir.File("lumo.rnk") + " に保存できていないかもしれません。\r\n10,5,1,5,5,2026/12/16" +
                                    "\r\n\r\nフィールドの大きさとパターンの設定が保存できていないかもしれません。");
  EXPECT_EQ(files.LoadedResults(), nullptr);
  gate->Open();
  ASSERT_TRUE(RunEventsUntil([&] { return files.AllDone(); }));
  EXPECT_EQ(Rnk(), Row("10,5"));
  EXPECT_EQ(TempDir::Read(dir.File("lumo.ini")), "[Field]\r\nWidth=5\r\nHeight=5\r\n[Pattern]\r\nType=1\r\n");
}

// A session signal while the close waits for a held-up save: the game does
// not close a second time nor leave the close's loop, the wait is cut short,
// and what is unsaved goes to the error output instead of a box.
TEST_F(WindowFilesTest, ASignalDuringTheClosesWaitCutsItShortAndTellsNoBox) {
  main = CreateForms(QString::fromStdString(dir.File("lumo")));
  main->show();
  ASSERT_TRUE(RunFileJobs(*main));
  ASSERT_TRUE(main->Files().Worker().Post([g = gate] { g->Wait(); }));
  ASSERT_TRUE(gate->WaitEntered());
  Win("10");
  int signalled = 0;
  bool closeAgain = true;
  QTimer::singleShot(0, main.get(), [&] {
    ++signalled;
    closeAgain = main->CloseUnattended();
  });
  main->close();
  EXPECT_EQ(signalled, 1);
  EXPECT_FALSE(closeAgain);
  EXPECT_FALSE(gate->IsOpen());
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(services.shown, QStringList{QStringLiteral("inform:くりあ\r\n\r\nクリック : 5 回")});
  gate->Open();
  ASSERT_TRUE(RunEventsUntil([&] { return main->Files().AllDone(); }));
  EXPECT_EQ(Rnk(), Row("10,5"));
}

// A close whose saves end in time says only what they said, whatever the
// bound: a clear and a win reach the file in the order they were made.
TEST_F(WindowFilesTest, ACloseInTimeTellsOnlyWhatTheSavesSaid) {
  TempDir::Write(dir.File("lumo.rnk"), Row("1,1"));
  WindowFiles files(TPath(dir.File("lumo")));
  files.LoadResults();
  files.ClearResults(services.now);
  files.AddWin(Results::MakeRow(10, 5, 1, {5, 5}, "2026/12/16"), services.now);
  QStringList told;
  QObject::connect(&files, &WindowFiles::Told, [&](const QString& report) { told << report; });
  EXPECT_EQ(files.Close(services.now, {5, 5}, 1, std::chrono::milliseconds(HangGuardMs)), QString());
  EXPECT_EQ(told, QStringList());
  EXPECT_TRUE(files.AllDone());
  EXPECT_EQ(Rnk(), Row("10,5"));
}

}  // namespace
