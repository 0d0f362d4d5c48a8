#include "astro/vectors.h"

#include <cmath>

#include "astro/arithmetic.h"

namespace {
constexpr long double kDegreesPerHalfTurn = 180;
constexpr long double kHoursPerHalfTurn = 12;
}  // namespace

long double DegToRad(long double degrees) {
  return degrees * kPi / kDegreesPerHalfTurn;
}

long double RadToDeg(long double radians) {
  return radians * kDegreesPerHalfTurn / kPi;
}

long double Dot(SkyVector a, SkyVector b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

SkyVector Cross(SkyVector a, SkyVector b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

SkyVector Rotate(SkyVector a, SkyVector b, long double t) {
  const long double c = std::cos(t);
  const long double s = std::sin(t);
  return {a.x * c + b.x * s, a.y * c + b.y * s, a.z * c + b.z * s};
}

SkyVector RotateDeg(SkyVector a, SkyVector b, long double degrees) {
  return Rotate(a, b, DegToRad(degrees));
}

SkyVector EquatorialVector(long double dec, long double ra_hours) {
  const long double t = -ra_hours * kPi / kHoursPerHalfTurn;
  const long double cos_dec = std::cos(dec);
  return {cos_dec * std::sin(t), cos_dec * std::cos(t), std::sin(dec)};
}

// The ends are clamped so that scalar products pushed just past +-1 by rounding stay valid.
long double ArcCos(long double x) {
  if (x >= 1) return 0;
  if (x > 0) return std::atan(std::sqrt(1 - x * x) / x);
  if (x == 0) return Real(kPi / 2);
  if (x > -1) return std::atan(std::sqrt(1 - x * x) / x) + kPi;
  return Real(kPi);
}

long double AngleBetween(SkyVector a, SkyVector b) {
  return ArcCos(Dot(a, b));
}
