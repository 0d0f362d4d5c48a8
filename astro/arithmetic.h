// The working-precision notation shared by the astronomy formulas: pi and Frac.
#pragma once

#include <cmath>
#include <numbers>

#include "astro/real.h"

inline constexpr AstroReal kPi = std::numbers::pi_v<AstroReal>;

// Returns x minus x truncated toward zero: the fraction of x with the sign of x, in (-1, 1).
inline AstroReal Frac(AstroReal x) {
  return x - std::trunc(x);
}
