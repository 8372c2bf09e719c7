// The best time of each pattern and field size in a results history: the
// results list shows it in bold, and any other front end or caller asks here
// rather than grouping the rows again.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "Results.h"

class TBestTimes {
public:
  TBestTimes() = default;
  // The best times of every row of `store`.
  explicit TBestTimes(const Results& store);

  // Counts one more row.
  void Add(const ResultRow& row);
  // The shortest time of the rows with this pattern and field size, as the
  // player sees them: a pattern number the table does not have counts as the
  // first pattern, as its name shows, and the sizes as unsigned numbers, as
  // the list writes them. None when no row has them.
  std::optional<int32_t> Best(int32_t pattern, TPoint size) const;
  // Whether `row` has the best time of its group (every row of a tie has).
  bool IsBest(const ResultRow& row) const;

private:
  struct TKey {
    int32_t pattern;
    uint32_t x, y;
    friend bool operator==(const TKey&, const TKey&) = default;
  };
  struct THash {
    std::size_t operator()(const TKey& k) const noexcept;
  };
  static TKey KeyOf(int32_t pattern, TPoint size);

  std::unordered_map<TKey, int32_t, THash> best_;
  // Histories grow game by game in runs of one pattern and size, so the
  // group last added to is usually the next one too.
  std::optional<TKey> lastKey_;
  int32_t* lastBest_ = nullptr;
};
