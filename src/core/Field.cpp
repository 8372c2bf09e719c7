#include "Field.h"

#include <algorithm>
#include <span>

#include "Checked.h"
#include "RandomSource.h"

TField Lamps;
TField Answer;

void TField::SetLength(int32_t length) {
  if (length < 0) throw ERangeError(length, 0);
  cells_.resize(static_cast<std::size_t>(length));
}

int32_t TField::CountTrue() const {
  return static_cast<int32_t>(std::count(cells_.begin(), cells_.end(), uint8_t{1}));
}

void NewField() {
  const int32_t cells = CheckedMul(FieldSize.X, FieldSize.Y);
  Lamps.SetLength(cells);
  Answer.SetLength(cells);
  for (int32_t i = 0; i < Lamps.Length(); ++i) {
    Lamps.Set(i, false);
    Answer.Set(i, false);
  }
}

namespace {

struct TOffset {
  int32_t dx, dy;
};

constexpr TOffset CrossOffsets[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
constexpr TOffset DiagonalOffsets[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
constexpr TOffset SquareOffsets[] = {{0, -1}, {0, 1},  {-1, 0}, {1, 0},
                                     {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

// The pressed cell, or false when P lies off the field. A negative pixel is
// off the field even where truncating division would round it to column 0.
bool CellOf(const TPoint& P, int32_t& cx, int32_t& cy) {
  if (P.X < 0 || P.Y < 0) return false;
  cx = P.X / CellPixels;
  cy = P.Y / CellPixels;
  return cx < FieldSize.X && cy < FieldSize.Y;
}

void Press(const TPoint& P, bool togglesPressedLamp, std::span<const TOffset> neighbours) {
  int32_t cx, cy;
  if (!CellOf(P, cx, cy)) return;
  const int32_t X = FieldSize.X;
  const int32_t Y = FieldSize.Y;
  const int32_t c = CheckedAdd(CheckedMul(cy, X), cx);
  if (togglesPressedLamp) Lamps.Toggle(c);
  Answer.Toggle(c);
  for (const TOffset& o : neighbours) {
    const int32_t nx = CheckedAdd(cx, o.dx);
    const int32_t ny = CheckedAdd(cy, o.dy);
    if (nx >= 0 && nx <= X - 1 && ny >= 0 && ny <= Y - 1) {
      Lamps.Toggle(CheckedAdd(CheckedMul(ny, X), nx));
    }
  }
}

}  // namespace

void PressCross(const TPoint& P) { Press(P, true, CrossOffsets); }
void PressDiagonal(const TPoint& P) { Press(P, true, DiagonalOffsets); }
void PressSquare(const TPoint& P) { Press(P, true, SquareOffsets); }
void PressCrossHollow(const TPoint& P) { Press(P, false, CrossOffsets); }
void PressDiagonalHollow(const TPoint& P) { Press(P, false, DiagonalOffsets); }
void PressSquareHollow(const TPoint& P) { Press(P, false, SquareOffsets); }

void PressAt(const TPoint& P) {
  const TPoint copy = P;
  switch (PatternType) {
    case 1: PressCross(copy); break;
    case 2: PressDiagonal(copy); break;
    case 3: PressSquare(copy); break;
    case 4: PressCrossHollow(copy); break;
    case 5: PressDiagonalHollow(copy); break;
    case 6: PressSquareHollow(copy); break;
    default: break;
  }
}

bool IsSolved() {
  const int32_t lit = Lamps.CountTrue();
  return lit == CheckedMul(FieldSize.X, FieldSize.Y) || lit == 0;
}

void MakePuzzle() {
  const int32_t X = FieldSize.X;
  const int32_t Y = FieldSize.Y;
  do {
    const int32_t k = RandomInt(CheckedMul(X, Y));
    const int32_t presses = CheckedAdd(k, 9);
    for (int32_t i = 0; i < presses; ++i) {
      const int32_t py = RandomInt(CheckedMul(CheckedSub(Y, 1), CellPixels));
      const int32_t px = RandomInt(CheckedMul(CheckedSub(X, 1), CellPixels));
      PressAt(TPoint{px, py});
    }
  } while (IsSolved());
}
