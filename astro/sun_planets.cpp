/*
 * Places the sun and the planets on the ecliptic. The sun's angle follows from the sidereal days;
 * a planet's days since its reference date give a synodic phase, then an elongation that is
 * subtracted from the sun's angle. PlanetVector reads the global SiderealDayCount, which must
 * already be set for the same date, hour and minute.
 */
#include "astro/sun_planets.h"

#include <cmath>

#include "astro/arithmetic.h"
#include "astro/frames.h"
#include "settings/settings.h"

const PlanetElementsRow PlanetElements[kPlanetCount] = {
    {'v', "Venus", 14, 18, {10, 6, 1984}, 0.723L, 583.92365L, OrbitModel::kInner},
    {'m', "Mercury", 13, 17, {29, 2, 1984}, 0.387L, 115.87707L, OrbitModel::kInner},
    {'r', "Mars", 12, 19, {7, 7, 1985}, 1.523L, 779.93425L, OrbitModel::kOuter},
    {'j', "Jupiter", 11, 20, {20, 1, 1985}, 5.202L, 398.88361L, OrbitModel::kOuter},
    {'s', "Saturn", 10, 21, {2, 11, 1984}, 9.538L, 378.09152L, OrbitModel::kOuter},
    {'u', "Uranus", 2, 22, {5, 1, 1992}, 19.218L, 369.6562L, OrbitModel::kOuter},
    {'n', "Neptune", 9, 23, {9, 1, 1993}, 30.11L, 367.48603L, OrbitModel::kOuter},
    {'p', "Pluto", 6, 24, {22, 11, 1994}, 39.44L, 366.73671L, OrbitModel::kOuter},
};

namespace {

constexpr AstroReal kAutumnHours = 12;
constexpr AstroReal kWinterHours = 18;

const PlanetElementsRow* FindPlanet(char letter) {
  for (const PlanetElementsRow& row : PlanetElements) {
    if (row.letter == letter) return &row;
  }
  return nullptr;
}

// Returns the point of the ecliptic t radians past the autumn point toward the winter point.
SkyVector EclipticPoint(AstroReal t) {
  // The two points lie 6 h apart in right ascension, the first on the equator, so they are
  // perpendicular and t = pi/2 gives the winter point.
  return Rotate(AutumnPoint(), WinterPoint(), t);
}

}  // namespace

SkyVector AutumnPoint() {
  return EquatorialVector(0, kAutumnHours);
}

SkyVector WinterPoint() {
  return EquatorialVector(DegToRad(-Obliquity), kWinterHours);
}

AstroReal SunAngle(AstroReal sidereal_days) {
  return Frac(sidereal_days / kSiderealDaysPerSiderealYear) * kPi * 2;
}

SkyVector SunVector(AstroReal S) {
  return EclipticPoint(SunAngle(S));
}

AstroReal OuterElongation(AstroReal q, AstroReal s) {
  if (q == 0) return s > 0 ? kPi / 2 : -kPi / 2;
  if (q > 0) return std::atan(s / q);
  // atan covers only the half turn with q > 0; adding pi reaches the other half: q = -1, s = 1
  // gives 3 pi/4.
  return std::atan(s / q) + kPi;
}

AstroReal Elongation(const PlanetElementsRow& planet, AstroReal M) {
  const AstroReal a = planet.orbitRatio;
  if (planet.model == OrbitModel::kOuter)
    return OuterElongation(a * std::cos(M) + 1, a * std::sin(M));
  // The sign is opposite to the outer case because an inner planet overtakes the earth: Venus at M
  // = pi/2 gives atan(-0.723), about -36 degrees, which puts it east of the sun.
  return std::atan(a * std::sin(-M) / (a * std::cos(M) + 1));  // a < 1: denominator > 0
}

SkyVector PlanetVector(char letter, int16_t day, int16_t month, int32_t year) {
  const PlanetElementsRow* planet = FindPlanet(letter);
  if (planet == nullptr) return SunVector(SiderealDayCount);
  const CalendarDate& ref = planet->referenceDate;
  const AstroReal k = DaysBetween(day, month, year, ref.day, ref.month, ref.year) +
                      HoursAsDays(Settings.Hour) + MinutesAsDays(Settings.Minute);
  // Negative before the planet's reference date, which the sines and cosines in Elongation accept.
  const AstroReal synodic_phase = Frac(k / planet->synodicPeriodDays) * 2 * kPi;
  return EclipticPoint(SunAngle(SiderealDayCount) - Elongation(*planet, synodic_phase));
}
