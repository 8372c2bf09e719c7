// Small text routines over 8-bit text: lengths and searches count bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using TSplits = std::vector<std::string>;

// Cuts `text` at every non-overlapping occurrence of `delimiter`, left to
// right. An empty text gives no elements; an empty delimiter is never found.
TSplits SplitText(const std::string& text, const std::string& delimiter);

// The elements with `delimiter` between them.
std::string JoinText(const TSplits& splits, const std::string& delimiter);

// "hh:mm:ss", each part at least two digits; negative parts print as their
// unsigned 32-bit value, as the old C runtime did.
std::string SecondsToClock(int32_t seconds);

// Reads a whole signed 32-bit number: leading blanks, an optional sign, then
// decimal digits or hexadecimal digits after "$", "x" or "0x" (any case).
// Anything after the number, or a value outside the 32-bit range, rejects.
bool TryStrToInt(std::string_view text, int32_t& value);

// TryStrToInt, with `fallback` for rejected text.
int32_t StrToIntDef(std::string_view text, int32_t fallback);

// Decimal text, shortest form.
std::string IntToStr(int32_t value);
