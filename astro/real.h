// The program's stored real: a 48-bit floating format with a 39-bit fraction (40 significant
// bits with the hidden bit) and an 8-bit exponent. Values are computed in long double and
// rounded to this format whenever they are stored in a Real.
#pragma once

#include <cmath>

// Rounds x to 40 significant bits (ties to even); magnitudes below the format's smallest
// normal number become 0, those above its largest become infinite.
long double RoundToReal48(long double x);

class Real {
 public:
  constexpr Real() = default;
  Real(long double x) : value_(static_cast<double>(RoundToReal48(x))) {}  // NOLINT: implicit
  operator long double() const { return value_; }                         // NOLINT: implicit

  Real& operator+=(long double x) { return *this = *this + x; }
  Real& operator-=(long double x) { return *this = *this - x; }
  Real& operator*=(long double x) { return *this = *this * x; }
  Real& operator/=(long double x) { return *this = *this / x; }

 private:
  double value_ = 0.0;  // 40 significant bits always fit a double exactly
};
