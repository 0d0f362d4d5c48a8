/*
 * Finds where the observer's horizon and camera point among the stars for the moment in Settings.
 * Zenith and north are built from latitude and earth angle in the equator frame of the date, then
 * carried into the star-fixed frame by Precess. ComputeDrawingFrames runs the chain and leaves its
 * results in globals that later stages read.
 */
#include "astro/frames.h"

#include <cmath>

#include "astro/arithmetic.h"
#include "astro/time_scale.h"
#include "settings/settings.h"

SkyVector Zenith;
SkyVector NorthPoint;
SkyVector EastPoint;
SkyVector ViewHorizontal;
SkyVector ViewAxis;

namespace {

constexpr AstroReal kPrecessionPeriodYears = 25800;
constexpr AstroReal kTropicalYearDays = 365.242199L;

// Returns the whole days from the reference date to the date.
int32_t DaysSinceReference(int16_t day, int16_t month, int32_t year) {
  return DaysBetween(day, month, year, ReferenceDate.day, ReferenceDate.month, ReferenceDate.year);
}

}  // namespace

AstroReal PrecessionAngle(int32_t k) {
  // The divisions are done in reals and Frac keeps the sign of k: 100 years, k = 36524, give
  // 0.003876 of a turn, about 1.4 degrees.
  return Frac(k / kPrecessionPeriodYears / kTropicalYearDays) * 2 * kPi;
}

void Precess(int32_t k, SkyVector& v) {
  const AstroReal angle = PrecessionAngle(k);
  const AstroReal obliquity = DegToRad(Obliquity);
  const AstroReal se = std::sin(obliquity);
  const AstroReal ce = std::cos(obliquity);
  const AstroReal sin_a = std::sin(angle);
  const AstroReal cos_a = std::cos(angle);
  // Into the ecliptic frame, about its pole, and back.
  const AstroReal p = v.x * ce - v.z * se;
  const AstroReal q = v.y;
  const AstroReal r = v.x * se + v.z * ce;
  const AstroReal p_turned = p * cos_a + q * sin_a;
  const AstroReal q_turned = -p * sin_a + q * cos_a;
  v = {p_turned * ce + r * se, q_turned, -p_turned * se + r * ce};
}

SkyVector ZenithVector(AstroReal latitude, AstroReal earth_angle, int16_t day, int16_t month,
                       int32_t year) {
  const int32_t k = DaysSinceReference(day, month, year);
  // g runs from the y axis toward x, the way Precess turns, so taking off the precession angle
  // beforehand offsets that turn and leaves mainly the tilt of the axis.
  const AstroReal g = -earth_angle - PrecessionAngle(k);
  SkyVector zenith{std::cos(latitude) * std::sin(g), std::cos(latitude) * std::cos(g),
                   std::sin(latitude)};
  Precess(k, zenith);
  return zenith;
}

void HorizonFrame(AstroReal latitude, int16_t day, int16_t month, int32_t year, SkyVector zenith,
                  SkyVector& north_point, SkyVector& east_point) {
  const int32_t k = DaysSinceReference(day, month, year);
  // EarthAngle must be the angle zenith was built with, or north and zenith are in general not
  // perpendicular.
  const AstroReal g = -EarthAngle - PrecessionAngle(k);
  SkyVector north{-std::sin(latitude) * std::sin(g), -std::sin(latitude) * std::cos(g),
                  std::cos(latitude)};
  Precess(k, north);
  north_point = north;
  // The order of the factors matters: swapped, they give the west point.
  east_point = Cross(north, zenith);
}

void ComputeDrawingFrames() {
  // Month comes before day here, unlike in the calls below; both are int16_t, so a swap would
  // compile.
  SiderealDayCount =
      StoredSiderealDays(Settings.Month, Settings.Day, Settings.Hour, Settings.Minute);
  EarthAngle = EarthAngleOf(SiderealDayCount);
  Zenith =
      ZenithVector(Settings.LatitudeRad, EarthAngle, Settings.Day, Settings.Month, Settings.Year);
  HorizonFrame(Settings.LatitudeRad, Settings.Day, Settings.Month, Settings.Year, Zenith,
               NorthPoint, EastPoint);
  ViewHorizontal = RotateDeg(NorthPoint, EastPoint, Settings.ViewDirection);
  ViewAxis = RotateDeg(ViewHorizontal, Zenith, Settings.ViewHeight);
}
