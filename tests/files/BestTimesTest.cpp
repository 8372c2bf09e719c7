#include <gtest/gtest.h>

#include "BestTimes.h"
#include "Results.h"

namespace {

struct TCase {
  int32_t pattern;
  TPoint size;
  int32_t seconds;
  bool best;  // worked out by hand over the whole history
};

// Groups interleave and come back, a tie keeps both rows best, and a
// pattern number the table lacks joins the first pattern, as its name does.
const TCase History[] = {
    {1, {5, 5}, 100, false}, {1, {5, 5}, 80, true},  {2, {5, 5}, 90, true},  {1, {5, 6}, 120, true},
    {1, {6, 5}, 130, true},  {1, {5, 5}, 80, true},  {2, {5, 5}, 95, false}, {9, {5, 5}, 85, false},
    {0, {3, 3}, 40, false},  {1, {3, 3}, 30, true},  {6, {20, 20}, 3600, true},
};

TEST(BestTimesTest, EachPatternAndSizeHasItsShortestTimeAndEveryRowOfATieIsBest) {
  Results store;
  for (const TCase& c : History) store.Add(Results::MakeRow(c.seconds, 10, c.pattern, c.size, "2026/12/15"));
  const TBestTimes best(store);
  for (std::size_t i = 0; i < std::size(History); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(best.IsBest(store.RowAt(static_cast<int32_t>(i))), History[i].best);
  }
  EXPECT_EQ(best.Best(1, {5, 5}), 80);
  EXPECT_EQ(best.Best(2, {5, 5}), 90);
  EXPECT_EQ(best.Best(1, {5, 6}), 120);
  EXPECT_EQ(best.Best(1, {6, 5}), 130);
  // The unknown 0 and 9 count with the cross.
  EXPECT_EQ(best.Best(1, {3, 3}), 30);
  EXPECT_EQ(best.Best(0, {3, 3}), 30);
  EXPECT_EQ(best.Best(6, {20, 20}), 3600);
}

TEST(BestTimesTest, AGroupWithoutRowsHasNoBestAndNoRowIsBestInAnEmptyHistory) {
  TBestTimes best;
  const ResultRow row = Results::MakeRow(10, 1, 3, {4, 4}, "2026/12/15");
  EXPECT_EQ(best.Best(3, {4, 4}), std::nullopt);
  EXPECT_FALSE(best.IsBest(row));
  best.Add(row);
  EXPECT_TRUE(best.IsBest(row));
  EXPECT_EQ(best.Best(3, {4, 5}), std::nullopt);
  EXPECT_EQ(best.Best(2, {4, 4}), std::nullopt);
  // A faster row added later takes the best from the first.
  best.Add(Results::MakeRow(9, 1, 3, {4, 4}, "2026/12/16"));
  EXPECT_FALSE(best.IsBest(row));
  EXPECT_EQ(best.Best(3, {4, 4}), 9);
}

}  // namespace
