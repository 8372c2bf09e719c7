/*
 * Splits and joins byte strings, formats seconds as a clock and converts between text and 32-bit
 * integers. The functions share no state; StrToIntDef leaves the parsing to TryStrToInt.
 */
#include "TextHelpers.h"

#include <cstdio>

TSplits SplitText(const std::string& text, const std::string& delimiter) {
  TSplits result;
  if (text.empty()) return result;
  std::size_t start = 0;
  for (;;) {
    const std::size_t found =
        delimiter.empty() ? std::string::npos : text.find(delimiter, start);
    if (found == std::string::npos) {
      // The rest after the last delimiter is added even when empty: "a,b," cut at "," gives "a",
      // "b" and "".
      result.emplace_back(text, start);
      return result;
    }
    result.emplace_back(text, start, found - start);
    start = found + delimiter.size();
  }
}

std::string JoinText(const TSplits& splits, const std::string& delimiter) {
  std::string result;
  for (std::size_t i = 0; i < splits.size(); ++i) {
    if (i > 0) result += delimiter;
    result += splits[i];
  }
  return result;
}

namespace {
void AppendTwoDigits(std::string& out, int32_t part) {
  char buf[16];
  // The precision pads to two digits but does not cut longer numbers; ten digits, the most a
  // uint32_t needs, fit in buf.
  const int n = std::snprintf(buf, sizeof buf, "%.2u", static_cast<unsigned>(static_cast<uint32_t>(part)));
  out.append(buf, static_cast<std::size_t>(n));
}
}  // namespace

std::string SecondsToClock(int32_t seconds) {
  const int32_t hours = seconds / 3600;
  // 3725 seconds give 1 hour and a rest of 125, hence 01:02:05.
  const int32_t rest = seconds % 3600;
  std::string out;
  AppendTwoDigits(out, hours);
  out += ':';
  AppendTwoDigits(out, rest / 60);
  out += ':';
  AppendTwoDigits(out, rest % 60);
  return out;
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool TryStrToInt(std::string_view text, int32_t& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // The sign comes before the prefix, so "-$10" reads as -16.
  int base = 10;
  if (i < n && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < n && (text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Rejects text without digits, such as "", "-" or "0x".
  if (i == n) return false;
  // The magnitude may reach 2^31 for the most negative value; stop as soon as
  // it cannot fit so that long digit strings never overflow the accumulator.
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t magnitude = 0;
  for (; i < n; ++i) {
    const int d = base == 16 ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (d < 0) return false;
    // The magnitude is at most 2^31 before this step, so even times 16 it fits in 64 bits.
    magnitude = magnitude * base + d;
    if (magnitude > limit) return false;
  }
  // Negated while still 64 bits wide, since 2^31 does not fit in int32_t but -2^31 does. Rejected
  // text leaves value untouched.
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return true;
}

int32_t StrToIntDef(std::string_view text, int32_t fallback) {
  int32_t value;
  return TryStrToInt(text, value) ? value : fallback;
}

std::string IntToStr(int32_t value) { return std::to_string(value); }
