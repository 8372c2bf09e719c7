#pragma once

#include <cstdint>

// A cell (0-based from the top-left) or a field size in cells (X across, Y down).
struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};
