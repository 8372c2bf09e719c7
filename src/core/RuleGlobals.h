// The two shared globals the rules read, and the field's limits. They belong
// with the rest of the shared globals in Common.h, which includes this; they
// are defined down here so that the rules need nothing above them.
#pragma once

#include <cstdint>

#include "Point.h"

constexpr int32_t MinFieldSide = 3;
constexpr int32_t MaxFieldSide = 20;
constexpr int32_t CellPixels = 36;

// Lamps across (X) and down (Y), each kept within MinFieldSide..MaxFieldSide.
extern TPoint FieldSize;
// Current press pattern, 1..6.
extern int32_t PatternType;
