/*
 * Converts angle units, builds direction vectors and does component arithmetic on them; the
 * degree-based calls convert to radians first, and AngleBetween passes Dot through ArcCos.
 */
#include "astro/vectors.h"

#include <cmath>

#include "astro/arithmetic.h"

namespace {
constexpr AstroReal kDegreesPerHalfTurn = 180;
constexpr AstroReal kHoursPerHalfTurn = 12;
}  // namespace

AstroReal DegToRad(AstroReal degrees) {
  return degrees * kPi / kDegreesPerHalfTurn;
}

AstroReal RadToDeg(AstroReal radians) {
  return radians * kDegreesPerHalfTurn / kPi;
}

AstroReal Dot(SkyVector a, SkyVector b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

SkyVector Cross(SkyVector a, SkyVector b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The result keeps unit length only when a and b are perpendicular unit vectors.
SkyVector Rotate(SkyVector a, SkyVector b, AstroReal t) {
  const AstroReal c = std::cos(t);
  const AstroReal s = std::sin(t);
  return {a.x * c + b.x * s, a.y * c + b.y * s, a.z * c + b.z * s};
}

SkyVector RotateDeg(SkyVector a, SkyVector b, AstroReal degrees) {
  return Rotate(a, b, DegToRad(degrees));
}

SkyVector EquatorialVector(AstroReal dec, AstroReal ra_hours) {
  // The minus sign puts 6 h at t = -pi/2, hence x = -1 on the equator, and 18 h at x = +1.
  const AstroReal t = -ra_hours * kPi / kHoursPerHalfTurn;
  const AstroReal cos_dec = std::cos(dec);
  return {cos_dec * std::sin(t), cos_dec * std::cos(t), std::sin(dec)};
}

// The ends are clamped so that scalar products pushed just past +-1 by rounding stay valid.
AstroReal ArcCos(AstroReal x) {
  if (x >= 1) return 0;
  if (x > 0) return std::atan(std::sqrt(1 - x * x) / x);
  if (x == 0) return Real(kPi / 2);
  // For negative x the arc tangent is negative, so pi moves it into the second quadrant: -0.5
  // gives -pi/3 + pi = 2 pi/3.
  if (x > -1) return std::atan(std::sqrt(1 - x * x) / x) + kPi;
  return Real(kPi);
}

AstroReal AngleBetween(SkyVector a, SkyVector b) {
  return ArcCos(Dot(a, b));
}
