/*
 * Checks the main window's status bar: the clock panel must show its longest text uncut at every
 * field width, and the state panel steps aside when the window is too narrow for both, its text
 * then joining the bar's tool tip. Each test writes a settings file with the wanted field width,
 * builds the window from it and plays through the menu actions or the field size dialog, while
 * scripted services answer the questions.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "GameFiles.h"
#include "Field.h"
#include "ScriptedServices.h"
#include "StatusPanels.h"
#include "TempDir.h"
#include "GameAccess.h"
#include "MainWindow.h"
#include "FieldSizeDialog.h"

namespace {

// Where a label with a frame starts its text: half an "x" in (QLabel's rule).
int TextIndent(const QLabel& label) {
  // Qt marks an indent nobody has set with a negative number, so 0 counts as a set indent here.
  if (label.indent() >= 0) return label.indent();
  return label.frameWidth() > 0 ? QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

class StatusBarTest : public ::testing::Test {
protected:
  void SetUp() override {
  }
  void TearDown() override {
    if (main) main->close();
    main.reset();
  }

  // The old window is closed and destroyed before the file is written, so that nothing it saves
  // while closing can replace the new width.
  void Open(int width) {
    if (main) main->close();
    main.reset();
    TempDir::Write(dir.File("lumo.ini"), "[Field]\nWidth=" + std::to_string(width) + "\nHeight=3\n");
    main = CreateForms(QString::fromStdString(dir.File("lumo")));
    main->show();
    ASSERT_TRUE(RunFileJobs(*main));
    QApplication::processEvents();
  }
  // Through the field size dialog, as the player does it.
  void ChangeFieldWidth(int width) {
    // Queued before the dialog opens, so that the entry and the click run from the event loop of
    // the open dialog.
    QTimer::singleShot(0, [this, width] {
      main->fieldSizeDialog->txtFieldX->setPlainText(QString::number(width));
      main->fieldSizeDialog->btnOK->click();
    });
    main->ChooseFieldSize();
    QApplication::processEvents();
  }
  // The longest clock the panel must show: 99:59:59 and 9999 clicks.
  void LongestClock() {
    main->mnuStart->trigger();
    // Sets 359998 seconds, which is 99:59:58, and the one tick that follows brings the clock to
    // 99:59:59.
    main->Model().SetClockAndClicks(99 * 3600 + 59 * 60 + 58, 9, 9999);
    main->TickClock();
    QApplication::processEvents();
  }
  const QLabel& State() const { return *main->panel[0]; }
  const QLabel& Clock() const { return *main->panel[1]; }

  TempDir dir;
  ScriptedServices services;
  // Declared last and so destroyed first: the window goes while the services and the directory it
  // uses still exist.
  std::unique_ptr<MainWindow> main;
};

TEST_F(StatusBarTest, TheWholeLongestClockIsReadableAtEveryFieldWidth) {
  for (int width = MinFieldSide; width <= MaxFieldSide; ++width) {
    SCOPED_TRACE(width);
    Open(width);
    LongestClock();
    ASSERT_EQ(Clock().text(), QStringLiteral("99:59:59#9999"));
    EXPECT_EQ(QFontInfo(Clock().font()).pixelSize(), 11);
    const QRect panel = Clock().geometry();
    EXPECT_GE(panel.left(), 0);
    // QRect::right() is the last column inside the rectangle, so a panel may reach width() - 1 but
    // not width().
    EXPECT_LE(panel.right(), main->barStatus->width() - 1);
    EXPECT_LE(main->barStatus->width(), main->width());
    const int textWidth = QFontMetrics(Clock().font()).horizontalAdvance(Clock().text());
    EXPECT_LE(TextIndent(Clock()) + textWidth, Clock().contentsRect().width());
    // A hidden state panel takes no room, so its place matters only while it shows. The strict
    // comparison keeps the two panels from sharing even one column.
    if (!State().isHidden()) {
      EXPECT_LT(State().geometry().right(), panel.left());
      EXPECT_EQ(State().width(), 48);
    }
  }
}

TEST_F(StatusBarTest, TheStatePanelStaysFromFiveLampsUpAndKeepsTheToolTip) {
  for (int width : {5, 6, 12, 20}) {
    SCOPED_TRACE(width);
    Open(width);
    EXPECT_FALSE(State().isHidden());
    EXPECT_EQ(State().text(), QStringLiteral("待機中"));
    EXPECT_EQ(State().geometry().width(), 48);
    // The clock runs to the window's edge, as it always did.
    EXPECT_GE(Clock().geometry().right(), main->barStatus->width() - 4);
    // The width is padded to two places: 5 gives " 5" and 12 gives "12".
    EXPECT_EQ(main->barStatus->toolTip(),
              QStringLiteral("Now Status\r\nPattern : ＋, Field : %1 x  3").arg(width, 2));
  }
  // The window's font is the status bar's; the menu bar keeps the desktop's.
  const QFontInfo menu(main->menuBar()->font()), desktop(QApplication::font(main->menuBar()));
  EXPECT_EQ(menu.family(), desktop.family());
  EXPECT_EQ(menu.pixelSize(), desktop.pixelSize());
}

TEST_F(StatusBarTest, ANarrowWindowGivesTheClockTheRoomAndTheStateToTheToolTip) {
  Open(3);
  EXPECT_TRUE(State().isHidden());
  EXPECT_EQ(State().text(), QStringLiteral("待機中"));
  EXPECT_EQ(main->barStatus->toolTip(), QStringLiteral("Now Status : 待機中\r\nPattern : ＋, Field :  3 x  3"));
  main->mnuStart->trigger();
  EXPECT_EQ(main->barStatus->toolTip(), QStringLiteral("Now Status : 遊戯中\r\nPattern : ＋, Field :  3 x  3"));
  main->mnuPause->trigger();
  EXPECT_EQ(main->barStatus->toolTip(), QStringLiteral("Now Status : 休憩中\r\nPattern : ＋, Field :  3 x  3"));
  // Yes to giving up, no to the replay. The game is then waiting again, and the field size can
  // change.
  services.answers = {true, false};
  main->mnuGiveUp->trigger();

  // A wider field brings the state panel back, a narrower one sends it away.
  ChangeFieldWidth(6);
  EXPECT_FALSE(State().isHidden());
  EXPECT_EQ(main->barStatus->toolTip(), QStringLiteral("Now Status\r\nPattern : ＋, Field :  6 x  3"));
  ChangeFieldWidth(3);
  EXPECT_TRUE(State().isHidden());
  EXPECT_EQ(main->barStatus->toolTip(), QStringLiteral("Now Status : 待機中\r\nPattern : ＋, Field :  3 x  3"));
}

TEST_F(StatusBarTest, TheStateJoinsTheToolTipsFirstLine) {
  // The state goes in before the first line break, or at the end when there is none. An empty tool
  // tip still gets the separator.
  EXPECT_EQ(TStatusPanels::NarrowToolTip(QStringLiteral("Now Status\r\nPattern : ＋"), QStringLiteral("解答中")),
            QStringLiteral("Now Status : 解答中\r\nPattern : ＋"));
  EXPECT_EQ(TStatusPanels::NarrowToolTip(QStringLiteral("One line"), QStringLiteral("設定中")),
            QStringLiteral("One line : 設定中"));
  EXPECT_EQ(TStatusPanels::NarrowToolTip(QString(), QStringLiteral("待機中")), QStringLiteral(" : 待機中"));
}

}  // namespace
