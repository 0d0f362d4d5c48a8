#include "astro/vectors.h"

#include <cmath>

#include "astro/arithmetic.h"

namespace {
constexpr long double kDegreesPerHalfTurn = 180;
constexpr long double kHoursPerHalfTurn = 12;
}  // namespace

long double DegToRad(long double degrees) {
  return degrees * Pi / kDegreesPerHalfTurn;
}

long double RadToDeg(long double radians) {
  return radians * kDegreesPerHalfTurn / Pi;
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

SkyVector EquatorialVector(long double dec, long double raHours) {
  const long double t = -raHours * Pi / kHoursPerHalfTurn;
  const long double cosDec = std::cos(dec);
  return {cosDec * std::sin(t), cosDec * std::cos(t), std::sin(dec)};
}

// The ends are clamped so that scalar products pushed just past +-1 by rounding stay valid.
long double ArcCos(long double x) {
  if (x >= 1) return 0;
  if (x > 0) return std::atan(std::sqrt(1 - x * x) / x);
  if (x == 0) return Real(Pi / 2);
  if (x > -1) return std::atan(std::sqrt(1 - x * x) / x) + Pi;
  return Real(Pi);
}

long double AngleBetween(SkyVector a, SkyVector b) {
  return ArcCos(Dot(a, b));
}
