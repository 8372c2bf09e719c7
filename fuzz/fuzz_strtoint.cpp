// The text-to-integer conversion, fed arbitrary bytes, against a reference
// built on strtoll. The accepted grammar: leading spaces, an optional sign,
// then decimal digits, or hexadecimal digits after "$", "x" or "0x" in either
// case, and nothing after; the value must fit a signed 32-bit integer.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "TextHelpers.h"

namespace {

std::optional<int32_t> Reference(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  text.erase(0, first);

  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    text.erase(0, 1);
  }
  int base = 10;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.erase(0, 2);
  } else if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X')) {
    base = 16;
    text.erase(0, 1);
  }
  // Only digits of the base may remain; strspn also stops at a NUL byte.
  const char* digits = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
  if (text.empty() || std::strspn(text.c_str(), digits) != text.size()) return std::nullopt;

  // Leading zeros never change the value; past twelve significant digits
  // every number is far outside 32 bits, and strtoll stays exact below that.
  text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
  if (text.size() > 12) return std::nullopt;
  errno = 0;
  const long long magnitude = std::strtoll(text.c_str(), nullptr, base);
  FUZZ_CHECK(errno == 0);
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<int32_t> expected = Reference(std::string(text));

  int32_t value = 0;
  const bool accepted = TryStrToInt(text, value);
  FUZZ_CHECK(accepted == expected.has_value());
  if (accepted) {
    FUZZ_CHECK(value == *expected);
    // What the results writer produces must read back as the same number.
    int32_t again = 0;
    FUZZ_CHECK(TryStrToInt(IntToStr(value), again) && again == value);
  }
  FUZZ_CHECK(StrToIntDef(text, 77) == (expected ? *expected : 77));
  return 0;
}
