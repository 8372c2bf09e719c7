#include <gtest/gtest.h>

#include <climits>

#include "CellPixels.h"
#include "Field.h"
#include "Patterns.h"

namespace {

// Every pixel of a cell, edges included, presses that cell and only it, as
// pixels always did when the rules took them.
TEST(CellAtPixel, EveryPixelOfACellPressesThatCell) {
  const TPattern& hollowDiagonal = PatternOrFirst(5);
  for (int32_t cy = 0; cy < 3; ++cy)
    for (int32_t cx = 0; cx < 4; ++cx)
      for (int32_t j = 0; j < CellPixels; ++j)
        for (int32_t i = 0; i < CellPixels; ++i) {
          Field field({4, 3});
          field.PressCell(CellAtPixel(cx * CellPixels + i, cy * CellPixels + j), hollowDiagonal);
          ASSERT_EQ(field.Answer().CountTrue(), 1);
          ASSERT_TRUE(field.Answer()[cy * 4 + cx]) << cx << "," << cy << " +" << i << "," << j;
        }
}

// A pixel left of or above the field is off it, even the ones that truncating
// division would put in column or row 0; one past the field is off it too.
TEST(CellAtPixel, PixelsOffTheFieldPressNothing) {
  const TPoint outside[] = {{-1, 0},    {0, -1},        {-35, 10},           {-36, 10},
                            {5 * 36, 0}, {0, 4 * 36},    {5 * 36 + 40, 3 * 36}, {INT32_MAX, INT32_MAX},
                            {INT32_MIN, 0}};
  for (const TPattern& pattern : Patterns) {
    Field field({5, 4});
    field.PressCell({2, 2}, pattern);
    const Field before = field;
    for (const TPoint& p : outside) {
      const TPress press = field.PressCell(CellAtPixel(p.X, p.Y), pattern);
      EXPECT_FALSE(press.Hit()) << p.X << "," << p.Y;
      EXPECT_EQ(field.Lamps().CountTrue(), before.Lamps().CountTrue());
      EXPECT_EQ(field.Answer().CountTrue(), before.Answer().CountTrue());
    }
  }
  EXPECT_EQ(CellAtPixel(-1, -36), (TPoint{-1, -1}));
  EXPECT_EQ(CellAtPixel(-37, 0), (TPoint{-2, 0}));
}

// The keyboard and a reader press a cell at its centre, which lies in it.
TEST(CellCentrePixel, LiesInItsCell) {
  for (int32_t y = 0; y < MaxFieldSide; ++y)
    for (int32_t x = 0; x < MaxFieldSide; ++x) {
      const TPoint p = CellCentrePixel({x, y});
      EXPECT_EQ(p, (TPoint{x * 36 + 18, y * 36 + 18}));
      EXPECT_EQ(CellAtPixel(p.X, p.Y), (TPoint{x, y}));
    }
}

}  // namespace
