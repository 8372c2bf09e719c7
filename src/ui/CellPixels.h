// The field on the screen: each cell is CellPixels logical pixels square at
// full size, and the window turns a pixel on the field into the cell the
// rules press.
#pragma once

#include <cstdint>

#include "Point.h"

constexpr int32_t CellPixels = 36;

// The cell under the logical pixel (x, y) of a field at full size. Division
// rounds down, so a negative pixel lies in a negative cell, off the field,
// even where truncation would give column or row 0. A cell beyond the field's
// size is off it too; the rules take both as a press beside the lamps.
constexpr TPoint CellAtPixel(int32_t x, int32_t y) {
  const auto floorDiv = [](int32_t v) { return v >= 0 ? v / CellPixels : -1 - (-1 - v) / CellPixels; };
  return {floorDiv(x), floorDiv(y)};
}

// The pixel at the centre of `cell`, where a click presses it.
constexpr TPoint CellCentrePixel(TPoint cell) {
  return {cell.X * CellPixels + CellPixels / 2, cell.Y * CellPixels + CellPixels / 2};
}
