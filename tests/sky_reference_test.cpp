// The astronomy against the sky: positions from outside sources, each compared within the
// accuracy the model is known to have. tools/sky_reference/reference_values.py prints the
// computed reference values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "astro/frames.h"
#include "astro/sun_planets.h"
#include "astro/time_scale.h"
#include "astro/vectors.h"
#include "observer.h"

namespace {

constexpr long double kDegreesPerHour = 15;
constexpr long double kDegreesPerTurn = 360;
constexpr long double kJulianYearDays = 365.25L;
// Mean obliquity of the ecliptic at J2000 (IAU 1976: 23 deg 26' 21.448").
constexpr long double kTrueObliquityDegrees = 23.43929L;

// Returns the difference a - b of two angles in degrees, in [-180, 180].
long double AngleDifference(long double a, long double b) {
  return std::remainder(a - b, kDegreesPerTurn);
}

// Returns the ecliptic longitude in degrees of a direction, on the true ecliptic.
long double EclipticLongitude(SkyVector v) {
  long double ra_hours = 0;
  long double dec_degrees = 0;
  ToEquatorial(v, ra_hours, dec_degrees);
  const long double ra = DegToRad(ra_hours * kDegreesPerHour);
  const long double e = DegToRad(kTrueObliquityDegrees);
  const long double longitude = std::atan2(
      std::sin(ra) * std::cos(e) + std::tan(DegToRad(dec_degrees)) * std::sin(e), std::cos(ra));
  return std::fmod(RadToDeg(longitude) + kDegreesPerTurn, kDegreesPerTurn);
}

// Returns the planet's elongation from the sun in degrees, east positive.
long double Elongation(SkyVector planet, SkyVector sun) {
  const SkyVector ecliptic_pole = EquatorialVector(DegToRad(90 - kTrueObliquityDegrees), 18);
  const long double degrees = RadToDeg(AngleBetween(planet, sun));
  return Dot(Cross(sun, planet), ecliptic_pole) > 0 ? degrees : -degrees;
}

// The zenith of an observer of the settings' date and time, read as UT at longitude 0: its right
// ascension is the Greenwich mean sidereal time by the IAU 1982 expression (Meeus, Astronomical
// Algorithms, 2nd ed., eq. 12.4), its declination the latitude, both carried from the equator
// of date to that of 23 September 1999 by the IAU 1976 precession (Lieske et al. 1977; Meeus
// eq. 21.2-21.4).
TEST(SkyReferenceTest, ZenithFollowsSiderealTimeAndPrecession) {
  // The earth angle starts from 0 at the reference date, when the sidereal time was 0h 05m 37s:
  // the model's zenith stays this much west of the sky's.
  constexpr long double kLagDegrees = 1.40306L;
  // The model's precession (one turn in 25800 years about a pole 23.5 degrees away) drifts from
  // IAU 1976 by about half an arcsecond a year.
  constexpr long double kBaseToleranceDegrees = 0.002L;
  constexpr long double kDriftDegreesPerYear = 0.00014L;
  struct Case {
    Observer observer;
    long double raDegrees;
    long double decDegrees;
  };
  const Case cases[] = {
      {{52, 1, 1, 1700, 0, 0}, 106.51778L, 51.60829L},
      {{60, 15, 7, 1800, 3, 0}, 339.56095L, 61.03320L},
      {{-30, 1, 1, 1900, 12, 0}, 282.26740L, -29.88955L},
      {{10, 1, 6, 1950, 18, 0}, 160.29571L, 9.74205L},
      {{52, 23, 9, 1999, 0, 0}, 1.40306L, 52.00000L},
      {{52, 1, 1, 2000, 22, 0}, 70.86590L, 51.99950L},
      {{0, 21, 6, 2010, 12, 0}, 89.43848L, -0.00051L},
      {{-33, 15, 3, 2026, 6, 30}, 269.94510L, -33.00042L},
      {{52, 1, 1, 2026, 0, 0}, 100.13995L, 52.02641L},
      {{52, 1, 1, 2050, 0, 0}, 99.84878L, 52.05027L},
      {{40, 1, 7, 2100, 0, 0}, 278.31343L, 39.91490L},
      {{52, 31, 12, 2100, 23, 59}, 98.23758L, 52.09055L},
  };
  for (const Case& c : cases) {
    const Observer& o = c.observer;
    ObserveFrom(o);
    const SkyVector sky =
        EquatorialVector(DegToRad(c.decDegrees), (c.raDegrees - kLagDegrees) / kDegreesPerHour);
    const long double years = std::fabs(DaysBetween(o.day, o.month, o.year, ReferenceDate.day,
                                                    ReferenceDate.month, ReferenceDate.year) /
                                        kJulianYearDays);
    EXPECT_LT(RadToDeg(AngleBetween(Zenith, sky)),
              kBaseToleranceDegrees + kDriftDegreesPerYear * years)
        << o.day << "." << o.month << "." << o.year << " " << o.hour << ":" << o.minute;
  }
}

// The sun's longitude by the low-precision formulas of the Astronomical Almanac (section C,
// 0.01 degree from 1950 to 2050), referred to the equinox of 23 September 1999 by the IAU 1976
// general precession in longitude (5029.0966" per century).
TEST(SkyReferenceTest, SunLongitudeWithinTheCircularOrbitsError) {
  // The uniform motion leaves out the equation of centre (up to 1.9 degrees) and starts at
  // the reference date's midnight, not at the equinox.
  constexpr long double kToleranceDegrees = 3.5L;
  struct Case {
    int16_t day;
    int16_t month;
    int32_t year;
    int16_t hour;
    long double longitudeDegrees;
  };
  const Case cases[] = {
      {1, 1, 1990, 0, 280.4376L}, {10, 4, 1994, 0, 19.9727L},    {20, 3, 2000, 12, 0.1821L},
      {22, 3, 2009, 0, 1.3664L},  {6, 10, 2017, 12, 193.1732L},  {21, 6, 2024, 0, 89.7813L},
      {4, 4, 2040, 0, 14.2757L},  {18, 10, 2049, 12, 204.8452L},
  };
  for (const Case& c : cases) {
    ObserveFrom({52, c.day, c.month, c.year, c.hour, 0});
    const long double longitude = EclipticLongitude(SunVector(SiderealDayCount));
    EXPECT_LT(std::fabs(AngleDifference(longitude, c.longitudeDegrees)), kToleranceDegrees)
        << c.day << "." << c.month << "." << c.year << ": " << longitude;
  }
}

// An inner planet at its greatest elongations, as published in the Astronomical Almanac and in
// F. Espenak's tables of Venus's elongations (east positive, 0h UT of the day).
TEST(SkyReferenceTest, VenusAtItsGreatestElongations) {
  // The model keeps one greatest elongation, 46.3 degrees; with the eccentricities the real one
  // ranges from 45.4 to 47.3 degrees.
  constexpr long double kToleranceDegrees = 1.1L;
  struct Case {
    int16_t day;
    int16_t month;
    int32_t year;
    long double elongationDegrees;
  };
  const Case cases[] = {
      {24, 3, 2020, 46.1L}, {13, 8, 2020, -45.8L},  {29, 10, 2021, 47.0L}, {20, 3, 2022, -46.6L},
      {4, 6, 2023, 45.4L},  {23, 10, 2023, -46.4L}, {10, 1, 2025, 47.2L},  {1, 6, 2025, -45.9L},
  };
  for (const Case& c : cases) {
    ObserveFrom({52, c.day, c.month, c.year, 0, 0});
    const long double elongation =
        Elongation(PlanetVector('v', c.day, c.month, c.year), SunVector(SiderealDayCount));
    EXPECT_NEAR(elongation, c.elongationDegrees, kToleranceDegrees)
        << c.day << "." << c.month << "." << c.year;
  }
}

// An outer planet at its oppositions, as published in the Astronomical Almanac and in
// F. Espenak's tables of Jupiter's oppositions: 180 degrees from the sun.
TEST(SkyReferenceTest, JupiterOppositeTheSunAtItsOppositions) {
  // The circular orbits leave out Jupiter's equation of centre (up to 5.5 degrees) and the
  // earth's (1.9), both enlarged when seen at opposition.
  constexpr long double kToleranceDegrees = 8;
  struct Case {
    int16_t day;
    int16_t month;
    int32_t year;
  };
  const Case cases[] = {{10, 6, 2019}, {14, 7, 2020}, {20, 8, 2021}, {26, 9, 2022},
                        {3, 11, 2023}, {7, 12, 2024}, {10, 1, 2026}};
  for (const Case& c : cases) {
    ObserveFrom({52, c.day, c.month, c.year, 0, 0});
    const long double elongation =
        Elongation(PlanetVector('j', c.day, c.month, c.year), SunVector(SiderealDayCount));
    EXPECT_GT(std::fabs(elongation), 180 - kToleranceDegrees)
        << c.day << "." << c.month << "." << c.year;
  }
}

}  // namespace
