// Runs with the offscreen platform's two screens, one at ratio 1 and one at
// 2 (two-screens.json): a window dragged across must not keep 1x lamps.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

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

QImage Cell(const QImage& shot, int x, int y, int cell) {
  QImage c = shot.copy(x * cell, y * cell, cell, cell).convertToFormat(QImage::Format_RGB32);
  c.setDevicePixelRatio(1);
  return c;
}
QImage Plain(const QImage& image) {
  QImage c = image.convertToFormat(QImage::Format_RGB32);
  c.setDevicePixelRatio(1);
  return c;
}

TEST(ScreenMoveTest, AFieldMovedToAScreenOfAnotherRatioIsRedrawnForIt) {
  QScreen* plain = nullptr;
  QScreen* hidpi = nullptr;
  for (QScreen* s : QGuiApplication::screens()) (s->devicePixelRatio() == 1 ? plain : hidpi) = s;
  ASSERT_TRUE(plain && hidpi && hidpi->devicePixelRatio() == 2)
      << "needs QT_QPA_PLATFORM=offscreen:configfile=two-screens.json";

  TempDir dir;
  ScriptedServices services;
  auto main = CreateForms(QString::fromStdString(dir.File("lumo")));
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  ASSERT_EQ(main->imgField->CellDevicePixels(), 36);
  Arrange(*main, {{2, 2}});  // a lit cross in the middle
  PaintField(*main->imgField, main->Model().Board());

  main->windowHandle()->setScreen(hidpi);
  main->move(hidpi->geometry().topLeft() + QPoint(100, 100));
  QTRY_COMPARE(main->imgField->devicePixelRatioF(), 2.0);
  EXPECT_EQ(main->imgField->CellDevicePixels(), 72);

  // Redrawn at once, not left blank until the next press.
  const QImage shot = main->imgField->grab().toImage();
  ASSERT_EQ(shot.size(), QSize(360, 360));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      ASSERT_EQ(Cell(shot, x, y, 72), Plain(LampImage(Lamps(*main)[y * 5 + x] ? "LUMO_ON" : "LUMO_OFF", 72))) << x << "," << y;

  main->close();
}

}  // namespace
