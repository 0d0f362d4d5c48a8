// The program's stored real: a 48-bit floating format with a 39-bit fraction (40 significant
// bits with the hidden bit) and an 8-bit exponent. Values are computed in AstroReal and
// rounded to this format whenever they are stored in a Real.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

// The astronomy's working real type, the one switch of its arithmetic: double, the machine's
// hardware type everywhere, unless ZV_EXTENDED_ASTRO asks for long double (x87 extended on
// x86, software quad in WebAssembly and on aarch64), which the arithmetic comparison keeps as
// the reference that double must match pixel for pixel.
#ifdef ZV_EXTENDED_ASTRO
using AstroReal = long double;
#else
using AstroReal = double;
#endif

// Rounds x to 40 significant bits (ties to even); magnitudes below the format's smallest
// normal number become 0, those above its largest become infinite.
long double RoundToReal48(long double x);
// The same rounding of a double, on its own bits: equal to RoundToReal48 of x as long double.
double RoundToReal48(double x);
// Whether x lies within units of its own last place of a value halfway between two neighbouring
// stored reals: where a more precise evaluation of x could be stored as the other neighbour.
bool NearRoundingBoundary(double x, int units);

class Real {
  static constexpr int kDoubleDigits = std::numeric_limits<double>::digits;

 public:
  constexpr Real() = default;
  // Every value is rounded once, from the type it comes in: a long double is not first
  // rounded to double, and an integer is taken exactly.
  Real(double x) : value_(RoundToReal48(x)) {}                            // NOLINT: implicit
  Real(long double x) : value_(static_cast<double>(RoundToReal48(x))) {}  // NOLINT: implicit
  template <std::integral T>
  Real(T x)  // NOLINT: implicit
      : Real(static_cast<std::conditional_t<std::numeric_limits<T>::digits <= kDoubleDigits, double,
                                            long double>>(x)) {}
  operator AstroReal() const { return value_; }  // NOLINT: implicit

  Real& operator+=(AstroReal x) { return *this = *this + x; }
  Real& operator-=(AstroReal x) { return *this = *this - x; }
  Real& operator*=(AstroReal x) { return *this = *this * x; }
  Real& operator/=(AstroReal x) { return *this = *this / x; }

 private:
  double value_ = 0.0;  // 40 significant bits always fit a double exactly
};
