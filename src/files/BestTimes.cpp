/*
 * Keeps the lowest time of each pattern and size in a hash map that Add fills row by row. Adding
 * and looking up both go through KeyOf, so unknown pattern numbers fall into the first pattern's
 * group either way.
 */
#include "BestTimes.h"

#include <algorithm>

#include "Patterns.h"

std::size_t TBestTimes::THash::operator()(const TKey& k) const noexcept {
  uint64_t h = static_cast<uint32_t>(k.pattern);
  h = h * 0x9E3779B97F4A7C15ull + k.x;
  // Multiplying between the additions makes the order count, so x and y are not interchangeable.
  h = h * 0x9E3779B97F4A7C15ull + k.y;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

TBestTimes::TKey TBestTimes::KeyOf(int32_t pattern, TPoint size) {
  return {PatternOrFirst(pattern).Number, static_cast<uint32_t>(size.X), static_cast<uint32_t>(size.Y)};
}

TBestTimes::TBestTimes(const Results& store) {
  for (int32_t i = 0; i < store.Count(); ++i) Add(store.RowAt(i));
}

void TBestTimes::Add(const ResultRow& row) {
  const TKey key = KeyOf(row.Pattern, row.Size);
  if (!lastKey_ || !(*lastKey_ == key)) {
    // Pointers to a node of an unordered_map stay valid as it grows.
    lastBest_ = &best_.try_emplace(key, row.Seconds).first->second;
    lastKey_ = key;
  }
  *lastBest_ = std::min(*lastBest_, row.Seconds);
}

std::optional<int32_t> TBestTimes::Best(int32_t pattern, TPoint size) const {
  const auto it = best_.find(KeyOf(pattern, size));
  if (it == best_.end()) return std::nullopt;
  return it->second;
}

// An empty optional equals no number, so a row whose group was never added is not best.
bool TBestTimes::IsBest(const ResultRow& row) const { return Best(row.Pattern, row.Size) == row.Seconds; }
