#include "astro/real.h"

namespace {
constexpr int kSignificantBits = 40;
// The format's exponent byte: 1..255 with bias 129, so values lie in [2^-128, 2^127).
constexpr int kMinExponent = -127;  // frexp exponent of the smallest normal value 2^-128
constexpr int kMaxExponent = 127;   // frexp exponent of values just below 2^127
}  // namespace

long double RoundToReal48(long double x) {
  if (x == 0.0L || !std::isfinite(x)) return x;
  int exponent = 0;
  const long double fraction = std::frexp(x, &exponent);  // |fraction| in [0.5, 1)
  long double rounded = std::rint(std::ldexp(fraction, kSignificantBits));
  if (std::fabs(rounded) == std::ldexp(1.0L, kSignificantBits)) {
    rounded /= 2;
    ++exponent;
  }
  if (exponent < kMinExponent) return 0.0L;
  if (exponent > kMaxExponent) return std::copysign(HUGE_VALL, x);
  return std::ldexp(rounded, exponent - kSignificantBits);
}
