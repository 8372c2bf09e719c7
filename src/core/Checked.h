// Guarded arithmetic and indexing. A wrong index or an overflowing count must
// never touch memory or wrap silently: it raises one of these errors, which
// the windows report like any other failure.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class ERangeError : public std::out_of_range {
public:
  ERangeError(int64_t index, int64_t length)
      : std::out_of_range("Range check error: index " + std::to_string(index) +
                          " outside 0.." + std::to_string(length - 1) + " (length " +
                          std::to_string(length) + ")") {}
};

class EIntOverflow : public std::overflow_error {
public:
  explicit EIntOverflow(const char* what)
      : std::overflow_error(std::string("Integer overflow in ") + what) {}
};

class EDivByZero : public std::domain_error {
public:
  EDivByZero() : std::domain_error("Division by zero") {}
};

inline int32_t CheckedAdd(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_add_overflow(a, b, &r)) throw EIntOverflow("addition");
  return r;
}

inline int32_t CheckedSub(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) throw EIntOverflow("subtraction");
  return r;
}

inline int32_t CheckedMul(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) throw EIntOverflow("multiplication");
  return r;
}

inline void CheckedInc(int32_t& v) { v = CheckedAdd(v, 1); }

// 0 <= index < length, else ERangeError.
inline void CheckIndex(int64_t index, int64_t length) {
  if (index < 0 || index >= length) throw ERangeError(index, length);
}
