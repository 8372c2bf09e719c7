/*
 * Keeps a cell cursor inside the field and tells the caller, through the returned bool, whether
 * its visibility or cell changed.
 */
#include "FieldCursor.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void TFieldCursor::SetFieldSize(TPoint cells) {
  if (cells.X < 1 || cells.Y < 1)
    throw std::invalid_argument("A field of " + std::to_string(cells.X) + " by " + std::to_string(cells.Y) +
                                " cells has no cell for the cursor");
  // Reached only with a valid size, so a throw leaves the old state; shrinking from 20 to 5
  // columns pulls column 12 to 4.
  cells_ = cells;
  cell_.X = std::min(cell_.X, cells_.X - 1);
  cell_.Y = std::min(cell_.Y, cells_.Y - 1);
}

bool TFieldCursor::Show() {
  const bool wasHidden = !visible_;
  visible_ = true;
  return wasHidden;
}

bool TFieldCursor::Move(TMove move) {
  const TPoint before = cell_;
  const bool wasVisible = visible_;
  visible_ = true;
  const bool arrow = move != TMove::RowStart && move != TMove::RowEnd;
  // An arrow on a hidden cursor only reveals it where it stands; RowStart and RowEnd reveal and
  // move at once.
  if (!wasVisible && arrow) return true;
  switch (move) {
    case TMove::Left: cell_.X = std::max(cell_.X - 1, 0); break;
    case TMove::Right: cell_.X = std::min(cell_.X + 1, cells_.X - 1); break;
    case TMove::Up: cell_.Y = std::max(cell_.Y - 1, 0); break;
    case TMove::Down: cell_.Y = std::min(cell_.Y + 1, cells_.Y - 1); break;
    case TMove::RowStart: cell_.X = 0; break;
    case TMove::RowEnd: cell_.X = cells_.X - 1; break;
  }
  return !wasVisible || !(cell_ == before);
}
