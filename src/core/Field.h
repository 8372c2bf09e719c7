// The playing field: its lamps, the record of presses that solves them, a
// press of a pattern and the puzzle generator. It speaks in cells only; a
// front end turns its own input (pixels, taps, keys) into cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Checked.h"
#include "Patterns.h"
#include "Point.h"

constexpr int32_t MinFieldSide = 3;
constexpr int32_t MaxFieldSide = 20;

class TRandomSource;

// One byte per cell, index y*X + x from the top-left. Every access is
// bounds-checked and raises ERangeError outside 0..Length()-1.
class TCells {
public:
  int32_t Length() const { return static_cast<int32_t>(cells_.size()); }
  void SetLength(int32_t length);
  bool operator[](int32_t index) const {
    CheckIndex(index, Length());
    return cells_[static_cast<std::size_t>(index)] != 0;
  }
  void Set(int32_t index, bool value) {
    CheckIndex(index, Length());
    cells_[static_cast<std::size_t>(index)] = value ? 1 : 0;
  }
  void Toggle(int32_t index) {
    CheckIndex(index, Length());
    cells_[static_cast<std::size_t>(index)] ^= 1;
  }
  int32_t CountTrue() const;

private:
  std::vector<uint8_t> cells_;
};

// What one press changed.
struct TPress {
  // The pressed cell; (-1, -1) when the cell lay off the field.
  TPoint Cell{-1, -1};
  // The lamps it toggled, by index: the pressed one first when the pattern
  // toggles it, then its neighbours on the field in the pattern's order.
  std::array<int32_t, MaxToggledLamps> ToggledLamps{};
  int32_t ToggledCount = 0;

  bool Hit() const { return Cell.X >= 0; }
  std::span<const int32_t> Toggled() const {
    return {ToggledLamps.data(), static_cast<std::size_t>(ToggledCount)};
  }
};

class Field {
public:
  // X*Y dark lamps and no marks; `size` within MinFieldSide..MaxFieldSide.
  explicit Field(TPoint size = {5, 5});

  TPoint Size() const { return size_; }
  // true = lit.
  const TCells& Lamps() const { return lamps_; }
  // true = the cell was pressed an odd number of times since the field was made.
  const TCells& Answer() const { return answer_; }

  // Applies `pattern` at `cell`. A cell off the field (either coordinate
  // negative or beyond Size()) changes nothing and answers a press that missed.
  TPress PressCell(const TPoint& cell, const TPattern& pattern);

  // Every lamp lit, or every lamp dark.
  bool IsSolved() const;

  // The first cell marked in Answer, in index order; none when no cell is.
  std::optional<TPoint> FirstMarked() const;

  // For tests that set up a field lamp by lamp.
  void SetLamp(int32_t index, bool lit) { lamps_.Set(index, lit); }

private:
  TPoint size_;
  TCells lamps_, answer_;
};

// Scrambles a field fresh from its constructor by random presses of `pattern`
// until it is not solved. Never presses a cell of the last column or row.
void MakePuzzle(Field& field, const TPattern& pattern, TRandomSource& random);
