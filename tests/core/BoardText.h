// Fields written as text in tests, so that a failure shows the board.
#pragma once

#include <string>

#include "RuleGlobals.h"
#include "Field.h"

// The field as rows of '#' (lit) and '.' (dark), joined by '/'.
inline std::string Board(const TField& f) {
  std::string s;
  for (int32_t y = 0; y < FieldSize.Y; ++y) {
    if (y) s += '/';
    for (int32_t x = 0; x < FieldSize.X; ++x) s += f[y * FieldSize.X + x] ? '#' : '.';
  }
  return s;
}
