#pragma once

#include <cstdint>

// A pixel point, a cell, or a field size (X across, Y down).
struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};
