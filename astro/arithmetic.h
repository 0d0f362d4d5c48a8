// Extended-precision notation shared by the astronomy formulas: pi and Frac.
#pragma once

#include <cmath>
#include <numbers>

inline constexpr long double kPi = std::numbers::pi_v<long double>;

// Returns x minus x truncated toward zero: the fraction of x with the sign of x, in (-1, 1).
inline long double Frac(long double x) {
  return x - std::trunc(x);
}
