/*
 * Checks the random register bit by bit and then the puzzles made from it. The expected values
 * come from three sides: small cases worked by hand, a second model of the generator in Replay,
 * and pinned boards with the state they leave behind. Puzzles depend on the number and order of
 * draws, so a change to either shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "Checked.h"
#include "RandomSource.h"
#include "BoardText.h"
#include "Patterns.h"
#include "Field.h"

namespace {

// From state 1 the 32 steps produce ones at bits 0, 14 and 28, that is 268451841, and the
// remainder by 25 is 16. That number is also the state for the next draw.
TEST(RandomSource, WorkedExampleFromStateOne) {
  TRandomSource random(0);
  random = TRandomSource(1);
  EXPECT_EQ(random.Next(25), 16);
  EXPECT_EQ(random.Next(25), 22);
  EXPECT_EQ(random.Next(25), 16);
}

// With every bit zero the feedback is zero too, so the register can't leave this state.
TEST(RandomSource, ZeroStateIsStuckAtZero) {
  TRandomSource random(0);
  random = TRandomSource(0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(random.Next(1000), 0);
  EXPECT_EQ(random.State(), 0u);
}

TEST(RandomSource, StateBecomesTheAssembledBits) {
  TRandomSource random(0);
  for (uint32_t seed : {1u, 0xDEADBEEFu, 0x80000000u, 0x12345678u, 0xFFFFFFFFu}) {
    random = TRandomSource(seed);
    const int32_t value = random.Next(INT32_MAX);
    const uint32_t state = random.State();
    // The top bit is dropped before the remainder is taken, so the result is never negative.
    EXPECT_EQ(value, static_cast<int32_t>(state & 0x7FFFFFFFu) % INT32_MAX) << seed;
    // n does not change how far the register moves.
    random = TRandomSource(seed);
    // A range of 1 can only give 0, yet it still advances the register in full.
    EXPECT_EQ(random.Next(1), 0);
    EXPECT_EQ(random.State(), state) << seed;
  }
}

TEST(RandomSource, FeedbackIsBitZeroXorBitEighteen) {
  TRandomSource random(0);
  // Only bit 18 set: the first step feeds 1, the rest follow from the shifted state.
  random = TRandomSource(1u << 18);
  (void)random.Next(2);
  // Steps the register by hand: the feedback bit enters at the top and is also collected from bit
  // 0 upwards. After 32 steps the old bits are all shifted out, so `s` and `bits` agree.
  uint32_t s = 1u << 18, bits = 0;
  for (unsigned i = 0; i < 32; ++i) {
    const uint32_t b = (s & 1u) ^ ((s >> 18) & 1u);
    s = (s >> 1) | (b << 31);
    bits |= b << i;
  }
  EXPECT_EQ(random.State(), bits);
  EXPECT_EQ(bits & 1u, 1u);
}

TEST(RandomSource, ZeroRangeIsADivisionByZero) {
  TRandomSource random(1);
  EXPECT_THROW(random.Next(0), EDivByZero);
}

// The cells the generator's draws press, attempt by attempt, replayed from a
// saved state with an independent model of the toggle sets: vertical first,
// then horizontal, k + 9 presses, again while the field ends solved.
struct Expected {
  // True where a cell was pressed an odd number of times.
  std::vector<bool> marks;
  int attempts = 0;
};

// Each shape is a 3x3 picture read row by row around the pressed cell, with parts off the field
// left out. Pattern 1 at (0, 0) on a 5 wide field gives 0, 1 and 5. `pattern` must be 1 to 6, as
// it indexes the table unchecked.
std::vector<int32_t> ToggleSet(int32_t pattern, int32_t cx, int32_t cy, int32_t X, int32_t Y) {
  static const char* shapes[] = {".#.###.#.", "#.#.#.#.#", "#########", ".#.#.#.#.", "#.#...#.#", "####.####"};
  std::vector<int32_t> cells;
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx)
      if (shapes[pattern - 1][(dy + 1) * 3 + dx + 1] == '#' && cx + dx >= 0 && cx + dx < X && cy + dy >= 0 &&
          cy + dy < Y)
        cells.push_back((cy + dy) * X + cx + dx);
  return cells;
}

Expected Replay(uint32_t seed, int32_t X, int32_t Y, int32_t pattern) {
  TRandomSource random(seed);
  Expected e;
  e.marks.assign(static_cast<std::size_t>(X * Y), false);
  std::vector<bool> lamps(e.marks.size(), false);
  for (;;) {
    ++e.attempts;
    // k is 0 to X * Y - 1, so a 5x5 field gets 9 to 33 presses per attempt.
    const int32_t k = random.Next(X * Y);
    for (int32_t i = 0; i < k + 9; ++i) {
      // The row must be drawn before the column, or the same seed gives other cells. For Y = 5 the
      // draw is 0 to 143, and dividing by 36 gives rows 0 to 3, so the last row never comes up.
      const int32_t py = random.Next((Y - 1) * 36);
      const int32_t px = random.Next((X - 1) * 36);
      const int32_t cx = px / 36, cy = py / 36;
      e.marks[static_cast<std::size_t>(cy * X + cx)] = !e.marks[static_cast<std::size_t>(cy * X + cx)];
      for (int32_t c : ToggleSet(pattern, cx, cy, X, Y)) lamps[static_cast<std::size_t>(c)] = !lamps[static_cast<std::size_t>(c)];
    }
    // Neither lamps nor marks are reset for another attempt; its presses add to those already
    // made.
    const auto lit = std::count(lamps.begin(), lamps.end(), true);
    if (lit != 0 && lit != X * Y) return e;
  }
}

class MakePuzzleTest : public ::testing::Test {
protected:
  // Starts from an empty field and a new source, so the result depends on the arguments alone.
  void Generate(uint32_t seed, int32_t X, int32_t Y, int32_t pattern) {
    field = Field({X, Y});
    TRandomSource random(seed);
    MakePuzzle(field, PatternOrFirst(pattern), random);
  }
  bool IsSolved() const { return field.IsSolved(); }

  Field field;
  const TCells& Lamps = field.Lamps();
  const TCells& Answer = field.Answer();
};

// Each draw is 0, so k is 0 and (0, 0) is pressed nine times. Nine is odd: one mark stays, with
// the three lamps a corner leaves of pattern 1.
TEST_F(MakePuzzleTest, ZeroStatePressesTheFirstCellNineTimes) {
  Generate(0, 5, 5, 1);
  EXPECT_EQ(Answer.CountTrue(), 1);
  EXPECT_TRUE(Answer[0]);
  EXPECT_EQ(Lamps.CountTrue(), 3);
  EXPECT_TRUE(Lamps[0] && Lamps[1] && Lamps[5]);
}

TEST_F(MakePuzzleTest, NeverSolvedAndNeverPressesTheLastColumnOrRow) {
  for (int32_t pattern = 1; pattern <= 6; ++pattern) {
    for (TPoint size : {TPoint{3, 3}, TPoint{5, 5}, TPoint{3, 20}, TPoint{20, 20}}) {
      for (uint32_t seed = 1; seed <= 40; ++seed) {
        // The unsigned product wraps, which turns the small consecutive seeds into widely spread
        // states.
        Generate(seed * 2654435761u, size.X, size.Y, pattern);
        ASSERT_FALSE(IsSolved());
        for (int32_t y = 0; y < size.Y; ++y) ASSERT_FALSE(Answer[y * size.X + size.X - 1]);
        for (int32_t x = 0; x < size.X; ++x) ASSERT_FALSE(Answer[(size.Y - 1) * size.X + x]);
      }
    }
  }
}

TEST_F(MakePuzzleTest, FollowsTheDrawOrderAndRetriesOnASolvedField) {
  // On 3x3 the square and the hollow diagonal cross can end an attempt solved;
  // find seeds where that happens and check the generator carried on.
  for (int32_t pattern : {3, 5}) {
    int retried = 0;
    // Stops once three retries were seen. Running out of seeds first fails the count below, so the
    // retry path can't go untested unnoticed.
    for (uint32_t seed = 1; seed <= 3000 && retried < 3; ++seed) {
      const Expected e = Replay(seed, 3, 3, pattern);
      Generate(seed, 3, 3, pattern);
      for (int32_t i = 0; i < 9; ++i) ASSERT_EQ(Answer[i], e.marks[static_cast<std::size_t>(i)]) << seed;
      ASSERT_FALSE(IsSolved());
      if (e.attempts > 1) ++retried;
    }
    EXPECT_EQ(retried, 3) << "pattern " << pattern;
  }
  // A field that is not square would show up swapped rows and columns.
  for (uint32_t seed : {7u, 99u, 123456u}) {
    const Expected e = Replay(seed, 6, 4, 1);
    Generate(seed, 6, 4, 1);
    for (int32_t i = 0; i < 24; ++i) ASSERT_EQ(Answer[i], e.marks[static_cast<std::size_t>(i)]) << seed;
  }
}

// Puzzles taken from the generator before the rules spoke cells: a seed must
// keep making the same puzzle, and leave the source in the same state (the
// same number of draws), whatever the generator's code looks like inside.
TEST_F(MakePuzzleTest, PinnedPuzzlesForKnownSeeds) {
  struct Case {
    uint32_t seed;
    TPoint size;
    int32_t pattern;
    const char* lamps;
    const char* marks;
    // Catches an extra or missing draw even when the board comes out the same.
    uint32_t stateAfter;
  };
  const Case cases[] = {
      {20261217u, {7, 5}, 6, "#..####/##..##./######./.#...##/.#.#...", "..#..../#....#./#..#.#./###..../.......",
       2916410071u},
      {42u, {4, 9}, 3, ".#.#/.#.#/.###/.#.#/##../.###/###./.###/..#.", "#.../.##./..../.#../#.#./.##./###./##../....",
       539132032u},
      {3141592653u, {20, 20}, 1,
       ".###.##.#######.#.../#..#..#..###.####..#/.#.#.#.#.....#...###/...#....###..#.#..##/"
       ".#.....#...#.#####.#/.#..####.#...#..#.#./##.#.#.##.#..####.../#.##...#.##.#..###../"
       "..#...#..##.#.##.##./.#.#...#.###.##.##../.###..##.#.#.#....../.....#....######..#./"
       "#...#.######.#.#.###/.####.##...##....##./..#.###.#...#.##.##./..#......###...#.#../"
       ".#....##...####..###/##.###..#####....#../..##.###..#####...##/..#..#.....#....#.#.",
       "#.....#....#.#.###../#.##...###..#.#...#./#..##.#.##.##..#..#./.....##.##..#..##.#./"
       "#.....#.......#...#./#.......##.##..#..../....##...#.....#..../.#...####..###.#..../"
       ".#.#.##..#.....#.#../#.##.#.....#.#.#..../#......#......#...../.....#..##...##...../"
       "#...#.#....#.#....#./.#.#.#.......#.#..../..#..###.......###../............##..##../"
       ".....###.##...###.#./.#..#..#.....####.../..#..#.....#....#.#./....................",
       2710234276u},
  };
  for (const Case& c : cases) {
    field = Field(c.size);
    TRandomSource random(c.seed);
    MakePuzzle(field, PatternOrFirst(c.pattern), random);
    EXPECT_EQ(LampsText(field), c.lamps) << c.seed;
    EXPECT_EQ(MarksText(field), c.marks) << c.seed;
    EXPECT_EQ(random.State(), c.stateAfter) << c.seed;
  }
}

}  // namespace
