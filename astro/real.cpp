#include "astro/real.h"

#include <cfloat>
#include <cmath>

// Two ways to round: on the bits of the x87 extended format where long double is that format
// (the fast path: every stored Real passes through here), and with frexp/ldexp elsewhere
// (long double as IEEE quad or double). Both round the same value to the same result.
#if LDBL_MANT_DIG == 64 && !defined(ZV_PORTABLE_REAL)
#define ZV_X87_REAL 1
#endif

#include <cstdint>
#include <cstring>

namespace {
constexpr int kSignificantBits = 40;
// The format's exponent byte: 1..255 with bias 129, so values lie in [2^-128, 2^127).
constexpr int kMinExponent = -127;  // frexp exponent of the smallest normal value 2^-128
constexpr int kMaxExponent = 127;   // frexp exponent of values just below 2^127

long double OutOfRange(int exponent, bool negative) {
  if (exponent < kMinExponent) return 0.0L;
  return negative ? -HUGE_VALL : HUGE_VALL;
}

// The bits of a double and back (as std::bit_cast, which not every library in use has).
uint64_t DoubleBits(double x) {
  uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}
double DoubleOfBits(uint64_t bits) {
  double x = 0;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// The double format: 52 fraction bits below an 11-bit exponent and the sign.
constexpr int kDoubleBias = 1022;  // frexp exponent plus this = biased double exponent
constexpr int kDoubleFractionBits = 52;
constexpr uint64_t kDoubleSignMask = uint64_t{1} << 63;
constexpr uint64_t kDoubleInfinity = uint64_t{0x7FF} << kDoubleFractionBits;
constexpr int kDoubleDroppedBits = kDoubleFractionBits + 1 - kSignificantBits;
constexpr uint64_t kDoubleHalfDropped = uint64_t{1} << (kDoubleDroppedBits - 1);
constexpr uint64_t kDoubleDroppedMask = (kDoubleHalfDropped << 1) - 1;

#ifdef ZV_X87_REAL
// The x87 extended format: a 64-bit significand with an explicit leading bit, then 15
// exponent bits and the sign.
constexpr int kDroppedBits = 64 - kSignificantBits;
constexpr uint64_t kHalfDropped = uint64_t{1} << (kDroppedBits - 1);
constexpr uint64_t kDroppedMask = (kHalfDropped << 1) - 1;
constexpr uint64_t kCarried = uint64_t{1} << kSignificantBits;  // rounding carried out of 40 bits
constexpr uint16_t kExtendedExponentMask = 0x7FFF;
constexpr uint16_t kExtendedSignMask = 0x8000;
constexpr int kExtendedBias = 16382;  // biased exponent minus this = frexp exponent
constexpr uint64_t kDoubleFractionMask = (uint64_t{1} << kDoubleFractionBits) - 1;
#endif
}  // namespace

#ifdef ZV_X87_REAL

long double RoundToReal48(long double x) {
  uint64_t significand = 0;
  uint16_t sign_exponent = 0;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&sign_exponent, reinterpret_cast<const unsigned char*>(&x) + sizeof significand,
              sizeof sign_exponent);
  const int biased = sign_exponent & kExtendedExponentMask;
  if (biased == kExtendedExponentMask || (biased == 0 && significand == 0)) return x;  // inf, 0
  int exponent = biased - kExtendedBias;
  const uint64_t dropped = significand & kDroppedMask;
  uint64_t kept = significand >> kDroppedBits;  // leading bit at bit 39
  if (dropped > kHalfDropped || (dropped == kHalfDropped && (kept & 1) != 0)) ++kept;
  if (kept == kCarried) {
    kept >>= 1;
    ++exponent;
  }
  const bool negative = (sign_exponent & kExtendedSignMask) != 0;
  // Also every extended subnormal falls below the range.
  if (exponent < kMinExponent || exponent > kMaxExponent) return OutOfRange(exponent, negative);
  // 40 significant bits and this exponent range fit a double exactly.
  const uint64_t bits =
      (uint64_t{negative} << 63) |
      (static_cast<uint64_t>(exponent + kDoubleBias) << kDoubleFractionBits) |
      ((kept << (kDoubleFractionBits - kSignificantBits + 1)) & kDoubleFractionMask);
  return DoubleOfBits(bits);
}

#else

long double RoundToReal48(long double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  int exponent = 0;
  const long double fraction = std::frexp(x, &exponent);  // magnitude in [0.5, 1)
  // In the default rounding mode rint rounds ties to even; the 40 kept bits become an integer.
  const long double kept = std::rint(std::ldexp(fraction, kSignificantBits));
  const bool carried = std::fabs(kept) == std::ldexp(1.0L, kSignificantBits);
  const int stored_exponent = carried ? exponent + 1 : exponent;
  if (stored_exponent < kMinExponent || stored_exponent > kMaxExponent) {
    return OutOfRange(stored_exponent, x < 0);
  }
  return std::ldexp(kept, exponent - kSignificantBits);
}

#endif

double RoundToReal48(double x) {
  const uint64_t bits = DoubleBits(x);
  const uint64_t magnitude = bits & ~kDoubleSignMask;
  if (magnitude == 0 || magnitude >= kDoubleInfinity) return x;  // 0, inf, NaN
  const uint64_t dropped = magnitude & kDoubleDroppedMask;
  uint64_t kept = magnitude - dropped;
  const uint64_t last_kept = kDoubleHalfDropped << 1;
  // A carry out of the fraction raises the exponent field, as the rounded value needs.
  if (dropped > kDoubleHalfDropped || (dropped == kDoubleHalfDropped && (kept & last_kept) != 0)) {
    kept += last_kept;
  }
  // Also every double subnormal falls below the range.
  const int exponent = static_cast<int>(kept >> kDoubleFractionBits) - kDoubleBias;
  const bool negative = (bits & kDoubleSignMask) != 0;
  if (exponent < kMinExponent || exponent > kMaxExponent) {
    return static_cast<double>(OutOfRange(exponent, negative));
  }
  return DoubleOfBits((bits & kDoubleSignMask) | kept);
}

bool NearRoundingBoundary(double x, int units) {
  const uint64_t dropped = DoubleBits(x) & kDoubleDroppedMask;
  const uint64_t distance =
      dropped > kDoubleHalfDropped ? dropped - kDoubleHalfDropped : kDoubleHalfDropped - dropped;
  return distance <= static_cast<uint64_t>(units);
}
