// Fields written as text in tests, so that a failure shows the board.
#pragma once

#include <string>

#include "Field.h"

// The cells of a field of `size` as rows of '#' (true: lit or marked) and '.',
// joined by '/'.
inline std::string Board(const TCells& f, TPoint size) {
  std::string s;
  for (int32_t y = 0; y < size.Y; ++y) {
    if (y) s += '/';
    for (int32_t x = 0; x < size.X; ++x) s += f[y * size.X + x] ? '#' : '.';
  }
  return s;
}
inline std::string LampsText(const Field& f) { return Board(f.Lamps(), f.Size()); }
inline std::string MarksText(const Field& f) { return Board(f.Answer(), f.Size()); }
