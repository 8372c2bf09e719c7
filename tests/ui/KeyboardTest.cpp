#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "BoardText.h"
#include "GameFiles.h"
#include "Field.h"
#include "FieldImage.h"
#include "FieldPaint.h"
#include "GameAccess.h"
#include "ScriptedServices.h"
#include "TempDir.h"
#include "Field.h"
#include "MainWindow.h"

namespace {

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

class KeyboardTest : public ::testing::Test {
protected:
  void SetUp() override {
  }
  void TearDown() override {
    if (main) main->close();
    main.reset();
  }

  // Opens the game with a field of `width` by `height` and makes it the
  // active window, as a player's desktop would.
  void Open(int width = 5, int height = 5) {
    TempDir::Write(dir.File("lumo.ini"),
                   "[Field]\nWidth=" + std::to_string(width) + "\nHeight=" + std::to_string(height) + "\n");
    main = CreateForms(QString::fromStdString(dir.File("lumo")));
    main->show();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  }

  // A key as the player types it: to whatever has the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : main.get(), key, mods);
  }
  void Keys(std::initializer_list<Qt::Key> keys) {
    for (Qt::Key k : keys) Key(k);
  }
  // Moves the visible cursor to `cell` with the arrows.
  void CursorTo(TPoint cell) {
    if (!main->imgField->Cursor().Visible()) Key(Qt::Key_Right);  // shows it
    while (main->imgField->Cursor().Cell().X < cell.X) Key(Qt::Key_Right);
    while (main->imgField->Cursor().Cell().X > cell.X) Key(Qt::Key_Left);
    while (main->imgField->Cursor().Cell().Y < cell.Y) Key(Qt::Key_Down);
    while (main->imgField->Cursor().Cell().Y > cell.Y) Key(Qt::Key_Up);
    ASSERT_EQ(main->imgField->Cursor().Cell(), cell);
  }
  QImage Screen() const { return Rgb(main->imgField->grab().toImage()); }
  QString Panel(int i) const { return main->panel[static_cast<std::size_t>(i)]->text(); }

  TempDir dir;
  ScriptedServices services;
  std::unique_ptr<MainWindow> main;
};

TEST_F(KeyboardTest, TheFieldHasTheFocusAndTellsWhatItIs) {
  Open();
  EXPECT_EQ(QApplication::focusWidget(), main->imgField);
  EXPECT_EQ(main->imgField->focusPolicy(), Qt::StrongFocus);
  // Nothing else in the window takes the focus away: Tab comes back to the field.
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), main->imgField);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(main->imgField);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("フィールド"));
  EXPECT_TRUE(a->text(QAccessible::Description).contains(QStringLiteral("矢印キー")));
}

TEST_F(KeyboardTest, TheCursorIsAFrameOverTheFieldThatAMousePressHides) {
  Open();
  const QImage canvas = main->imgField->Canvas().copy();
  // A mouse player sees exactly the lamps the game drew.
  EXPECT_EQ(Screen(), Rgb(canvas));

  Key(Qt::Key_Right);  // the first arrow shows the cursor where it is
  ASSERT_TRUE(main->imgField->Cursor().Visible());
  EXPECT_EQ(main->imgField->Cursor().Cell(), (TPoint{0, 0}));
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  ASSERT_EQ(main->imgField->Cursor().Cell(), (TPoint{1, 1}));
  const QImage shown = Screen();
  // Black, white and black rings just inside the cell; the lamp within and
  // every other cell as drawn.
  const int left = 36, top = 36;
  const QRgb rings[] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0)};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    for (int t = i; t < 36 - i; ++t) {
      EXPECT_EQ(shown.pixel(left + t, top + i), rings[i]);
      EXPECT_EQ(shown.pixel(left + t, top + 35 - i), rings[i]);
      EXPECT_EQ(shown.pixel(left + i, top + t), rings[i]);
      EXPECT_EQ(shown.pixel(left + 35 - i, top + t), rings[i]);
    }
  }
  EXPECT_EQ(shown.copy(left + 3, top + 3, 30, 30), Rgb(canvas).copy(left + 3, top + 3, 30, 30));
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (x < left || x >= left + 36 || y < top || y >= top + 36) {
        ASSERT_EQ(shown.pixel(x, y), canvas.pixel(x, y)) << x << "," << y;
      }
  // The bitmap the game draws into never carries the frame.
  EXPECT_EQ(main->imgField->Canvas(), canvas);

  QTest::mouseClick(main->imgField, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_FALSE(main->imgField->Cursor().Visible());
  EXPECT_EQ(Screen(), Rgb(canvas));
  // It comes back where it was.
  Key(Qt::Key_Up);
  EXPECT_EQ(main->imgField->Cursor().Cell(), (TPoint{1, 1}));
  EXPECT_NE(Screen(), Rgb(canvas));
  Key(Qt::Key_End);
  EXPECT_EQ(main->imgField->Cursor().Cell(), (TPoint{4, 1}));
  Key(Qt::Key_Home);
  EXPECT_EQ(main->imgField->Cursor().Cell(), (TPoint{0, 1}));
  EXPECT_EQ(Screen().pixel(0, 36), qRgb(0, 0, 0));
  EXPECT_EQ(Screen().pixel(4 * 36 + 1, 36 + 1), canvas.pixel(4 * 36 + 1, 36 + 1));
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheCursorsCellAsAClickAtItsCentre) {
  Open();
  main->mnuStart->trigger();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    TPoint cell;
  } presses[] = {
      {Qt::Key_Space, {}, {2, 1}},
      {Qt::Key_Return, {}, {4, 4}},
      {Qt::Key_Enter, Qt::KeypadModifier, {0, 3}},
      {Qt::Key_Space, Qt::ShiftModifier, {3, 0}},
  };
  int32_t clicks = 0;
  for (const auto& p : presses) {
    SCOPED_TRACE(p.key);
    Arrange(*main, {});
    CursorTo(p.cell);
    Key(p.key, p.mods);
    EXPECT_EQ(main->Model().Clicks(), ++clicks);
    EXPECT_EQ(Panel(1), QStringLiteral("00:00:00#%1").arg(clicks));
    // The one press, at that cell: a click at its centre undoes it.
    EXPECT_EQ(Marks(*main).CountTrue(), 1);
    EXPECT_TRUE(Marks(*main)[p.cell.Y * 5 + p.cell.X]);
    // What the screen shows is the pressed field.
    EXPECT_EQ(main->imgField->Canvas().copy(p.cell.X * 36, p.cell.Y * 36, 36, 36), LoadLampImage("LUMO_ON"));
    PressByRules(*main, p.cell);
    EXPECT_EQ(LampsText(main->Model().Board()), "...../...../...../...../.....");
    EXPECT_EQ(Marks(*main).CountTrue(), 0);
  }
}

TEST_F(KeyboardTest, AHiddenCursorIsShownFirstAndAHeldKeyPressesOnce) {
  Open();
  main->mnuStart->trigger();
  Arrange(*main, {});
  Key(Qt::Key_Space);  // shows the cursor only: nobody presses a cell unseen
  EXPECT_TRUE(main->imgField->Cursor().Visible());
  EXPECT_EQ(main->Model().Clicks(), 0);
  EXPECT_EQ(Marks(*main).CountTrue(), 0);
  Key(Qt::Key_Space);
  EXPECT_EQ(main->Model().Clicks(), 1);
  // The repeats of a held key are not presses of their own.
  for (int i = 0; i < 3; ++i) {
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(main->imgField, &repeat);
  }
  EXPECT_EQ(main->Model().Clicks(), 1);
  // Keys with Ctrl or Alt are not the field's.
  Key(Qt::Key_Right, Qt::ControlModifier);
  Key(Qt::Key_Space, Qt::AltModifier);
  EXPECT_EQ(main->imgField->Cursor().Cell(), (TPoint{0, 0}));
  EXPECT_EQ(main->Model().Clicks(), 1);
}

TEST_F(KeyboardTest, KeysMoveTheCursorButPressNothingUnlessPlaying) {
  Open();
  const auto nothingPressed = [&](const char* when) {
    SCOPED_TRACE(when);
    const std::string lamps = LampsText(main->Model().Board()), marks = MarksText(main->Model().Board());
    const int32_t clicks = main->Model().Clicks();
    const TPoint before = main->imgField->Cursor().Cell();
    Keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_Return});
    EXPECT_NE(main->imgField->Cursor().Cell(), before);
    EXPECT_EQ(LampsText(main->Model().Board()), lamps);
    EXPECT_EQ(MarksText(main->Model().Board()), marks);
    EXPECT_EQ(main->Model().Clicks(), clicks);
  };
  nothingPressed("waiting");
  main->mnuStart->trigger();
  main->mnuPause->trigger();
  nothingPressed("paused");
  EXPECT_TRUE(services.shown.isEmpty());
}

TEST_F(KeyboardTest, AGameIsWonWithTheKeyboardAlone) {
  Open(3, 3);
  Key(Qt::Key_F2);
  ASSERT_TRUE(IsPlaying(*main));
  ASSERT_FALSE(IsSolved(*main));
  // The answer record holds the presses that solve the field; press them
  // top-left first, moving only with the keys.
  int32_t presses = 0;
  while (IsPlaying(*main)) {
    int32_t next = -1;
    for (int32_t i = 0; i < Marks(*main).Length() && next < 0; ++i)
      if (Marks(*main)[i]) next = i;
    ASSERT_GE(next, 0);
    CursorTo({next % 3, next / 3});
    Key(Qt::Key_Space);
    ++presses;
    ASSERT_LE(presses, 9);
  }
  EXPECT_TRUE(IsSolved(*main));
  EXPECT_EQ(main->Model().Clicks(), presses);
  EXPECT_EQ(services.shown, QStringList{QStringLiteral("inform:くりあ\r\n\r\nクリック : %1 回").arg(presses)});
  ASSERT_EQ(main->Files().LoadedResults()->Count(), 1);
  EXPECT_EQ(Panel(0), QStringLiteral("待機中"));
  EXPECT_TRUE(main->mnuStart->isEnabled());
}

TEST_F(KeyboardTest, ShortcutsStartAndPauseAndShowInTheMenu) {
  Open();
  // The captions are as they were; the keys are shown beside them.
  EXPECT_EQ(main->mnuStart->text(), QStringLiteral("スタート(&S)"));
  EXPECT_EQ(main->mnuPause->text(), QStringLiteral("休憩(&P)"));
  EXPECT_EQ(main->mnuStart->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F2)});
  EXPECT_EQ(main->mnuPause->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}));
  EXPECT_TRUE(main->mnuGame->actions().contains(main->mnuStart));
  EXPECT_FALSE(main->actStopAnswer->isEnabled());

  Key(Qt::Key_P);  // no game to pause
  EXPECT_EQ(Panel(0), QStringLiteral("待機中"));
  Key(Qt::Key_F2);
  EXPECT_TRUE(IsPlaying(*main));
  EXPECT_EQ(Panel(0), QStringLiteral("遊戯中"));
  // F2 again is Start while it is disabled: the field is not scrambled anew.
  main->PressField(0, 0);
  const std::string lamps = LampsText(main->Model().Board());
  Key(Qt::Key_F2);
  EXPECT_EQ(LampsText(main->Model().Board()), lamps);
  EXPECT_EQ(main->Model().Clicks(), 1);

  const struct {
    Qt::Key key;
    const char* status;
    const char* caption;
  } steps[] = {
      {Qt::Key_P, "休憩中", "再開(&P)"},
      {Qt::Key_P, "遊戯中", "休憩(&P)"},
      {Qt::Key_Pause, "休憩中", "再開(&P)"},
      {Qt::Key_P, "遊戯中", "休憩(&P)"},
  };
  for (const auto& s : steps) {
    Key(s.key);
    EXPECT_EQ(Panel(0), QString::fromUtf8(s.status));
    EXPECT_EQ(main->mnuPause->text(), QString::fromUtf8(s.caption));
    EXPECT_EQ(IsPlaying(*main), main->timGame->isActive());
  }
  EXPECT_TRUE(services.shown.isEmpty());
}

TEST_F(KeyboardTest, EscapeDuringTheReplayEndsItAtOnceAndLeavesTheField) {
  Open();
  main->mnuStart->trigger();
  Arrange(*main, {{0, 0}, {3, 3}});
  PaintField(*main->imgField, main->Model().Board());
  std::string lampsAtEscape;
  int sleeps = 0;
  // The first cell blinked and pressed (seven waits), the second on its
  // first, highlighted frame.
  const int escapeAt = 8;
  services.onSleep = [&](int) {
    ++sleeps;
    EXPECT_TRUE(main->actStopAnswer->isEnabled());
    if (sleeps == escapeAt) {
      lampsAtEscape = LampsText(main->Model().Board());
      Key(Qt::Key_Escape);
    }
  };
  services.answers = {true, true};
  main->mnuGiveUp->trigger();
  EXPECT_EQ(sleeps, escapeAt);
  EXPECT_EQ(services.wakes, 1);  // the wait Escape came in is cut short
  EXPECT_EQ(LampsText(main->Model().Board()), lampsAtEscape);
  EXPECT_FALSE(services.shown.contains(QStringLiteral("inform:以上です。\r\n次回も頑張ってください。")));
  EXPECT_EQ(Panel(0), QStringLiteral("待機中"));
  EXPECT_FALSE(IsPlaying(*main));
  EXPECT_TRUE(main->mnuStart->isEnabled());
  EXPECT_FALSE(main->mnuGiveUp->isEnabled());
  EXPECT_FALSE(main->actStopAnswer->isEnabled());
  EXPECT_EQ(main->Files().LoadedResults()->Count(), 0);
  // The blink was cut on its highlighted frame; the screen shows the lamps.
  const QImage shown = main->imgField->Canvas().copy();
  PaintField(*main->imgField, main->Model().Board());
  EXPECT_EQ(shown, main->imgField->Canvas());
  // The next game starts as usual, and its replay, the stop being for the
  // last one only, runs to the solved field.
  Key(Qt::Key_F2);
  EXPECT_TRUE(IsPlaying(*main));
  services.onSleep = nullptr;
  services.answers = {true, true};
  main->mnuGiveUp->trigger();
  EXPECT_TRUE(IsSolved(*main)) << "the replay after a stopped one ended at once";
  EXPECT_TRUE(services.shown.contains(QStringLiteral("inform:以上です。\r\n次回も頑張ってください。")));
}

TEST_F(KeyboardTest, EscapeOutsideTheReplayDoesNothing) {
  Open();
  const auto escapeChangesNothing = [&](const char* when) {
    SCOPED_TRACE(when);
    const QString status = Panel(0);
    const bool playing = IsPlaying(*main);
    const std::string lamps = LampsText(main->Model().Board());
    Key(Qt::Key_Escape);
    EXPECT_EQ(Panel(0), status);
    EXPECT_EQ(IsPlaying(*main), playing);
    EXPECT_EQ(LampsText(main->Model().Board()), lamps);
    EXPECT_TRUE(main->isVisible());
  };
  escapeChangesNothing("waiting");
  main->mnuStart->trigger();
  escapeChangesNothing("playing");
  main->mnuPause->trigger();
  escapeChangesNothing("paused");
  // Declining the replay: Escape afterwards touches nothing either.
  services.answers = {true, false};
  main->mnuGiveUp->trigger();
  escapeChangesNothing("after giving up");
  EXPECT_EQ(services.shown.size(), 3);
}

}  // namespace

// Escape ends the replay at once only if the wait it arrives in ends then too.
TEST(QtServicesSleep, WakeSleepEndsTheWaitInProgressAndOnlyThatOne) {
  SetServices(nullptr);
  QElapsedTimer clock;
  clock.start();
  QTimer::singleShot(20, [] { Services().WakeSleep(); });
  Services().Sleep(5000);
  EXPECT_LT(clock.elapsed(), 2000);
  // With no wait running there is nothing to end: the next one runs its time.
  Services().WakeSleep();
  clock.restart();
  Services().Sleep(60);
  EXPECT_GE(clock.elapsed(), 50);
}
