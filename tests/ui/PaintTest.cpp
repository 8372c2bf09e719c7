/*
 * Checks, pixel by pixel, the lamp drawings and how they are put on the canvas. The first tests
 * look at the drawings alone: backgrounds, bulb bounds and the size used for each screen ratio.
 * The fixture's tests then pass a field and an image to PaintField or BlinkAnswerCell and compare
 * cells cut from the canvas with the same drawings. Those comparisons rest on the drawings being
 * right, so a broken drawing is best looked for in the earlier tests.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "GameFiles.h"
#include "Field.h"
#include "FieldImage.h"
#include "FieldPaint.h"
#include "ScriptedServices.h"
#include "Field.h"

namespace {

// x is the column and y the row, so cell (2, 1) is the 36 by 36 square at (72, 36). The copy
// counts stored pixels, so it fits only a canvas with 36 of them to a cell.
QImage CellOf(const TFieldImage& image, int x, int y) { return image.Canvas().copy(x * 36, y * 36, 36, 36); }

class PaintTest : public ::testing::Test {
protected:
  void SetUp() override {
    // This colour is none of the four lamp backgrounds, so brush left showing cannot pass for one.
    image.SetBrushColor(QColor(0x12, 0x34, 0x56));
    image.SetImageSize(5 * 36, 4 * 36);
  }
  // Declared before the image, which hands back a pointer to the field it shows, so the field is
  // destroyed after it.
  Field field{{5, 4}};
  TFieldImage image;
  // The painting calls are not given this object, yet their sleeps and pumps are recorded in it.
  ScriptedServices services;
};

TEST_F(PaintTest, LampImagesAreTheDescribedBitmaps) {
  const struct {
    const char* name;
    // QRgb holds alpha in the top byte, so an opaque colour must be written with the leading FF to
    // equal pixel().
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
          // A pixel may differ only where both images show background, which leaves the bulb
          // identical in each.
          ASSERT_TRUE(a.pixel(x, y) == bgA && b.pixel(x, y) == bgB) << x << "," << y;
        }
  }
  EXPECT_THROW(LoadLampImage("NO_SUCH_LAMP"), std::runtime_error);
}

// Columns and rows that are not background, as (left, top, right, bottom).
QRect BulbBounds(const QImage& img) {
  const QRgb bg = img.pixel(0, 0);
  // Starts null, and uniting with a null rectangle yields the other one, so the first bulb pixel
  // alone sets the bounds. An image of one colour returns the null rectangle.
  QRect r;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != bg) r |= QRect(x, y, 1, 1);
  return r;
}

TEST(LampImagesTest, LargerDrawingsAreTheSameLampDrawnAfresh) {
  for (const char* name : {"LUMO_OFF", "LUMO_ON", "LUMO_OFF_ANS", "LUMO_ON_ANS"}) {
    const QImage& one = LoadLampImage(name);
    for (int scale : {2, 3}) {
      SCOPED_TRACE(testing::Message() << name << " at " << scale << "x");
      const int n = 36 * scale;
      const QImage& img = LampImage(name, n);
      ASSERT_EQ(img.size(), QSize(n, n));
      EXPECT_EQ(img.devicePixelRatio(), scale);
      // Same background, and the bulb fills the same share of the cell: the
      // glass from column 12 to 23 and row 8, the base down to row 27.
      EXPECT_EQ(img.pixel(0, 0), one.pixel(0, 0));
      EXPECT_EQ(img.pixel(n - 1, n - 1), one.pixel(35, 35));
      EXPECT_EQ(BulbBounds(one), QRect(QPoint(12, 8), QPoint(23, 27)));
      // QRect's corners are inclusive, hence the minus one: at scale 2 columns 12 to 23 become 24
      // to 47, and rows 8 to 27 become 16 to 55.
      EXPECT_EQ(BulbBounds(img), QRect(QPoint(12 * scale, 8 * scale), QPoint(24 * scale - 1, 28 * scale - 1)));
      // Drawn at this size, not blown up: the round glass has finer steps.
      EXPECT_NE(img, one.scaled(n, n, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
  }
  // At every size the highlighted lamp differs from its normal one in the
  // background alone.
  for (int n : {36, 72, 108}) {
    for (auto [normal, highlighted] : {std::pair{"LUMO_OFF", "LUMO_OFF_ANS"}, std::pair{"LUMO_ON", "LUMO_ON_ANS"}}) {
      const QImage& a = LampImage(normal, n);
      const QImage& b = LampImage(highlighted, n);
      const QRgb bgA = a.pixel(0, 0), bgB = b.pixel(0, 0);
      // Without this, two identical images would pass the loop below.
      ASSERT_NE(bgA, bgB);
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
          if (a.pixel(x, y) != b.pixel(x, y)) {
            ASSERT_TRUE(a.pixel(x, y) == bgA && b.pixel(x, y) == bgB) << n << ": " << x << "," << y;
          }
    }
  }
}

TEST(LampImagesTest, EachScreenRatioGetsItsDrawing) {
  const struct {
    qreal ratio;
    int cell;    // device pixels per cell
    int source;  // the drawing it is made from
  } cases[] = {
      {1.0, 36, 1}, {1.25, 45, 2}, {1.5, 54, 2}, {1.75, 63, 2}, {2.0, 72, 2},
      {2.5, 90, 3}, {3.0, 108, 3}, {4.0, 144, 3}, {0.5, 18, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_EQ(CellDevicePixels(c.ratio), c.cell);
    // A cell between two drawings takes the larger, as 45 takes the 72-pixel one. 144 is beyond
    // the largest, 108, and still uses it.
    EXPECT_EQ(LampSourceScale(c.cell), c.source);
    const QImage& img = LampImage("LUMO_ON", c.cell);
    EXPECT_EQ(img.size(), QSize(c.cell, c.cell));
    EXPECT_EQ(img.format(), QImage::Format_RGB32);
    // It covers exactly one 36-pixel cell of a canvas at that ratio.
    EXPECT_DOUBLE_EQ(img.devicePixelRatio() * 36, c.cell);
    EXPECT_EQ(img.pixel(0, 0), 0xFFFFF0D4);
  }
  // A ratio no cell can follow exactly still lands cells on whole pixels.
  EXPECT_EQ(CellDevicePixels(1.0416), 37);
  EXPECT_THROW(LampImage("NO_SUCH_LAMP", 72), std::runtime_error);
}

TEST_F(PaintTest, PaintFieldDrawsEveryCellFromTheLamps) {
  PaintField(image, field);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) ASSERT_EQ(CellOf(image, x, y), LoadLampImage("LUMO_OFF")) << x << "," << y;

  field.PressCell({2, 1}, PatternOrFirst(1));  // cross at (2, 1)
  PaintField(image, field);
  EXPECT_EQ(image.ShownField(), &field);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      // Lamps are stored row by row, so (2, 1) is index 7. The expectation comes from the field
      // itself, so this checks the painting and not the pattern's shape.
      const bool lit = field.Lamps()[y * 5 + x];
      ASSERT_EQ(CellOf(image, x, y), LoadLampImage(lit ? "LUMO_ON" : "LUMO_OFF")) << x << "," << y;
    }
  EXPECT_EQ(CellOf(image, 2, 1), LoadLampImage("LUMO_ON"));
  EXPECT_EQ(image.Canvas().copy(72, 36, 36, 36), LoadLampImage("LUMO_ON"));
}

TEST_F(PaintTest, SurplusBeyondTheCellsKeepsTheBrush) {
  field = Field({3, 3});
  image.SetImageSize(120, 110);
  // Red makes sure the brush colour found below was laid down by PaintField and not left from
  // earlier.
  image.Canvas().fill(Qt::red);
  PaintField(image, field);
  // Nine cells cover 108 by 108, leaving 12 columns at the right and 2 rows at the bottom; this
  // point and the next lie in those strips.
  EXPECT_EQ(image.Canvas().pixel(119, 5), QColor(0x12, 0x34, 0x56).rgb());
  EXPECT_EQ(image.Canvas().pixel(5, 109), QColor(0x12, 0x34, 0x56).rgb());
  EXPECT_EQ(CellOf(image, 2, 2), LoadLampImage("LUMO_OFF"));
}

TEST_F(PaintTest, BlinkShowsSixFramesOfTheCell) {
  // The cell of index 3, a lit one here.
  field.SetLamp(3, true);
  PaintField(image, field);
  std::vector<QImage> frames;
  // Each sleep marks a finished frame, so the cell is copied at that moment.
  services.onSleep = [&](int) { frames.push_back(CellOf(image, 3, 0)); };
  BlinkAnswerCell(image, field, {3, 0});
  ASSERT_EQ(frames.size(), 6u);
  EXPECT_EQ(services.sleeps, std::vector<int>(6, 250));
  EXPECT_EQ(services.pumps, 6);
  // Even frames are highlighted and odd ones normal, so the sixth leaves the cell as it was.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(frames[i], LoadLampImage(i % 2 == 0 ? "LUMO_ON_ANS" : "LUMO_ON")) << i;
  EXPECT_EQ(CellOf(image, 3, 0), LoadLampImage("LUMO_ON"));
  // Blinking touches the canvas only; the lamp set above is still the single lit one.
  EXPECT_TRUE(field.Lamps()[3] && field.Lamps().CountTrue() == 1);

}

TEST_F(PaintTest, BlinkOfADarkCellAlternatesTheDarkPair) {
  PaintField(image, field);
  std::vector<QImage> frames;
  services.onSleep = [&](int) { frames.push_back(CellOf(image, 1, 1)); };
  BlinkAnswerCell(image, field, {1, 1});  // dark
  ASSERT_EQ(frames.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(frames[i], LoadLampImage(i % 2 == 0 ? "LUMO_OFF_ANS" : "LUMO_OFF")) << i;
}

}  // namespace
