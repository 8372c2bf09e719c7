#include <gtest/gtest.h>

#include "WindowPlacement.h"

namespace {

TEST(CenterMainForm, CentresWithoutClamping) {
  const struct {
    QSize work, form;
    QPoint expected;
  } cases[] = {
      {{1024, 738}, {250, 300}, {387, 219}},
      {{1024, 738}, {249, 300}, {387, 219}},   // 775 / 2 truncates
      {{1024, 738}, {250, 801}, {387, -31}},   // taller than the work area
      {{1024, 738}, {1363, 300}, {-169, 219}}, // -339 / 2 truncates toward zero
  };
  for (const auto& c : cases) EXPECT_EQ(CenterMainFormPos(c.work, c.form), c.expected) << c.form.width();
}

TEST(CenterOnMainForm, CentresOverTheMainWindowInsideTheWorkArea) {
  const QSize work(1024, 738);
  const struct {
    QPoint mainPos;
    QSize main, form;
    QPoint expected;
  } cases[] = {
      {{387, 219}, {250, 300}, {197, 150}, {413, 294}},
      {{-50, -40}, {100, 100}, {197, 150}, {0, 0}},         // left of and above the screen
      {{950, 700}, {250, 300}, {197, 150}, {827, 588}},     // past the right and bottom edges
      {{0, 0}, {100, 100}, {1100, 800}, {0, 0}},            // larger, centred negative: to 0
      {{600, 500}, {1000, 1000}, {1100, 800}, {-76, -62}},  // larger, centred positive: right edge on the work area
  };
  for (const auto& c : cases)
    EXPECT_EQ(CenterOnMainFormPos(work, c.mainPos, c.main, c.form), c.expected) << c.mainPos.x() << "," << c.mainPos.y();
}

}  // namespace

// The cell size that lets a field and its window's chrome fit the work area.
// Worked by hand: 20 by 20 at scale 2 on a 1280 by 1024 screen is a work
// area of 640 by 512 logical pixels.
TEST(FittedCellPixels, FullSizeWhereItFitsTheLargestThatFitsElsewhere) {
  const struct {
    int columns, rows;
    QSize work, chrome;
    int expected;
  } cases[] = {
      {5, 5, {1280, 1024}, {0, 60}, 36},       // fits: the designed 36
      {20, 20, {1280, 1024}, {0, 60}, 36},     // 720 by 780: fits at scale 1
      {20, 20, {640, 512}, {0, 60}, 22},       // 452 / 20 rows; the width allows 32
      {20, 3, {640, 512}, {10, 60}, 31},       // now the width decides: 630 / 20
      {20, 20, {720, 780}, {0, 60}, 36},       // exactly fits
      {20, 20, {719, 780}, {0, 60}, 35},       // one pixel short
      {20, 20, {100, 100}, {0, 60}, MinShownCell},  // no size fits: the smallest
  };
  for (const auto& c : cases)
    EXPECT_EQ(FittedCellPixels(c.columns, c.rows, c.work, c.chrome), c.expected)
        << c.columns << "x" << c.rows << " in " << c.work.width() << "x" << c.work.height();
}
