#include <gtest/gtest.h>

#include <QImage>

#include "Common.h"
#include "FieldImage.h"
#include "FieldPaint.h"
#include "ScriptedServices.h"
#include "UVelloq.h"

namespace {

QImage CellOf(const TFieldImage& image, int x, int y) { return image.Canvas().copy(x * 36, y * 36, 36, 36); }

class PaintTest : public ::testing::Test {
protected:
  void SetUp() override {
    FieldSize = {5, 4};
    PatternType = 1;
    image.SetBrushColor(QColor(0x12, 0x34, 0x56));
    image.SetImageSize(5 * 36, 4 * 36);
    NewField();
  }
  void TearDown() override { FieldSize = {5, 5}; }
  TFieldImage image;
  ScriptedServices services;
};

TEST_F(PaintTest, LampImagesAreTheDescribedBitmaps) {
  const struct {
    const char* name;
    QRgb background;
  } lamps[] = {{"LUMO_OFF", 0xFF001950}, {"LUMO_ON", 0xFFFFF0D4}, {"LUMO_OFF_ANS", 0xFFD4E3FF}, {"LUMO_ON_ANS", 0xFF503200}};
  for (const auto& l : lamps) {
    const QImage& img = LoadLampImage(l.name);
    EXPECT_EQ(img.size(), QSize(36, 36)) << l.name;
    EXPECT_EQ(img.pixel(0, 0), l.background) << l.name;
    EXPECT_EQ(img.pixel(35, 35), l.background) << l.name;
  }
  // Highlighting changes the background only.
  for (auto [normal, highlighted] : {std::pair{"LUMO_OFF", "LUMO_OFF_ANS"}, std::pair{"LUMO_ON", "LUMO_ON_ANS"}}) {
    const QImage& a = LoadLampImage(normal);
    const QImage& b = LoadLampImage(highlighted);
    const QRgb bgA = a.pixel(0, 0), bgB = b.pixel(0, 0);
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 36; ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) {
          ASSERT_TRUE(a.pixel(x, y) == bgA && b.pixel(x, y) == bgB) << x << "," << y;
        }
  }
  EXPECT_THROW(LoadLampImage("NO_SUCH_LAMP"), std::runtime_error);
}

TEST_F(PaintTest, PaintFieldDrawsEveryCellFromTheLamps) {
  PaintField(image);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) ASSERT_EQ(CellOf(image, x, y), LoadLampImage("LUMO_OFF")) << x << "," << y;

  PressAt({2 * 36 + 5, 1 * 36 + 30});  // cross at (2, 1)
  PaintField(image);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      const bool lit = Lamps[y * 5 + x];
      ASSERT_EQ(CellOf(image, x, y), LoadLampImage(lit ? "LUMO_ON" : "LUMO_OFF")) << x << "," << y;
    }
  EXPECT_EQ(CellOf(image, 2, 1), LoadLampImage("LUMO_ON"));
  EXPECT_EQ(image.Canvas().copy(72, 36, 36, 36), LoadLampImage("LUMO_ON"));
}

TEST_F(PaintTest, SurplusBeyondTheCellsKeepsTheBrush) {
  FieldSize = {3, 3};
  NewField();
  image.SetImageSize(120, 110);
  image.Canvas().fill(Qt::red);
  PaintField(image);
  EXPECT_EQ(image.Canvas().pixel(119, 5), QColor(0x12, 0x34, 0x56).rgb());
  EXPECT_EQ(image.Canvas().pixel(5, 109), QColor(0x12, 0x34, 0x56).rgb());
  EXPECT_EQ(CellOf(image, 2, 2), LoadLampImage("LUMO_OFF"));
}

TEST_F(PaintTest, BlinkShowsSixFramesOfTheFirstMarkedCell) {
  // Marks at indices 3 and 7: the cell of index 3 blinks, a lit one here.
  Answer.Set(7, true);
  Answer.Set(3, true);
  Lamps.Set(3, true);
  PaintField(image);
  std::vector<QImage> frames;
  services.onSleep = [&](int) { frames.push_back(CellOf(image, 3, 0)); };
  TPoint P;
  ASSERT_TRUE(BlinkNextAnswer(image, P));
  EXPECT_EQ(P, (TPoint{3 * 36, 0}));
  ASSERT_EQ(frames.size(), 6u);
  EXPECT_EQ(services.sleeps, std::vector<int>(6, 250));
  EXPECT_EQ(services.pumps, 6);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(frames[i], LoadLampImage(i % 2 == 0 ? "LUMO_ON_ANS" : "LUMO_ON")) << i;
  EXPECT_EQ(CellOf(image, 3, 0), LoadLampImage("LUMO_ON"));
  EXPECT_TRUE(Answer[3] && Answer[7] && Answer.CountTrue() == 2);
  EXPECT_TRUE(Lamps[3] && Lamps.CountTrue() == 1);

}

TEST_F(PaintTest, BlinkOfADarkCellAlternatesTheDarkPair) {
  Answer.Set(6, true);  // (1, 1), dark
  PaintField(image);
  std::vector<QImage> frames;
  services.onSleep = [&](int) { frames.push_back(CellOf(image, 1, 1)); };
  TPoint P;
  ASSERT_TRUE(BlinkNextAnswer(image, P));
  EXPECT_EQ(P, (TPoint{36, 36}));
  ASSERT_EQ(frames.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(frames[i], LoadLampImage(i % 2 == 0 ? "LUMO_OFF_ANS" : "LUMO_OFF")) << i;
}

TEST_F(PaintTest, NoMarkBlinksNothingAndDoesNotWait) {
  PaintField(image);
  const QImage before = image.Canvas().copy();
  TPoint P{5, 5};
  EXPECT_FALSE(BlinkNextAnswer(image, P));
  EXPECT_EQ(P, (TPoint{-36, -36}));
  EXPECT_TRUE(services.sleeps.empty());
  EXPECT_EQ(image.Canvas(), before);
}

}  // namespace
