#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "FieldCursor.h"

// Cells read as (x, y) in failure messages; static keeps it to this file.
static void PrintTo(const TPoint& p, std::ostream* os) { *os << '(' << p.X << ", " << p.Y << ')'; }

namespace {

using TMove = TFieldCursor::TMove;

// Keys as letters: h j k l for left, down, up, right (as in vi), ^ and $ for
// the row's start and end.
TMove MoveOf(char c) {
  switch (c) {
    case 'h': return TMove::Left;
    case 'j': return TMove::Down;
    case 'k': return TMove::Up;
    case 'l': return TMove::Right;
    case '^': return TMove::RowStart;
    case '$': return TMove::RowEnd;
  }
  throw std::invalid_argument(std::string("no move for ") + c);
}

TEST(FieldCursorTest, StartsHiddenAtTheTopLeft) {
  TFieldCursor c;
  c.SetFieldSize({5, 4});
  EXPECT_FALSE(c.Visible());
  EXPECT_EQ(c.Cell(), (TPoint{0, 0}));
}

TEST(FieldCursorTest, MovesStopAtTheEdgesAndHomeEndGoToTheRowEnds) {
  const struct {
    TPoint cells;
    const char* keys;
    TPoint cell;
  } cases[] = {
      // The first arrow only shows the cursor where it is.
      {{5, 5}, "l", {0, 0}},
      {{5, 5}, "j", {0, 0}},
      {{5, 5}, "ll", {1, 0}},
      {{5, 5}, "lllllllll", {4, 0}},  // stops at the right edge
      {{5, 5}, "jjjjjjjjj", {0, 4}},  // and at the bottom
      {{5, 5}, "hkhk", {0, 0}},        // and at the top and left
      {{5, 5}, "llljjjhk", {1, 2}},
      {{3, 20}, "jjjjjjjjjjjjjjjjjjjjjjjj", {0, 19}},
      {{20, 3}, "$", {19, 0}},  // Home and End move even when the cursor was hidden
      {{20, 3}, "jj$^", {0, 1}},
      {{20, 3}, "lll$h", {18, 0}},
      {{3, 3}, "$l", {2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TFieldCursor cursor;
    cursor.SetFieldSize(c.cells);
    for (const char* k = c.keys; *k; ++k) cursor.Move(MoveOf(*k));
    EXPECT_TRUE(cursor.Visible());
    EXPECT_EQ(cursor.Cell(), c.cell);
  }
}

TEST(FieldCursorTest, MoveReportsWhetherAnythingChangedForTheRepaint) {
  TFieldCursor c;
  c.SetFieldSize({3, 3});
  EXPECT_TRUE(c.Move(TMove::Left));  // shown
  EXPECT_FALSE(c.Move(TMove::Left));  // against the edge
  EXPECT_FALSE(c.Move(TMove::RowStart));
  EXPECT_TRUE(c.Move(TMove::Right));
  c.Hide();
  EXPECT_FALSE(c.Visible());
  EXPECT_TRUE(c.Move(TMove::Down));  // shown again, still at (1, 0)
  EXPECT_EQ(c.Cell(), (TPoint{1, 0}));
  EXPECT_FALSE(c.Show());
  c.Hide();
  EXPECT_TRUE(c.Show());
  EXPECT_EQ(c.Cell(), (TPoint{1, 0}));
}

TEST(FieldCursorTest, ASmallerFieldPullsTheCursorInside) {
  TFieldCursor c;
  c.SetFieldSize({20, 20});
  for (int i = 0; i < 20; ++i) {
    c.Move(TMove::Right);
    c.Move(TMove::Down);
  }
  ASSERT_EQ(c.Cell(), (TPoint{19, 19}));
  c.SetFieldSize({3, 7});
  EXPECT_EQ(c.Cell(), (TPoint{2, 6}));
  EXPECT_TRUE(c.Visible());
  c.SetFieldSize({20, 20});
  EXPECT_EQ(c.Cell(), (TPoint{2, 6}));
  EXPECT_THROW(c.SetFieldSize({0, 5}), std::invalid_argument);
  EXPECT_THROW(c.SetFieldSize({5, -1}), std::invalid_argument);
  EXPECT_EQ(c.FieldSizeInCells(), (TPoint{20, 20}));
}

}  // namespace
