// The playing field: lamps, the record of presses that solves them, the six
// press patterns and the puzzle generator. Points are pixel points on the
// field image; each cell is CellPixels square.
#pragma once

#include <cstdint>
#include <vector>

#include "Checked.h"
#include "RuleGlobals.h"

// One byte per cell, index y*X + x from the top-left. Every access is
// bounds-checked and raises ERangeError outside 0..Length()-1.
class TField {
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

// true = lit.
extern TField Lamps;
// true = the cell was pressed an odd number of times since NewField.
extern TField Answer;

// X*Y dark lamps and no marks, for the current FieldSize.
void NewField();

// Applies the current PatternType at the cell of P. A point outside the
// field's X*36 by Y*36 pixels, or a PatternType outside 1..6, changes nothing.
void PressAt(const TPoint& P);

void PressCross(const TPoint& P);
void PressDiagonal(const TPoint& P);
void PressSquare(const TPoint& P);
void PressCrossHollow(const TPoint& P);
void PressDiagonalHollow(const TPoint& P);
void PressSquareHollow(const TPoint& P);

// Every lamp lit, or every lamp dark.
bool IsSolved();

// Scrambles a field fresh from NewField by random presses until it is not
// solved. Never presses a cell of the last column or row.
void MakePuzzle();
