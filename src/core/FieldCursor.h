// The keyboard cursor on the field: which cell it marks, whether it shows,
// and how the cursor keys move it. It knows nothing of keys or painting; the
// field image turns keys into these moves and draws the frame.
#pragma once

#include <cstdint>

#include "Point.h"

class TFieldCursor {
public:
  enum class TMove { Left, Right, Up, Down, RowStart, RowEnd };

  // A cursor at the top-left cell of a 1 by 1 field, hidden.
  TFieldCursor() = default;

  // cells.X, cells.Y >= 1, else std::invalid_argument. The cell stays where
  // it was as far as the new field allows, and visibility is kept.
  void SetFieldSize(TPoint cells);
  TPoint FieldSizeInCells() const { return cells_; }

  TPoint Cell() const { return cell_; }
  bool Visible() const { return visible_; }
  void Hide() { visible_ = false; }
  // Returns whether it was hidden.
  bool Show();

  // Shows the cursor. An arrow that finds it hidden only shows it where it
  // was, so that the player sees the cell before moving off it; Home and End
  // go to their row end either way. Arrows stop at the field's edges.
  // Returns whether the cell or the visibility changed.
  bool Move(TMove move);

private:
  TPoint cells_{1, 1};
  TPoint cell_{0, 0};
  bool visible_ = false;
};
