// 32-bit signed integer whose arithmetic detects overflow: an overflow is the fatal
// run-time error "Overflow", never a silent wrap-around.
#pragma once

#include <cstdint>

[[noreturn]] void RaiseOverflowError();
[[noreturn]] void RaiseDivisionByZeroError();

class Int32 {
 public:
  constexpr Int32() = default;
  constexpr Int32(int32_t value) : value_(value) {}
  // A floating-point value made integral (nearest, halves to even); out of range is "Overflow".
  explicit Int32(double value);

  constexpr operator int32_t() const { return value_; }

 private:
  int32_t value_ = 0;
};

namespace checked {

inline int32_t Add(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_add_overflow(a, b, &r)) RaiseOverflowError();
  return r;
}
inline int32_t Sub(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) RaiseOverflowError();
  return r;
}
inline int32_t Mul(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) RaiseOverflowError();
  return r;
}
// Integer division, truncating toward zero.
inline int32_t Div(int32_t a, int32_t b) {
  if (b == 0) RaiseDivisionByZeroError();
  if (a == INT32_MIN && b == -1) RaiseOverflowError();
  return a / b;
}
inline int32_t Mod(int32_t a, int32_t b) {
  if (b == 0) RaiseDivisionByZeroError();
  if (b == -1) return 0;
  return a % b;
}

}  // namespace checked

// Each operator comes in three forms so that Int32 mixed with a plain integer is never ambiguous.
#define TAVORIN_CHECKED_OPERATOR(op, fn)         \
  inline Int32 operator op(Int32 a, Int32 b) {   \
    return checked::fn(a, b);                    \
  }                                              \
  inline Int32 operator op(Int32 a, int32_t b) { \
    return checked::fn(a, b);                    \
  }                                              \
  inline Int32 operator op(int32_t a, Int32 b) { \
    return checked::fn(a, b);                    \
  }
TAVORIN_CHECKED_OPERATOR(+, Add)
TAVORIN_CHECKED_OPERATOR(-, Sub)
TAVORIN_CHECKED_OPERATOR(*, Mul)
TAVORIN_CHECKED_OPERATOR(/, Div)
TAVORIN_CHECKED_OPERATOR(%, Mod)
#undef TAVORIN_CHECKED_OPERATOR

inline Int32 operator-(Int32 a) {
  return checked::Sub(0, a);
}

// Keeps every store to the variable in memory: a busy loop on it survives the optimiser.
template <class T>
inline void KeepInMemory(T& variable) {
  asm volatile("" : "+m"(variable));
}
