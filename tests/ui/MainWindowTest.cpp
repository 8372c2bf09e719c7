#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QKeyEvent>

#include "GameFiles.h"
#include "Field.h"
#include "Patterns.h"
#include "GameAccess.h"
#include "FieldImage.h"
#include "ScriptedServices.h"
#include "TempDir.h"
#include "Field.h"
#include "MainWindow.h"

namespace {

enum class State { Waiting, Playing, Paused, Answering };

class MainWindowTest : public ::testing::Test {
protected:
  void TearDown() override {
    if (main) main->close();
    main.reset();
  }

  void Open() {
    main = CreateForms(QString::fromStdString(dir.File("lumo")));
    main->show();
    ASSERT_TRUE(RunFileJobs(*main)) << "the history never loaded";
  }
  QString Ini() const { return QString::fromStdString(TempDir::Read(dir.File("lumo.ini"))); }
  QString Panel(int i) const { return main->panel[static_cast<std::size_t>(i)]->text(); }

  void ExpectState(State s, int line) {
    SCOPED_TRACE(line);
    const bool idle = s == State::Waiting;
    const bool inGame = s == State::Playing || s == State::Paused;
    const char* texts[] = {"待機中", "遊戯中", "休憩中", "解答中"};
    EXPECT_EQ(Panel(0), QString::fromUtf8(texts[static_cast<int>(s)]));
    EXPECT_EQ(IsPlaying(*main), s == State::Playing);
    EXPECT_EQ(main->timGame->isActive(), s == State::Playing);
    EXPECT_EQ(main->mnuStart->isEnabled(), idle);
    EXPECT_EQ(main->mnuField->isEnabled(), idle);
    EXPECT_EQ(main->mnuPatterns->isEnabled(), idle);
    EXPECT_EQ(main->mnuPause->isEnabled(), inGame);
    EXPECT_EQ(main->mnuGiveUp->isEnabled(), inGame);
    EXPECT_TRUE(main->mnuShowRank->isEnabled() && main->mnuAbout->isEnabled() && main->mnuExit->isEnabled());
    if (s == State::Paused) {
      EXPECT_EQ(main->mnuPause->text(), QStringLiteral("再開(&P)"));
    } else if (s != State::Answering) {
      EXPECT_EQ(main->mnuPause->text(), QStringLiteral("休憩(&P)"));
    }
  }

  // Replaces the scrambled field with one a press at `cell` solves.
  void OnePressFromSolved(TPoint cell) { Arrange(*main, {cell}); }
  void PressCell(int x, int y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(main->imgField, button, mods, QPoint(x * 36 + 10, y * 36 + 20));
  }

  TempDir dir;
  ScriptedServices services;
  std::unique_ptr<MainWindow> main;
};

#define EXPECT_STATE(s) ExpectState(State::s, __LINE__)

TEST_F(MainWindowTest, FirstRunShowsDefaultsAndCloseWritesBothFiles) {
  Open();
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Lumo - inherited from Ombric"));
  EXPECT_EQ(main->Model().Size(), (TPoint{5, 5}));
  EXPECT_EQ(main->Model().Pattern().Number, 1);
  EXPECT_TRUE(main->mnuPattern[0]->isChecked());
  EXPECT_STATE(Waiting);
  EXPECT_EQ(Panel(1), QString());
  EXPECT_EQ(Lamps(*main).Length(), 25);
  EXPECT_EQ(Lamps(*main).CountTrue(), 0);
  EXPECT_EQ(main->Files().LoadedResults()->Count(), 0);
  EXPECT_EQ(main->barStatus->toolTip(), QStringLiteral("Now Status\r\nPattern : ＋, Field :  5 x  5"));
  for (const char* name : {"mnuGame", "mnuStart", "mnuPause", "mnuGiveUp", "N1", "mnuField", "mnuPatterns",
                           "mnuPattern01", "mnuPattern06", "N2", "mnuShowRank", "N4", "mnuExit", "mnuOthers", "mnuAbout",
                           "imgField", "barStatus", "timGame", "MainMenu"})
    EXPECT_NE(main->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
  main->mnuExit->trigger();
  EXPECT_EQ(Ini(), QStringLiteral("[Field]\r\nWidth=5\r\nHeight=5\r\n[Pattern]\r\nType=1\r\n"));
  EXPECT_TRUE(std::filesystem::exists(dir.File("lumo.rnk")));
  EXPECT_EQ(TempDir::Read(dir.File("lumo.rnk")), "");
  EXPECT_EQ(main->Files().Settings(), nullptr);
  EXPECT_EQ(main->Files().LoadedResults(), nullptr);
}

TEST_F(MainWindowTest, SettingsAreClampedOnReadingAndWrittenBackCorrected) {
  const struct {
    const char* ini;
    TPoint size;
    int pattern;
  } cases[] = {
      {"[Field]\nWidth=2\nHeight=25\n[Pattern]\nType=0\n", {3, 20}, 1},
      {"[Field]\nWidth=25\nHeight=-1\n[Pattern]\nType=99\n", {20, 3}, 1},
      {"[Field]\nWidth=abc\nHeight=12\n[Pattern]\nType=word\n", {5, 12}, 1},
      {"[Field]\nWidth=20\nHeight=3\n[Pattern]\nType=6\n", {20, 3}, 6},
      {"garbage\n[Pattern]\nType=4", {5, 5}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    TempDir::Write(dir.File("lumo.ini"), c.ini);
    Open();
    EXPECT_EQ(main->Model().Size(), c.size);
    EXPECT_EQ(main->Model().Pattern().Number, c.pattern);
    EXPECT_TRUE(main->mnuPattern[static_cast<std::size_t>(c.pattern - 1)]->isChecked());
    main->close();
    main.reset();
    const TMemIniFile back(dir.File("lumo.ini"));
    EXPECT_EQ(back.ReadInteger("Field", "Width", 0), c.size.X);
    EXPECT_EQ(back.ReadInteger("Field", "Height", 0), c.size.Y);
    EXPECT_EQ(back.ReadInteger("Pattern", "Type", 0), c.pattern);
  }
}

TEST_F(MainWindowTest, WindowIsSizedToTheField) {
  TempDir::Write(dir.File("lumo.ini"), "[Field]\nWidth=20\nHeight=20\n");
  Open();
  EXPECT_EQ(main->imgField->Canvas().size(), QSize(720, 720));
  EXPECT_EQ(main->imgField->size(), QSize(720, 720));
  EXPECT_EQ(main->barStatus->height(), 19);
  EXPECT_EQ(main->width(), 720);
  // The client area below the menu bar: field and status bar.
  EXPECT_EQ(main->height() - main->menuBar()->height(), 739);
  EXPECT_EQ(main->barStatus->geometry().bottom() + 1, main->height());
  EXPECT_EQ(main->barStatus->geometry().top(), main->imgField->geometry().bottom() + 1);
}

TEST_F(MainWindowTest, StartPauseResumeFollowTheStateTable) {
  Open();
  main->mnuStart->trigger();
  EXPECT_STATE(Playing);
  EXPECT_FALSE(IsSolved(*main));
  EXPECT_EQ(Panel(1), QStringLiteral("00:00:00#0"));
  main->mnuPause->trigger();
  EXPECT_STATE(Paused);
  main->mnuPause->trigger();
  EXPECT_STATE(Playing);
}

TEST_F(MainWindowTest, TicksCountAcrossAPause) {
  Open();
  main->mnuStart->trigger();
  for (int i = 0; i < 9; ++i) main->TickClock();
  EXPECT_EQ(Panel(1), QStringLiteral("00:00:00#0"));
  main->TickClock();
  EXPECT_EQ(Panel(1), QStringLiteral("00:00:01#0"));
  for (int i = 0; i < 4; ++i) main->TickClock();
  main->mnuPause->trigger();
  main->mnuPause->trigger();
  for (int i = 0; i < 5; ++i) main->TickClock();
  EXPECT_EQ(main->Model().Seconds(), 1);
  main->TickClock();
  EXPECT_EQ(main->Model().Seconds(), 2);
  EXPECT_EQ(main->Model().Ticks(), 0);
}

// The clock's second is a second of real time: ten ticks of the real timer,
// neither much faster nor much slower. A busy machine may delay ticks, so only
// a clock that runs fast or several times too slow fails.
TEST_F(MainWindowTest, TheClockRunsAtTheSpeedOfRealTime) {
  Open();
  QElapsedTimer wall;
  main->mnuStart->trigger();
  wall.start();
  while (main->Model().Seconds() < 1 && wall.elapsed() < 5000) QTest::qWait(20);
  const qint64 elapsed = wall.elapsed();
  EXPECT_EQ(main->Model().Seconds(), 1);
  EXPECT_GE(elapsed, 900);
  EXPECT_EQ(Panel(1), QStringLiteral("00:00:01#0"));
}

// The same by the timer's own events: it fires every 100 ms, ten times a
// second, and each of its timeouts is a tick of the model's clock, so ten of
// them make the clock's second. A timer set slower or faster, or a tick that
// counts for more or less, fails here without any clock being read.
TEST_F(MainWindowTest, TheClocksTimerFiresTenTimesForEachSecondOfTheClock) {
  Open();
  EXPECT_EQ(main->timGame->interval(), 100);
  EXPECT_FALSE(main->timGame->isSingleShot());
  EXPECT_NE(main->timGame->timerType(), Qt::VeryCoarseTimer);  // whole seconds only, which would lose tenths
  main->mnuStart->trigger();
  ASSERT_TRUE(main->timGame->isActive());
  // The real timer's own timeouts come only from the event loop, which this
  // test does not enter: only the timeouts sent here count.
  const auto timeouts = [&](int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(QMetaObject::invokeMethod(main->timGame, "timeout"));
  };
  const int ticksPerSecond = 1000 / main->timGame->interval();
  timeouts(ticksPerSecond - 1);
  EXPECT_EQ(main->Model().Seconds(), 0);
  EXPECT_EQ(main->Model().Ticks(), ticksPerSecond - 1);
  timeouts(1);
  EXPECT_EQ(main->Model().Seconds(), 1);
  EXPECT_EQ(Panel(1).toStdString(), "00:00:01#0");
  timeouts(59 * ticksPerSecond);
  EXPECT_EQ(Panel(1).toStdString(), "00:01:00#0");
}

TEST_F(MainWindowTest, AWinReportsTheClicksAndAppendsARow) {
  Open();
  main->mnuPattern[2]->trigger();  // square
  main->mnuStart->trigger();
  for (int i = 0; i < 599; ++i) main->TickClock();
  OnePressFromSolved({1, 1});
  PressCell(3, 3);  // not the answer: one more click
  PressCell(3, 3);
  EXPECT_STATE(Playing);
  // The row reaches the disk while the win's box is still open: the save
  // runs on the files' worker and needs nothing of the box.
  std::string onDiskUnderTheBox;
  services.onInform = [&](const QString&) {
    QTRY_VERIFY_WITH_TIMEOUT(!TempDir::Read(dir.File("lumo.rnk")).empty(), HangGuardMs);
    onDiskUnderTheBox = TempDir::Read(dir.File("lumo.rnk"));
  };
  PressCell(1, 1, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_TRUE(IsSolved(*main));
  EXPECT_STATE(Waiting);
  EXPECT_EQ(services.shown, QStringList{QStringLiteral("inform:くりあ\r\n\r\nクリック : 3 回")});
  EXPECT_EQ(onDiskUnderTheBox, "59,3,3,5,5,15 Dec 2026\r\n");
  EXPECT_EQ(Panel(1), QStringLiteral("00:00:59#3"));
  ASSERT_EQ(main->Files().LoadedResults()->Count(), 1);
  // The scripted day, 15 December 2026, in the short date form of the C
  // locale the tests run in (day, month's short name, year).
  EXPECT_EQ(main->Files().LoadedResults()->GetRow(0), Results::MakeRow(59, 3, 3, {5, 5}, "15 Dec 2026"));
  main->close();
  EXPECT_EQ(TempDir::Read(dir.File("lumo.rnk")), "59,3,3,5,5,15 Dec 2026\r\n");
}

TEST_F(MainWindowTest, EveryPressCountsIncludingDoubleClicks) {
  Open();
  main->mnuStart->trigger();
  OnePressFromSolved({1, 1});
  PressCell(0, 3, Qt::MiddleButton);
  PressCell(0, 3, Qt::LeftButton, Qt::AltModifier);
  // Through the window, as the platform delivers it: press, release, press
  // (and the double click), release.
  QTest::mouseDClick(main->windowHandle(), Qt::LeftButton, {},
                     main->imgField->mapTo(main.get(), QPoint(4 * 36 + 1, 4 * 36 + 1)));
  EXPECT_EQ(main->Model().Clicks(), 4);
  EXPECT_EQ(Marks(*main).CountTrue(), 1);  // (1,1); (0,3) and (4,4) were pressed twice
}

TEST_F(MainWindowTest, PressesAreIgnoredUnlessPlaying) {
  Open();
  PressCell(2, 2);
  EXPECT_EQ(Lamps(*main).CountTrue() + Marks(*main).CountTrue(), 0);
  main->mnuStart->trigger();
  main->mnuPause->trigger();
  const int32_t lit = Lamps(*main).CountTrue();
  PressCell(2, 2);
  EXPECT_EQ(Lamps(*main).CountTrue(), lit);
  EXPECT_EQ(main->Model().Clicks(), 0);
}

TEST_F(MainWindowTest, DecliningTheGiveUpResumesOrStaysPaused) {
  Open();
  main->mnuStart->trigger();
  for (int i = 0; i < 14; ++i) main->TickClock();
  services.answers = {false};
  main->mnuGiveUp->trigger();
  EXPECT_STATE(Playing);
  EXPECT_EQ(main->Model().Ticks(), 4);
  EXPECT_EQ(services.shown, QStringList{QStringLiteral("confirm:ギブアップ？")});

  main->mnuPause->trigger();
  services.answers = {false};
  main->mnuGiveUp->trigger();
  EXPECT_STATE(Paused);
}

TEST_F(MainWindowTest, GivingUpWithoutTheReplayKeepsTheField) {
  Open();
  main->mnuStart->trigger();
  PressCell(0, 0);
  const int32_t lit = Lamps(*main).CountTrue(), marks = Marks(*main).CountTrue();
  main->mnuPause->trigger();  // giving up from a pause
  services.answers = {true, false};
  main->mnuGiveUp->trigger();
  EXPECT_STATE(Waiting);
  EXPECT_EQ(services.shown, (QStringList{QStringLiteral("confirm:ギブアップ？"), QStringLiteral("inform:ギブアップ\r\n\r\nクリック : 1 回"),
                                         QStringLiteral("confirm:この先の答えをご覧になりますか？")}));
  EXPECT_EQ(Lamps(*main).CountTrue(), lit);
  EXPECT_EQ(Marks(*main).CountTrue(), marks);
  EXPECT_EQ(main->Files().LoadedResults()->Count(), 0);
  EXPECT_EQ(Panel(1), QStringLiteral("00:00:00#1"));
}

TEST_F(MainWindowTest, TheReplayPressesTheMarkedCellsInOrderUntilSolved) {
  Open();
  main->mnuStart->trigger();
  // Marks at indices 2 and 5 only, cross pattern.
  Arrange(*main, {{2, 0}, {0, 1}});
  PressCell(4, 4);
  PressCell(4, 4);
  const int32_t clicks = main->Model().Clicks();
  std::vector<int32_t> pressedOrder;
  std::vector<int> seenStates;
  int32_t marksBefore = Marks(*main).CountTrue();
  services.onSleep = [&](int) {
    seenStates.push_back(static_cast<int>(main->Model().State()));
    if (Marks(*main).CountTrue() < marksBefore) {
      for (int32_t i : {2, 5})
        if (!Marks(*main)[i] && std::find(pressedOrder.begin(), pressedOrder.end(), i) == pressedOrder.end()) pressedOrder.push_back(i);
      marksBefore = Marks(*main).CountTrue();
    }
    // The answering state: game commands locked while the replay runs.
    EXPECT_FALSE(main->mnuPause->isEnabled());
    EXPECT_FALSE(main->mnuGiveUp->isEnabled());
    EXPECT_FALSE(main->mnuStart->isEnabled());
    EXPECT_FALSE(IsPlaying(*main));
  };
  services.answers = {true, true};
  main->mnuGiveUp->trigger();
  EXPECT_EQ(pressedOrder, (std::vector<int32_t>{2, 5}));
  EXPECT_TRUE(IsSolved(*main));
  EXPECT_EQ(Lamps(*main).CountTrue(), 0);
  std::vector<int> expectedSleeps(6, 250);
  expectedSleeps.push_back(250);
  expectedSleeps.insert(expectedSleeps.end(), 7, 250);
  expectedSleeps.push_back(500);
  EXPECT_EQ(services.sleeps, expectedSleeps);
  EXPECT_EQ(std::count(seenStates.begin(), seenStates.end(), static_cast<int>(TState::Answering)), 15);
  EXPECT_EQ(services.shown.last(), QStringLiteral("inform:以上です。\r\n次回も頑張ってください。"));
  EXPECT_EQ(main->Model().Clicks(), clicks);
  EXPECT_EQ(main->Files().LoadedResults()->Count(), 0);
  EXPECT_STATE(Waiting);
}

TEST_F(MainWindowTest, TheReplayStopsWhenTheFieldTurnsAllLit) {
  Open();
  UseSizeAndPattern(*main, {3, 3}, 3);
  main->mnuStart->trigger();
  // Squares at (0,0) and (1,1): pressing (0,0) back leaves the centre's
  // square, which covers all nine lamps.
  Arrange(*main, {{0, 0}, {1, 1}});
  ASSERT_FALSE(IsSolved(*main));
  services.answers = {true, true};
  main->mnuGiveUp->trigger();
  EXPECT_EQ(Lamps(*main).CountTrue(), 9);
  EXPECT_FALSE(Marks(*main)[0]);
  EXPECT_TRUE(Marks(*main)[4]);
  EXPECT_EQ(services.sleeps.size(), 8u);  // one cell: six frames, the press, the rest
  EXPECT_STATE(Waiting);
}

TEST_F(MainWindowTest, ClosingDuringTheReplayStopsItAndSavesBothFiles) {
  Open();
  main->mnuStart->trigger();
  services.answers = {true, true};
  int sleeps = 0;
  services.onSleep = [&](int) {
    if (++sleeps == 3) main->close();
  };
  main->mnuGiveUp->trigger();
  EXPECT_LE(sleeps, 4);
  EXPECT_FALSE(services.shown.contains(QStringLiteral("inform:以上です。\r\n次回も頑張ってください。")));
  EXPECT_EQ(Ini(), QStringLiteral("[Field]\r\nWidth=5\r\nHeight=5\r\n[Pattern]\r\nType=1\r\n"));
  EXPECT_TRUE(std::filesystem::exists(dir.File("lumo.rnk")));
}

// The hint names the pattern chosen at once, not only from the next start.
TEST_F(MainWindowTest, TheToolTipShowsAChosenPatternAtOnce) {
  Open();
  main->mnuPattern[4]->trigger();
  EXPECT_EQ(main->Model().Pattern().Number, 5);
  EXPECT_TRUE(main->mnuPattern[4]->isChecked());
  EXPECT_FALSE(main->mnuPattern[0]->isChecked());
  EXPECT_EQ(main->barStatus->toolTip(), QStringLiteral("Now Status\r\nPattern : ×抜, Field :  5 x  5"));
  main->mnuStart->trigger();
  EXPECT_EQ(main->barStatus->toolTip(), QStringLiteral("Now Status\r\nPattern : ×抜, Field :  5 x  5"));
}

TEST_F(MainWindowTest, AboutKeepsTheStatusThatWasShowing) {
  Open();
  for (bool inGame : {false, true}) {
    if (inGame) main->mnuStart->trigger();
    QTimer::singleShot(0, [] {
      if (QWidget* w = QApplication::activeModalWidget()) static_cast<QDialog*>(w)->done(1);
    });
    main->mnuAbout->trigger();
    EXPECT_EQ(Panel(0), QString::fromUtf8(inGame ? "遊戯中" : "待機中"));
  }
}

TEST_F(MainWindowTest, AnUnwritableSettingsFileIsReportedAndResultsStillSaved) {
  std::filesystem::create_directory(dir.File("lumo.ini"));
  Open();
  main->Files().Add(Results::MakeRow(1, 2, 3, {4, 5}, "d"));
  main->close();
  ASSERT_EQ(services.shown.size(), 1);
  EXPECT_TRUE(services.shown[0].startsWith(QStringLiteral("inform:"))) << services.shown[0].toStdString();
  EXPECT_TRUE(services.shown[0].contains(QString::fromStdString(dir.File("lumo.ini"))));
  EXPECT_EQ(TempDir::Read(dir.File("lumo.rnk")), "1,2,3,4,5,d\r\n");
  EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, BothFilesFailingGiveOneBoxNamingThemAndTheRecoveryFile) {
  const QByteArray oldData = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.File("data")));
  TempDir::Write(dir.File("lumo.ini"), "[Field]\r\n");
  TempDir::Write(dir.File("lumo.rnk"), "1,2,3,4,5,d\r\n");
  std::filesystem::permissions(dir.File("lumo.ini"), std::filesystem::perms::owner_read);
  std::filesystem::permissions(dir.File("lumo.rnk"), std::filesystem::perms::owner_read);
  Open();
  main->Files().Add(Results::MakeRow(6, 7, 1, {5, 5}, "e"));
  main->close();
  if (oldData.isNull()) qunsetenv("XDG_DATA_HOME"); else qputenv("XDG_DATA_HOME", oldData);

  const std::string recovery = dir.File("data/lumo/lumo-unsaved-20261216-031500.rnk");
  EXPECT_EQ(services.shown.join(QStringLiteral("|")).toStdString(),
            "inform:設定と成績を保存できませんでした。\r\n\r\n" + dir.File("lumo.ini") +
                "\r\n読み取り専用のファイルです。\r\n\r\n" + dir.File("lumo.rnk") +
                "\r\n読み取り専用のファイルです。\r\n\r\n次の成績は次のファイルに保存しました。"
                "成績ファイルに書き込めるようになったら、ゲームが自動で成績ファイルに戻します。\r\n" +
                recovery + "\r\n6,7,1,5,5,e");
  EXPECT_EQ(TempDir::Read(dir.File("lumo.rnk")), "1,2,3,4,5,d\r\n");
  EXPECT_EQ(TempDir::Read(recovery), "6,7,1,5,5,e\r\n");
}

TEST_F(MainWindowTest, AFailureInAHandlerIsReportedAndTheGameGoesOn) {
  Open();
  main->mnuStart->trigger();
  // The give-up box fails as an overflow would.
  services.answers = {true};
  services.onInform = [](const QString&) { throw EIntOverflow("a box"); };
  main->mnuGiveUp->trigger();
  ASSERT_EQ(services.shown.size(), 3);
  EXPECT_TRUE(services.shown[2].startsWith(QStringLiteral("error:Lumo - inherited from Ombric|Integer overflow")))
      << services.shown[2].toStdString();
  services.onInform = nullptr;
  // The window still takes its commands.
  main->mnuExit->trigger();
  EXPECT_FALSE(main->isVisible());
}

}  // namespace

// A screen reader's desktop holds each key press until the reader lets it
// go, but the Alt+G shortcut is matched as the G goes down: the Alt press
// comes to the window after the Game menu has opened. Seen with Orca, where
// the menu closed at once in about half the tries. The menu must stay open;
// an Alt pressed anew once that one is let go still closes it.
TEST_F(MainWindowTest, TheGameMenuStaysOpenWhenItsAltComesLate) {
  Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  main->activateWindow();
  QApplication::setActiveWindow(main.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  QWindow* window = main->windowHandle();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // G with Alt down, as the window system reports it; the Alt press itself is held back.
    QTest::keyPress(window, Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->mnuGame->isVisible(); }, 2000));
    // The held Alt press, handed on as the reader's bridge does: posted, not spontaneous.
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_G, Qt::AltModifier));
    QApplication::processEvents();
    EXPECT_TRUE(main->mnuGame->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), main->mnuGame);
    QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_TRUE(main->mnuGame->isVisible());
    if (round == 0) {
      // A new Alt is the player's own and closes the menu, as always.
      QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
      QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
    } else {
      QTest::keyClick(window, Qt::Key_Escape);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); }, 2000));
  }
}

// A menu opened with the mouse had no Alt held when it opened: the first
// Alt press is the player's own and closes it, as a menu always does.
TEST_F(MainWindowTest, AMenuOpenedWithTheMouseClosesOnAlt) {
  Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  main->activateWindow();
  QApplication::setActiveWindow(main.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  QWindow* window = main->windowHandle();
  QMenuBar* bar = main->menuBar();
  const QPoint game = bar->actionGeometry(main->mnuGame->menuAction()).center();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, game);
  ASSERT_TRUE(QTest::qWaitFor([&] { return main->mnuGame->isVisible(); }, 2000));
  ASSERT_EQ(QApplication::activePopupWidget(), main->mnuGame);
  QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !main->mnuGame->isVisible(); }, 2000))
      << "the Alt press was taken for the Alt of an Alt+letter key";
  if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); }, 2000));
}

// F10, or Alt pressed and let go alone, reaches the menu bar, as on Windows:
// the first menu opens, Right goes on to the next, and Escape twice gives
// the keys back to the field.
TEST_F(MainWindowTest, F10AndALoneAltReachTheMenuBar) {
  Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  main->activateWindow();
  QApplication::setActiveWindow(main.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  QWindow* window = main->windowHandle();
  const struct {
    const char* how;
    std::function<void()> reach;
  } ways[] = {
      {"F10", [&] { QTest::keyClick(window, Qt::Key_F10); }},
      {"Alt", [&] {
         QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
         QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == main->imgField; }, 2000));
    way.reach();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->mnuGame->isVisible(); }, 2000));
    EXPECT_EQ(main->menuBar()->activeAction(), main->mnuGame->menuAction());
    QTest::keyClick(main->mnuGame, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->mnuOthers->isVisible(); }, 2000));
    QTest::keyClick(main->mnuOthers, Qt::Key_Escape);
    if (QApplication::focusWidget() != main->imgField) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); }, 2000));
  }
  // Alt with a letter opens that menu only, and its Alt is no lone Alt.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == main->imgField; }, 2000));
  QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return main->mnuOthers->isVisible(); }, 2000));
  QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
  QApplication::processEvents();
  EXPECT_TRUE(main->mnuOthers->isVisible());
  EXPECT_FALSE(main->mnuGame->isVisible());
  QTest::keyClick(main->mnuOthers, Qt::Key_Escape);
}
