#include "Field.h"

#include <algorithm>

#include "Checked.h"
#include "RandomSource.h"

namespace {

// The generator draws each press as a point on a grid this many steps to a
// cell and presses the cell the point lies in. The steps are a cell's 36
// pixels in the game this one follows: the draws' ranges decide which numbers
// come out, so they stay, and a seed keeps making the same puzzle.
constexpr int32_t PuzzleDrawStepsPerCell = 36;

}  // namespace

void TCells::SetLength(int32_t length) {
  if (length < 0) throw ERangeError(length, 0);
  cells_.resize(static_cast<std::size_t>(length));
}

int32_t TCells::CountTrue() const {
  return static_cast<int32_t>(std::count(cells_.begin(), cells_.end(), uint8_t{1}));
}

Field::Field(TPoint size) : size_(size) {
  const int32_t cells = CheckedMul(size.X, size.Y);
  lamps_.SetLength(cells);
  answer_.SetLength(cells);
}

TPress Field::PressCell(const TPoint& cell, const TPattern& pattern) {
  const int32_t X = size_.X;
  const int32_t Y = size_.Y;
  if (cell.X < 0 || cell.Y < 0 || cell.X >= X || cell.Y >= Y) return {};
  TPress press;
  press.Cell = cell;
  const auto toggle = [&](int32_t index) {
    lamps_.Toggle(index);
    press.ToggledLamps[static_cast<std::size_t>(press.ToggledCount++)] = index;
  };
  const int32_t c = CheckedAdd(CheckedMul(cell.Y, X), cell.X);
  if (pattern.TogglesPressed) toggle(c);
  answer_.Toggle(c);
  for (const TOffset& o : pattern.Neighbours) {
    const int32_t nx = CheckedAdd(cell.X, o.DX);
    const int32_t ny = CheckedAdd(cell.Y, o.DY);
    if (nx >= 0 && nx <= X - 1 && ny >= 0 && ny <= Y - 1) toggle(CheckedAdd(CheckedMul(ny, X), nx));
  }
  return press;
}

bool Field::IsSolved() const {
  const int32_t lit = lamps_.CountTrue();
  return lit == lamps_.Length() || lit == 0;
}

std::optional<TPoint> Field::FirstMarked() const {
  for (int32_t i = 0; i < answer_.Length(); ++i)
    if (answer_[i]) return TPoint{i % size_.X, i / size_.X};
  return std::nullopt;
}

void MakePuzzle(Field& field, const TPattern& pattern, TRandomSource& random) {
  const int32_t X = field.Size().X;
  const int32_t Y = field.Size().Y;
  do {
    const int32_t k = random.Next(CheckedMul(X, Y));
    const int32_t presses = CheckedAdd(k, 9);
    for (int32_t i = 0; i < presses; ++i) {
      // Down first, then across, as the draws always came.
      const int32_t dy = random.Next(CheckedMul(CheckedSub(Y, 1), PuzzleDrawStepsPerCell));
      const int32_t dx = random.Next(CheckedMul(CheckedSub(X, 1), PuzzleDrawStepsPerCell));
      field.PressCell(TPoint{dx / PuzzleDrawStepsPerCell, dy / PuzzleDrawStepsPerCell}, pattern);
    }
  } while (field.IsSolved());
}
