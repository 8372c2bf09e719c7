// Runs once per screen scale (QT_SCALE_FACTOR 1, 1.5 and 2, set by CTest):
// the field shows lamps drawn for that scale and presses find their cell.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QAccessible>
#include <QScreen>
#include <vector>

#include "GameFiles.h"
#include "Field.h"
#include "FieldImage.h"
#include "FieldPaint.h"
#include "GameAccess.h"
#include "ScriptedServices.h"
#include "TempDir.h"
#include "Field.h"
#include "MainWindow.h"
#include "WindowPlacement.h"

namespace {

qreal AskedScale() {
  bool ok = false;
  const qreal s = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? s : 1.0;
}

std::vector<bool> LampsNow(MainWindow& main) {
  std::vector<bool> v;
  for (int32_t i = 0; i < Lamps(main).Length(); ++i) v.push_back(Lamps(main)[i]);
  return v;
}

QImage Rgb32(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  out.setDevicePixelRatio(1);
  return out;
}

class ScaleTest : public ::testing::Test {
protected:
  void SetUp() override {
    main = CreateForms(QString::fromStdString(dir.File("lumo")));
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    cell = main->imgField->CellDevicePixels();
  }
  void TearDown() override {
    main->close();
    main.reset();
  }
  // A field no single press can solve: two crosses in opposite corners.
  void StartOnKnownField() {
    main->mnuStart->trigger();
    Arrange(*main, {{0, 0}, {4, 4}});
    PaintField(*main->imgField, main->Model().Board());
  }
  QImage Shot() const { return Rgb32(main->imgField->grab().toImage()); }
  QImage ShotCell(const QImage& shot, int x, int y) const { return shot.copy(x * cell, y * cell, cell, cell); }

  TempDir dir;
  ScriptedServices services;
  std::unique_ptr<MainWindow> main;
  int cell = 36;
};

TEST_F(ScaleTest, TheScreenHasTheScaleAskedFor) {
  // Without this the other tests could pass at 1x three times over.
  EXPECT_DOUBLE_EQ(main->imgField->devicePixelRatioF(), AskedScale());
  EXPECT_EQ(cell, qRound(36 * AskedScale()));
  // Logical geometry is the same at every scale.
  EXPECT_EQ(main->imgField->size(), QSize(180, 180));
  EXPECT_EQ(main->imgField->Canvas().size(), QSize(5 * cell, 5 * cell));
  EXPECT_DOUBLE_EQ(main->imgField->Canvas().devicePixelRatio(), cell / 36.0);
}

TEST_F(ScaleTest, EveryPressLandsInTheCellUnderIt) {
  StartOnKnownField();
  // The corners and the middle of every cell, in logical pixels.
  for (int cy = 0; cy < 5; ++cy)
    for (int cx = 0; cx < 5; ++cx)
      for (const QPoint offset : {QPoint(0, 0), QPoint(35, 35), QPoint(35, 0), QPoint(0, 35), QPoint(18, 18)}) {
        SCOPED_TRACE(testing::Message() << "cell " << cx << "," << cy << " +" << offset.x() << "," << offset.y());
        const QPoint at = QPoint(cx * 36, cy * 36) + offset;
        // QTest reads (0, 0) as "the widget's centre".
        if (at.isNull()) continue;
        const auto before = LampsNow(*main);
        const int32_t clicks = main->Model().Clicks();
        QTest::mouseClick(main->imgField, Qt::LeftButton, {}, at);
        ASSERT_EQ(main->Model().Clicks(), clicks + 1);
        ASSERT_TRUE(IsPlaying(*main));
        // A cross is its own undo: pressing the intended cell again must
        // bring back the field as it was.
        PressByRules(*main, {cx, cy});
        ASSERT_EQ(LampsNow(*main), before);
      }
}

TEST_F(ScaleTest, FractionalPositionsStayInTheirCell) {
  // At 1.5x a press on device pixel 53 arrives as 35.33; at 2.5x pixel 89
  // arrives as 35.6, which rounding would give to the next cell.
  std::vector<QPoint> got;
  QObject::connect(main->imgField, &TFieldImage::MouseDown, [&got](int x, int y) { got.emplace_back(x, y); });
  const struct {
    QPointF at;
    QPoint expected;
  } cases[] = {{{35.6, 35.9}, {35, 35}}, {{36.0, 0.4}, {36, 0}}, {{71.5, 107.99}, {71, 107}}, {{0.5, 0.5}, {0, 0}}};
  for (const auto& c : cases) {
    QMouseEvent press(QEvent::MouseButtonPress, c.at, main->imgField->mapToGlobal(c.at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main->imgField, &press);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), c.expected) << c.at.x() << "," << c.at.y();
  }
}

TEST_F(ScaleTest, TheFieldShowsLampsDrawnForTheScreen) {
  StartOnKnownField();
  const QImage shot = Shot();
  ASSERT_EQ(shot.size(), QSize(5 * cell, 5 * cell));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      ASSERT_EQ(ShotCell(shot, x, y), Rgb32(LampImage(Lamps(*main)[y * 5 + x] ? "LUMO_ON" : "LUMO_OFF", cell)))
          << x << "," << y;

  // No lamp on the screen is what the player would see if the 36-pixel
  // lamp were simply blown up.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      const QImage& one = LoadLampImage(Lamps(*main)[y * 5 + x] ? "LUMO_ON" : "LUMO_OFF");
      if (cell == 36) {
        ASSERT_EQ(ShotCell(shot, x, y), Rgb32(one)) << x << "," << y;
      } else {
        ASSERT_NE(ShotCell(shot, x, y), Rgb32(one.scaled(cell, cell))) << x << "," << y;
      }
    }
  ASSERT_TRUE(Lamps(*main)[0]);
  if (cell == 72) {
    EXPECT_EQ(ShotCell(shot, 0, 0), Rgb32(QImage(QStringLiteral(":/res/LUMO_ON@2x.bmp"))));
  }
}

TEST_F(ScaleTest, BlinkFramesAreDrawnForTheScreen) {
  StartOnKnownField();
  std::vector<QImage> frames;
  services.onSleep = [&](int) { frames.push_back(ShotCell(Shot(), 1, 1)); };
  BlinkAnswerCell(*main->imgField, main->Model().Board(), {1, 1});  // dark; the cell is logical, whatever the scale
  ASSERT_EQ(frames.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_EQ(frames[i], Rgb32(LampImage(i % 2 == 0 ? "LUMO_OFF_ANS" : "LUMO_OFF", cell))) << i;
  // The neighbours were left alone.
  EXPECT_EQ(ShotCell(Shot(), 2, 1), Rgb32(LampImage("LUMO_OFF", cell)));
}

}  // namespace

// A field that does not fit the screen at 36 pixels a lamp is drawn smaller:
// the whole window stays inside the work area, centred, and the mouse, the
// keyboard cursor and the lamps a reader finds all follow the drawn size.
TEST_F(ScaleTest, ABigFieldIsDrawnSmallerToFitTheScreen) {
  main->close();
  main.reset();
  TempDir::Write(dir.File("lumo.ini"), "[Field]\nWidth=20\nHeight=20\n");
  main = CreateForms(QString::fromStdString(dir.File("lumo")));
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  const QRect work = main->screen()->availableGeometry();
  const int shown = main->imgField->ShownCellPixels();
  if (work.height() >= 20 * 36 + 80) GTEST_SKIP() << "this screen fits a 20 by 20 field at full size: " << work.width() << "x" << work.height();
  EXPECT_LT(shown, 36);
  EXPECT_GE(shown, MinShownCell);
  EXPECT_EQ(main->imgField->size(), QSize(20 * shown, 20 * shown));
  EXPECT_TRUE(work.contains(main->frameGeometry())) << "window " << main->frameGeometry().width() << "x"
                                                      << main->frameGeometry().height();
  // Lamps drawn for the shown size on this screen, pixel for pixel.
  EXPECT_EQ(main->imgField->CellDevicePixels(), qRound(shown * AskedScale()));

  main->mnuStart->trigger();
  for (const QPoint at : {QPoint(19, 19), QPoint(7, 12), QPoint(0, 19)}) {
    SCOPED_TRACE(testing::Message() << "cell " << at.x() << "," << at.y());
    for (const QPoint offset : {QPoint(1, 1), QPoint(shown - 1, shown - 1)}) {
      const auto before = LampsNow(*main);
      QTest::mouseClick(main->imgField, Qt::LeftButton, {}, at * shown + offset);
      PressByRules(*main, {at.x(), at.y()});  // the cross undoes itself
      EXPECT_EQ(LampsNow(*main), before);
    }
  }
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(main->imgField);
  ASSERT_NE(field, nullptr);
  QAccessibleInterface* lamp = field->child(19 * 20 + 19);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->rect(), QRect(main->imgField->mapToGlobal(QPoint(19 * shown, 19 * shown)), QSize(shown, shown)));
  const QPoint middle = lamp->rect().center();
  EXPECT_EQ(field->childAt(middle.x(), middle.y()), lamp);
}
