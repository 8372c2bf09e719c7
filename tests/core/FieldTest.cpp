/*
 * Checks the board rules: what a press toggles, what it reports, when a field counts as solved and
 * how bad cells and sizes are handled. The fixture keeps one field and one pattern; tests call
 * Start to set both, press cells, and compare the lamps and marks as text or counts. Expected
 * boards are written out by hand, so a failure shows the two pictures side by side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Checked.h"
#include "BoardText.h"
#include "Patterns.h"
#include "Field.h"

namespace {

// One field and the pattern its presses use.
class FieldTest : public ::testing::Test {
protected:
  // A failed ASSERT leaves only this helper, not the test that called it.
  void Start(int32_t x, int32_t y, int32_t number) {
    field = Field({x, y});
    pattern = FindPattern(number);
    ASSERT_NE(pattern, nullptr) << number;
  }
  void NewField() { field = Field(field.Size()); }
  TPress Press(const TPoint& cell) { return field.PressCell(cell, *pattern); }
  bool IsSolved() const { return field.IsSolved(); }
  std::string Board(const TCells& cells) const { return ::Board(cells, field.Size()); }

  // Must stay declared before Lamps and Answer, whose initialisers call into it; members are
  // initialised in declaration order.
  Field field;
  const TPattern* pattern = &Patterns.front();
  // The field's cells; they stay the field's across a new Start.
  const TCells& Lamps = field.Lamps();
  const TCells& Answer = field.Answer();
};

TEST_F(FieldTest, NewFieldClearsEverySizeAndIsSolved) {
  for (int32_t x = MinFieldSide; x <= MaxFieldSide; ++x) {
    for (int32_t y = MinFieldSide; y <= MaxFieldSide; ++y) {
      // Dirty a field of another size first so that kept elements must be cleared.
      Start(MaxFieldSide + MinFieldSide - x, y, 3);
      Press({1, 1});
      field = Field({x, y});
      ASSERT_EQ(Lamps.Length(), x * y);
      ASSERT_EQ(Answer.Length(), x * y);
      ASSERT_EQ(Lamps.CountTrue(), 0);
      ASSERT_EQ(Answer.CountTrue(), 0);
      ASSERT_TRUE(IsSolved());
    }
  }
}

// All lit counts as solved just like all dark. One odd lamp spoils it, whether in the middle (12)
// or in the very last cell (24), which a scan ending too early would miss.
TEST_F(FieldTest, SolvedWhenAllAlike) {
  for (int32_t i = 0; i < 25; ++i) field.SetLamp(i, true);
  EXPECT_TRUE(IsSolved());
  field.SetLamp(12, false);
  EXPECT_FALSE(IsSolved());
  NewField();
  field.SetLamp(24, true);
  EXPECT_FALSE(IsSolved());
}

struct CornerCase {
  int32_t pattern;
  const char* board;
};

// Neighbours beyond the corner are dropped. Pattern 5 therefore lights only (1, 1).
TEST_F(FieldTest, CornerPressOfEachPattern) {
  const CornerCase cases[] = {
      {1, "##.../#..../...../...../....."},
      {2, "#..../.#.../...../...../....."},
      {3, "##.../##.../...../...../....."},
      {4, ".#.../#..../...../...../....."},
      {5, "...../.#.../...../...../....."},
      {6, ".#.../##.../...../...../....."},
  };
  for (const auto& c : cases) {
    Start(5, 5, c.pattern);
    Press({0, 0});
    EXPECT_EQ(Board(Lamps), c.board) << "pattern " << c.pattern;
    // The mark goes to the pressed cell even for patterns 4 to 6, which leave that cell's own lamp
    // alone.
    EXPECT_EQ(Board(Answer), "#..../...../...../...../.....") << "pattern " << c.pattern;
  }
}

TEST_F(FieldTest, ToggleCountsAtCornerEdgeAndInside) {
  struct Row {
    int32_t pattern, corner, edge, inner;
  };
  // Pattern 3 toggles a full 3x3 block: 4 cells of it remain at a corner, 6 at an edge and all 9
  // inside.
  const Row table[] = {{1, 3, 4, 5}, {2, 2, 3, 5}, {3, 4, 6, 9}, {4, 2, 3, 4}, {5, 1, 2, 4}, {6, 3, 5, 8}};
  for (const Row& r : table) {
    for (TPoint size : {TPoint{5, 5}, TPoint{3, 7}, TPoint{20, 20}}) {
      // Each count starts from a fresh field, so earlier presses can't cancel lamps of this one.
      const auto count = [&](int32_t x, int32_t y) {
        Start(size.X, size.Y, r.pattern);
        Press({x, y});
        return Lamps.CountTrue();
      };
      // Last column and last row, not the side lengths.
      const int32_t X = size.X - 1, Y = size.Y - 1;
      for (TPoint c : {TPoint{0, 0}, TPoint{X, 0}, TPoint{0, Y}, TPoint{X, Y}})
        EXPECT_EQ(count(c.X, c.Y), r.corner) << "pattern " << r.pattern;
      for (TPoint c : {TPoint{1, 0}, TPoint{0, 1}, TPoint{X, 1}, TPoint{1, Y}})
        EXPECT_EQ(count(c.X, c.Y), r.edge) << "pattern " << r.pattern;
      EXPECT_EQ(count(1, 1), r.inner) << "pattern " << r.pattern;
    }
  }
}

TEST_F(FieldTest, PressesDoNotWrapAroundTheEdges) {
  Start(5, 5, 1);
  // Cell (4, 1) has index 9. Plain index arithmetic would take index 10, the start of the next
  // row, for its right neighbour.
  Press({4, 1});
  EXPECT_EQ(Board(Lamps), "....#/...##/....#/...../.....");
  Start(5, 5, 3);
  Press({2, 0});
  EXPECT_EQ(Board(Lamps), ".###./.###./...../...../.....");
  Start(5, 5, 2);
  // Index 10 here: the left diagonals would wrap to index 4 and index 14, the right-hand ends of
  // rows 0 and 2.
  Press({0, 2});
  EXPECT_EQ(Board(Lamps), "...../.#.../#..../.#.../.....");
}

TEST_F(FieldTest, SquareAtTheCentreOfThreeByThreeSolves) {
  Start(3, 3, 3);
  Press({1, 1});
  EXPECT_EQ(Board(Lamps), "###/###/###");
  EXPECT_TRUE(IsSolved());
  Start(3, 3, 6);
  Press({1, 1});
  EXPECT_EQ(Board(Lamps), "###/#.#/###");
  EXPECT_FALSE(IsSolved());
}

TEST_F(FieldTest, CellsOffTheFieldChangeNothing) {
  // Several of these would give a valid index if only y * width + x were checked: (-1, 2) becomes
  // 9 and (5, 0) becomes 5. The extreme values would overflow that sum.
  const TPoint outside[] = {{-1, 0}, {0, -1}, {-1, 2}, {5, 0}, {0, 4}, {6, 3}, {INT32_MAX, INT32_MAX}, {INT32_MIN, 0}};
  for (int32_t number = 1; number <= 6; ++number) {
    Start(5, 4, number);
    Press({2, 2});
    const std::string lamps = Board(Lamps), answer = Board(Answer);
    for (const TPoint& p : outside) {
      Press(p);
      ASSERT_EQ(Board(Lamps), lamps) << p.X << "," << p.Y;
      ASSERT_EQ(Board(Answer), answer) << p.X << "," << p.Y;
    }
  }
  for (const TPoint& p : outside) EXPECT_FALSE(Press(p).Hit()) << p.X << "," << p.Y;
}

// What a press reports is what it toggled: an announcer and a repaint rely on
// it. The pressed lamp comes first when it toggles; off-field neighbours are
// left out.
TEST_F(FieldTest, APressReportsItsCellAndTheLampsItToggled) {
  Start(5, 5, 1);
  TPress press = Press({0, 0});
  EXPECT_EQ(press.Cell, (TPoint{0, 0}));
  // Compared as a list, so the order counts: the pressed lamp 0, then 5 below it and 1 to its
  // right.
  EXPECT_EQ(std::vector<int32_t>(press.Toggled().begin(), press.Toggled().end()), (std::vector<int32_t>{0, 5, 1}));
  Start(5, 5, 6);
  press = Press({4, 4});
  EXPECT_EQ(press.Cell, (TPoint{4, 4}));
  // Compared as a set, so the order is left open. The pressed lamp 24 is absent because pattern 6
  // does not toggle it.
  std::set<int32_t> toggled(press.Toggled().begin(), press.Toggled().end());
  EXPECT_EQ(toggled, (std::set<int32_t>{18, 19, 23}));
  // Whatever the pattern, the lamps reported are exactly those that changed.
  for (const TPattern& p : Patterns) {
    Start(5, 5, p.Number);
    // Lights some lamps first, so that the second press overlaps them and has lamps to turn off as
    // well as on.
    Press({1, 2});
    const std::string before = Board(Lamps);
    press = Press({2, 1});
    std::set<int32_t> changed;
    const std::string after = Board(Lamps);
    // i + i / 5 steps over the '/' after each row of five: lamp 4 is character 4, lamp 5 is
    // character 6.
    for (int32_t i = 0; i < 25; ++i)
      if (before[static_cast<std::size_t>(i + i / 5)] != after[static_cast<std::size_t>(i + i / 5)]) changed.insert(i);
    EXPECT_EQ(std::set<int32_t>(press.Toggled().begin(), press.Toggled().end()), changed) << p.Key;
  }
}

// The table is what the files and the menu count on: numbers 1..6 in menu
// order, each once, and the short names the results list has always shown.
TEST(PatternTable, NumbersNamesAndLookUp) {
  const char* const shortNames[] = {"＋", "×", "□", "＋抜", "×抜", "□抜"};
  ASSERT_EQ(Patterns.size(), 6u);
  for (std::size_t i = 0; i < Patterns.size(); ++i) {
    EXPECT_EQ(Patterns[i].Number, static_cast<int32_t>(i + 1));
    EXPECT_STREQ(Patterns[i].ShortName, shortNames[i]);
    // Compares addresses: the lookup must return the table's own entry, not a copy.
    EXPECT_EQ(FindPattern(Patterns[i].Number), &Patterns[i]);
  }
  for (int32_t number : {0, 7, -1, 100}) {
    EXPECT_EQ(FindPattern(number), nullptr) << number;
    EXPECT_EQ(&PatternOrFirst(number), &Patterns.front()) << number;
  }
  EXPECT_EQ(MaxToggledLamps, 9);
}

// Toggling twice cancels and the order of presses does not matter. The marks are thus the cells
// pressed an odd number of times, and pressing each once more brings every lamp back to dark.
TEST_F(FieldTest, PressingTheMarkedCellsUndoesAnySeriesOfPresses) {
  // A fixed seed makes a failing series repeatable.
  std::mt19937 rng(42);
  for (int32_t number = 1; number <= 6; ++number) {
    for (TPoint size : {TPoint{3, 3}, TPoint{5, 5}, TPoint{7, 4}, TPoint{20, 20}}) {
      Start(size.X, size.Y, number);
      for (int n = 0; n < 60; ++n) {
        Press({static_cast<int32_t>(rng() % static_cast<uint32_t>(size.X)),
               static_cast<int32_t>(rng() % static_cast<uint32_t>(size.Y))});
      }
      // Collected before pressing, since each press changes Answer itself.
      std::vector<int32_t> marked;
      for (int32_t i = 0; i < Answer.Length(); ++i)
        if (Answer[i]) marked.push_back(i);
      std::shuffle(marked.begin(), marked.end(), rng);
      // Index back to cell: on a 7 wide field 16 is (2, 2).
      for (int32_t i : marked) Press({i % size.X, i / size.X});
      EXPECT_EQ(Lamps.CountTrue(), 0) << "pattern " << number;
      EXPECT_EQ(Answer.CountTrue(), 0) << "pattern " << number;
    }
  }
}

TEST_F(FieldTest, PressingTwiceRestoresTheField) {
  Start(6, 5, 6);
  // The two presses overlap at (2, 2), which ends dark again, so the board to be restored isn't
  // just the sum of two shapes.
  Press({3, 1});
  Press({1, 3});
  const std::string lamps = Board(Lamps), answer = Board(Answer);
  Press({5, 4});
  Press({5, 4});
  EXPECT_EQ(Board(Lamps), lamps);
  EXPECT_EQ(Board(Answer), answer);
}

// Relies on a default field having 25 cells. The last check asks for 70000 * 70000 = 4900000000
// cells, above the 32-bit limit of 2147483647.
TEST_F(FieldTest, GuardedIndexingAndArithmetic) {
  EXPECT_THROW((void)Lamps[25], ERangeError);
  EXPECT_THROW((void)Lamps[-1], ERangeError);
  // A separate object, because Lamps is a const view and can't be toggled.
  TCells cells;
  cells.SetLength(25);
  EXPECT_THROW(cells.Toggle(25), ERangeError);
  try {
    (void)Lamps[30];
    FAIL();
  } catch (const ERangeError& e) {
    // The message must name both the bad index and the length.
    EXPECT_NE(std::string(e.what()).find("30"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("25"), std::string::npos);
  }
  // A field too large for 32-bit cell counts overflows instead of wrapping.
  EXPECT_THROW(Field({70000, 70000}), EIntOverflow);
}

}  // namespace
