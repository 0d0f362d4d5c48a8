// The astronomy against the sky: positions from outside sources, each compared within the
// accuracy the model is known to have. tools/sky_reference/reference_values.py prints the
// reference values and measures each body's accuracy.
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

// The model's accuracy for one body and kind of event in the years: the lowest and highest
// difference from the references over every such event, rounded outward to the tenth of a
// degree. The first entry whose years hold a date applies to it. The README lists the same.
struct Accuracy {
  char planet;  // the planet's letter; ' ' for the sun
  char event;   // ' ' for the sun's days
  int32_t firstYear, lastYear;
  long double lowestDegrees, highestDegrees;
};

// The events: E greatest elongation, I inferior and S superior conjunction of an inner planet;
// O opposition, C conjunction, Q quadrature of an outer one.
const Accuracy kAccuracies[] = {
    {' ', ' ', 1900, 2100, -3.4L, 0.6L},    // the sun
    {' ', ' ', 1600, 2400, -3.4L, 0.6L},    // the sun
    {'m', 'E', 1900, 2100, -4.9L, 5.1L},    // 1266 events
    {'m', 'E', 1600, 2400, -5.0L, 5.2L},    // 3784 events
    {'m', 'I', 1900, 2100, -14.1L, 11.9L},  // 633 events
    {'m', 'I', 1600, 2400, -14.6L, 12.5L},  // 1892 events
    {'m', 'S', 1900, 2100, -6.7L, 7.7L},    // 634 events
    {'m', 'S', 1600, 2400, -7.0L, 8.1L},    // 1890 events
    {'v', 'E', 1900, 2100, -1.2L, 1.0L},    // 252 events
    {'v', 'E', 1600, 2400, -1.2L, 1.0L},    // 750 events
    {'v', 'I', 1900, 2100, -9.6L, -2.8L},   // 126 events
    {'v', 'I', 1600, 2400, -10.6L, -2.0L},  // 375 events
    {'v', 'S', 1900, 2100, -0.2L, 2.2L},    // 125 events
    {'v', 'S', 1600, 2400, -0.3L, 2.3L},    // 376 events
    {'r', 'O', 1900, 2100, -26.0L, 39.2L},  // 94 events
    {'r', 'O', 1600, 2400, -26.4L, 39.5L},  // 282 events
    {'r', 'C', 1900, 2100, -4.5L, 7.5L},    // 95 events
    {'r', 'C', 1600, 2400, -4.6L, 7.5L},    // 280 events
    {'r', 'Q', 1900, 2100, -12.7L, 16.5L},  // 188 events
    {'r', 'Q', 1600, 2400, -12.8L, 16.7L},  // 562 events
    {'j', 'O', 1900, 2100, -8.9L, 5.9L},    // 184 events
    {'j', 'O', 1600, 2400, -9.0L, 6.3L},    // 550 events
    {'j', 'C', 1900, 2100, -6.2L, 4.1L},    // 184 events
    {'j', 'C', 1600, 2400, -6.4L, 4.3L},    // 549 events
    {'j', 'Q', 1900, 2100, -9.1L, 6.5L},    // 368 events
    {'j', 'Q', 1600, 2400, -9.2L, 6.6L},    // 1099 events
    {'s', 'O', 1900, 2100, -8.9L, 2.3L},    // 194 events
    {'s', 'O', 1600, 2400, -9.7L, 2.8L},    // 580 events
    {'s', 'C', 1900, 2100, -10.6L, 5.3L},   // 194 events
    {'s', 'C', 1600, 2400, -11.2L, 5.7L},   // 580 events
    {'s', 'Q', 1900, 2100, -10.3L, 4.4L},   // 388 events
    {'s', 'Q', 1600, 2400, -11.0L, 4.8L},   // 1160 events
    {'u', 'O', 1900, 2100, -0.3L, 10.6L},   // 199 events
    {'u', 'O', 1600, 2400, -0.6L, 10.6L},   // 592 events
    {'u', 'C', 1900, 2100, -1.4L, 11.0L},   // 198 events
    {'u', 'C', 1600, 2400, -1.8L, 11.0L},   // 594 events
    {'u', 'Q', 1900, 2100, -2.4L, 12.4L},   // 397 events
    {'u', 'Q', 1600, 2400, -2.7L, 12.4L},   // 1186 events
    {'n', 'O', 1900, 2100, -2.8L, 0.8L},    // 199 events
    {'n', 'O', 1600, 2400, -2.9L, 0.9L},    // 597 events
    {'n', 'C', 1900, 2100, -3.5L, 1.7L},    // 200 events
    {'n', 'C', 1600, 2400, -3.6L, 1.8L},    // 596 events
    {'n', 'Q', 1900, 2100, -3.9L, 1.9L},    // 400 events
    {'n', 'Q', 1600, 2400, -4.0L, 2.1L},    // 1192 events
    {'p', 'O', 1900, 2100, -20.0L, 40.5L},  // 200 events
    {'p', 'O', 1800, 2100, -19.7L, 25.7L},  // 100 events
    {'p', 'C', 1900, 2100, -16.7L, 37.1L},  // 200 events
    {'p', 'C', 1800, 2100, -15.8L, 25.9L},  // 100 events
    {'p', 'Q', 1900, 2100, -19.7L, 41.0L},  // 400 events
    {'p', 'Q', 1800, 2100, -18.8L, 27.1L},  // 199 events
};

const Accuracy& AccuracyOf(char planet, char event, int32_t year) {
  for (const Accuracy& a : kAccuracies) {
    if (a.planet == planet && a.event == event && a.firstYear <= year && year <= a.lastYear) {
      return a;
    }
  }
  ADD_FAILURE() << "no accuracy for " << planet << event << " in " << year;
  static const Accuracy kNone{};
  return kNone;
}

// Expects the model's difference in degrees from a reference of the date to lie within the
// accuracy of its body and event.
void ExpectWithinAccuracy(char planet, char event, int16_t day, int16_t month, int32_t year,
                          long double difference) {
  const Accuracy& a = AccuracyOf(planet, event, year);
  EXPECT_GE(difference, a.lowestDegrees)
      << planet << event << " " << day << "." << month << "." << year;
  EXPECT_LE(difference, a.highestDegrees)
      << planet << event << " " << day << "." << month << "." << year;
}

// The sun's ecliptic longitude by astropy's built-in ephemeris (ERFA epv00), referred to the
// mean equinox of 23 September 1999: the days of the largest differences either way and a few
// spread over the years (each row's comment: the model's difference in degrees). The uniform
// motion leaves out the equation of centre (up to 1.9 degrees) and starts at the reference
// date's midnight, not at the equinox.
TEST(SkyReferenceTest, SunLongitudeWithinTheModelsAccuracy) {
  struct Case {
    int16_t day;
    int16_t month;
    int32_t year;
    int16_t hour;
    long double longitudeDegrees;
  };
  const Case cases[] = {
      {1, 1, 1900, 0, 281.54L},    // -1.37
      {5, 10, 1901, 0, 192.41L},   // +0.52
      {2, 4, 1925, 0, 12.79L},     // -3.33
      {15, 3, 1940, 0, 355.09L},   // -3.22
      {26, 5, 1980, 0, 65.17L},    // -2.58
      {7, 8, 2020, 0, 134.67L},    // -0.38
      {18, 10, 2060, 0, 204.53L},  // +0.47
      {31, 12, 2100, 0, 277.93L},  // -1.23
      {1, 1, 1600, 0, 285.56L},    // -1.53
      {28, 3, 1605, 0, 12.84L},    // -3.34
      {29, 9, 1605, 0, 191.30L},   // +0.54
      {1, 1, 1720, 0, 283.75L},    // -1.46
      {1, 1, 1840, 0, 281.94L},    // -1.39
      {31, 12, 2160, 0, 277.53L},  // -1.21
      {31, 12, 2280, 0, 275.72L},  // -1.14
      {31, 12, 2400, 0, 273.91L},  // -1.07
  };
  for (const Case& c : cases) {
    ObserveFrom({52, c.day, c.month, c.year, c.hour, 0});
    const long double longitude = EclipticLongitude(SunVector(SiderealDayCount));
    ExpectWithinAccuracy(' ', ' ', c.day, c.month, c.year,
                         AngleDifference(longitude, c.longitudeDegrees));
  }
}

// The planets' elongations at their events, by astropy's built-in ephemeris (ERFA plan94) for
// Mercury to Neptune and by the Keplerian elements of E. M. Standish (JPL) for Pluto: for each
// kind of event the events of the largest differences either way and a few more (each row's
// comment: the model's difference in degrees). The circular
// orbits leave out every eccentricity, which the view from the earth enlarges most at an inner
// planet's inferior conjunction and an outer one's opposition.
TEST(SkyReferenceTest, PlanetElongationsWithinTheModelsAccuracy) {
  struct Case {
    char planet;
    char event;
    int16_t day;
    int16_t month;
    int32_t year;
    int16_t hour;
    long double elongationDegrees;  // east positive
  };
  const Case cases[] = {
      {'m', 'E', 8, 3, 1900, 6, 18.18L},       // +4.50
      {'m', 'E', 27, 3, 1908, 6, -27.79L},     // +5.04
      {'m', 'E', 27, 9, 1924, 6, -17.84L},     // -4.85
      {'m', 'E', 24, 10, 2100, 18, -18.24L},   // -4.52
      {'m', 'E', 22, 1, 1600, 11, 18.45L},     // +4.31
      {'m', 'E', 24, 3, 1612, 15, -27.78L},    // +5.06
      {'m', 'E', 24, 9, 1628, 11, -17.86L},    // -4.87
      {'m', 'E', 9, 12, 2400, 6, -20.29L},     // -2.45
      {'m', 'I', 25, 3, 1900, 3, 0.02L},       // +11.65
      {'m', 'I', 10, 3, 1914, 15, -0.02L},     // +11.84
      {'m', 'I', 25, 8, 2096, 8, 0.03L},       // -13.98
      {'m', 'I', 9, 10, 2100, 6, 0.01L},       // -11.74
      {'m', 'I', 6, 2, 1600, 21, 0.03L},       // +10.91
      {'m', 'I', 10, 3, 1631, 21, 0.02L},      // +12.42
      {'m', 'I', 7, 9, 2398, 17, 0.00L},       // -14.51
      {'m', 'I', 22, 11, 2400, 0, -0.02L},     // -6.64
      {'m', 'S', 9, 2, 1900, 21, 0.01L},       // +7.11
      {'m', 'S', 16, 9, 1913, 15, 0.02L},      // -6.60
      {'m', 'S', 3, 3, 2083, 14, 0.01L},       // +7.64
      {'m', 'S', 28, 11, 2100, 8, 0.01L},      // -1.25
      {'m', 'S', 16, 4, 1600, 8, 0.02L},       // +4.80
      {'m', 'S', 16, 9, 1630, 21, -0.01L},     // -6.92
      {'m', 'S', 8, 3, 2392, 6, 0.02L},        // +7.97
      {'m', 'S', 14, 9, 2400, 18, 0.01L},      // -5.90
      {'v', 'E', 28, 4, 1900, 23, 45.49L},     // +0.76
      {'v', 'E', 7, 6, 2015, 0, 45.34L},       // +0.92
      {'v', 'E', 19, 12, 2096, 23, 47.27L},    // -1.06
      {'v', 'E', 21, 7, 2100, 21, -45.62L},    // -0.61
      {'v', 'E', 26, 2, 1600, 12, -46.66L},    // +0.45
      {'v', 'E', 9, 12, 1634, 15, 47.29L},     // -1.11
      {'v', 'E', 1, 6, 1780, 14, 45.32L},      // +0.93
      {'v', 'E', 20, 9, 2400, 18, 46.29L},     // -0.01
      {'v', 'I', 8, 7, 1900, 11, 0.00L},       // -5.53
      {'v', 'I', 14, 2, 1902, 23, -0.00L},     // -9.54
      {'v', 'I', 2, 10, 2098, 8, -0.02L},      // -2.86
      {'v', 'I', 12, 5, 2100, 12, 0.03L},      // -8.04
      {'v', 'I', 21, 7, 1601, 14, -0.03L},     // -5.25
      {'v', 'I', 28, 2, 1603, 21, -0.01L},     // -10.52
      {'v', 'I', 23, 9, 2381, 9, -0.02L},      // -2.15
      {'v', 'I', 30, 11, 2400, 15, -0.02L},    // -4.01
      {'v', 'S', 1, 5, 1901, 2, -0.00L},       // +2.10
      {'v', 'S', 14, 4, 1957, 14, 0.00L},      // +2.14
      {'v', 'S', 13, 10, 2054, 6, 0.00L},      // -0.10
      {'v', 'S', 22, 7, 2099, 21, -0.00L},     // +0.88
      {'v', 'S', 29, 9, 1600, 15, 0.00L},      // +0.07
      {'v', 'S', 5, 4, 1738, 9, -0.00L},       // +2.23
      {'v', 'S', 22, 10, 2273, 12, -0.00L},    // -0.17
      {'v', 'S', 15, 2, 2400, 15, -0.00L},     // +1.42
      {'r', 'O', 22, 2, 1901, 6, -179.99L},    // +11.13
      {'r', 'O', 19, 5, 1937, 18, -179.98L},   // +39.09
      {'r', 'O', 27, 11, 1990, 21, 179.98L},   // -25.92
      {'r', 'O', 18, 10, 2099, 8, -179.98L},   // -19.56
      {'r', 'O', 29, 1, 1600, 3, -179.97L},    // -0.37
      {'r', 'O', 8, 5, 1700, 18, -179.97L},    // +39.40
      {'r', 'O', 4, 12, 2353, 0, 179.97L},     // -26.28
      {'r', 'O', 25, 11, 2400, 12, 179.99L},   // -26.24
      {'r', 'C', 16, 1, 1900, 5, -0.00L},      // +5.69
      {'r', 'C', 3, 12, 1929, 6, 0.00L},       // +7.38
      {'r', 'C', 6, 6, 2062, 6, 0.00L},        // -4.35
      {'r', 'C', 11, 10, 2100, 6, 0.00L},      // +4.79
      {'r', 'C', 10, 2, 1601, 5, -0.00L},      // +3.24
      {'r', 'C', 29, 11, 1645, 21, -0.01L},    // +7.42
      {'r', 'C', 20, 6, 2378, 21, 0.01L},      // -4.46
      {'r', 'C', 30, 9, 2399, 21, -0.01L},     // +3.17
      {'r', 'Q', 22, 11, 1900, 6, -90.00L},    // -2.70
      {'r', 'Q', 27, 7, 1967, 9, 90.00L},      // +16.43
      {'r', 'Q', 20, 9, 2086, 12, -89.99L},    // -12.59
      {'r', 'Q', 5, 2, 2100, 2, 90.01L},       // -8.07
      {'r', 'Q', 2, 5, 1600, 21, 89.99L},      // +5.33
      {'r', 'Q', 20, 7, 1604, 6, 90.01L},      // +16.61
      {'r', 'Q', 24, 9, 2370, 0, -89.99L},     // -12.73
      {'r', 'Q', 6, 8, 2400, 0, -90.00L},      // -7.26
      {'j', 'O', 27, 5, 1900, 18, -179.99L},   // +5.32
      {'j', 'O', 13, 12, 1953, 17, 179.99L},   // -8.80
      {'j', 'O', 29, 6, 2067, 12, 179.98L},    // +5.84
      {'j', 'O', 8, 4, 2100, 2, -179.98L},     // +1.25
      {'j', 'O', 6, 2, 1600, 6, 180.00L},      // -5.27
      {'j', 'O', 8, 12, 1775, 18, -179.98L},   // -8.91
      {'j', 'O', 24, 6, 2304, 21, 179.99L},    // +6.24
      {'j', 'O', 3, 8, 2400, 15, -180.00L},    // +4.00
      {'j', 'C', 14, 12, 1900, 9, 0.01L},      // +2.71
      {'j', 'C', 25, 7, 1931, 20, -0.01L},     // -6.14
      {'j', 'C', 14, 1, 2068, 21, 0.01L},      // +3.99
      {'j', 'C', 27, 10, 2100, 0, -0.01L},     // -1.00
      {'j', 'C', 25, 8, 1600, 15, 0.00L},      // -5.04
      {'j', 'C', 20, 7, 1836, 2, 0.01L},       // -6.26
      {'j', 'C', 19, 1, 2246, 15, 0.01L},      // +4.19
      {'j', 'C', 15, 1, 2400, 18, 0.02L},      // +3.79
      {'j', 'Q', 28, 2, 1900, 18, -90.02L},    // +4.79
      {'j', 'Q', 8, 10, 1918, 21, -90.01L},    // -8.95
      {'j', 'Q', 1, 4, 2067, 3, -89.99L},      // +6.37
      {'j', 'Q', 6, 7, 2100, 6, 90.01L},       // -0.54
      {'j', 'Q', 3, 5, 1600, 3, 90.01L},       // -3.74
      {'j', 'Q', 8, 10, 1835, 21, -89.98L},    // -9.12
      {'j', 'Q', 6, 4, 2245, 0, -90.02L},      // +6.53
      {'j', 'Q', 31, 10, 2400, 9, 89.99L},     // +2.07
      {'s', 'O', 23, 6, 1900, 18, 179.98L},    // -2.33
      {'s', 'O', 18, 9, 1907, 3, 179.99L},     // +2.19
      {'s', 'O', 18, 3, 2098, 6, -180.00L},    // -8.75
      {'s', 'O', 13, 4, 2100, 3, 179.99L},     // -8.41
      {'s', 'O', 15, 4, 1600, 0, -179.98L},    // -7.46
      {'s', 'O', 11, 9, 1730, 0, -179.99L},    // +2.68
      {'s', 'O', 2, 4, 2305, 8, 179.98L},      // -9.56
      {'s', 'O', 22, 6, 2400, 0, -180.00L},    // -4.53
      {'s', 'C', 29, 12, 1900, 12, 0.01L},     // -1.66
      {'s', 'C', 21, 3, 1908, 6, -0.01L},      // +5.16
      {'s', 'C', 27, 9, 2098, 6, -0.00L},      // -10.50
      {'s', 'C', 22, 10, 2100, 21, -0.01L},    // -10.02
      {'s', 'C', 24, 10, 1600, 11, 0.02L},     // -8.99
      {'s', 'C', 15, 3, 1731, 3, -0.01L},      // +5.57
      {'s', 'C', 10, 10, 2246, 2, -0.02L},     // -11.13
      {'s', 'C', 28, 12, 2400, 11, 0.01L},     // -4.03
      {'s', 'Q', 25, 3, 1900, 20, -89.99L},    // -0.48
      {'s', 'Q', 6, 6, 1906, 8, -90.00L},      // +4.32
      {'s', 'Q', 15, 12, 2067, 17, -89.98L},   // -10.15
      {'s', 'Q', 12, 7, 2100, 11, 89.99L},     // -9.48
      {'s', 'Q', 18, 1, 1600, 21, -89.99L},    // -7.76
      {'s', 'Q', 30, 5, 1729, 6, -89.99L},     // +4.72
      {'s', 'Q', 22, 12, 2244, 3, -89.99L},    // -10.88
      {'s', 'Q', 20, 9, 2400, 17, 90.00L},     // -6.40
      {'u', 'O', 1, 6, 1900, 12, 179.98L},     // +0.65
      {'u', 'O', 25, 12, 2033, 12, -179.98L},  // +10.49
      {'u', 'O', 8, 7, 2076, 11, 179.99L},     // -0.16
      {'u', 'O', 16, 10, 2100, 23, -180.00L},  // +6.25
      {'u', 'O', 26, 10, 1600, 9, -179.99L},   // +7.70
      {'u', 'O', 1, 1, 1868, 21, -180.00L},    // +10.52
      {'u', 'O', 13, 7, 2328, 5, -179.99L},    // -0.55
      {'u', 'O', 19, 5, 2400, 23, -179.98L},   // +1.33
      {'u', 'C', 5, 12, 1900, 6, -0.00L},      // -1.21
      {'u', 'C', 26, 5, 1943, 18, -0.00L},     // +10.89
      {'u', 'C', 28, 11, 2066, 0, -0.01L},     // -1.32
      {'u', 'C', 11, 4, 2100, 9, 0.00L},       // +9.11
      {'u', 'C', 21, 4, 1600, 3, -0.01L},      // +10.13
      {'u', 'C', 20, 5, 1858, 15, -0.02L},     // +10.90
      {'u', 'C', 2, 12, 2318, 18, 0.02L},      // -1.68
      {'u', 'C', 23, 11, 2400, 20, 0.01L},     // -1.61
      {'u', 'Q', 3, 3, 1900, 9, -90.00L},      // +1.35
      {'u', 'Q', 13, 3, 2032, 6, 90.00L},      // +12.26
      {'u', 'Q', 20, 9, 2072, 9, 90.00L},      // -2.29
      {'u', 'Q', 18, 7, 2100, 2, -90.01L},     // +7.39
      {'u', 'Q', 18, 1, 1600, 0, 89.98L},      // +9.38
      {'u', 'Q', 16, 3, 1865, 0, 89.99L},      // +12.25
      {'u', 'Q', 25, 9, 2324, 3, 89.99L},      // -2.63
      {'u', 'Q', 19, 8, 2400, 23, 90.01L},     // -1.31
      {'n', 'O', 20, 12, 1900, 3, -179.99L},   // -2.13
      {'n', 'O', 30, 4, 1961, 12, -179.99L},   // +0.69
      {'n', 'O', 12, 11, 2047, 17, 179.98L},   // -2.73
      {'n', 'O', 6, 3, 2100, 12, 179.99L},     // -0.23
      {'n', 'O', 15, 2, 1600, 23, 179.98L},    // -0.24
      {'n', 'O', 1, 5, 1634, 9, -179.98L},     // +0.85
      {'n', 'O', 11, 11, 2210, 11, -179.99L},  // -2.78
      {'n', 'O', 6, 1, 2400, 5, 180.00L},      // -2.14
      {'n', 'C', 18, 6, 1900, 11, 0.01L},      // -1.12
      {'n', 'C', 14, 9, 1938, 9, -0.00L},      // -3.43
      {'n', 'C', 7, 3, 2019, 0, 0.00L},        // +1.55
      {'n', 'C', 9, 9, 2100, 15, -0.02L},      // -3.42
      {'n', 'C', 20, 8, 1600, 18, -0.01L},     // -3.12
      {'n', 'C', 5, 3, 1691, 9, -0.01L},       // +1.73
      {'n', 'C', 17, 9, 2267, 9, -0.01L},      // -3.49
      {'n', 'C', 7, 7, 2400, 15, 0.00L},       // -1.69
      {'n', 'Q', 15, 3, 1900, 6, 89.98L},      // +0.24
      {'n', 'Q', 7, 4, 1991, 0, -89.99L},      // +1.80
      {'n', 'Q', 17, 10, 2075, 14, -90.00L},   // -3.84
      {'n', 'Q', 11, 12, 2100, 12, -89.99L},   // -2.63
      {'n', 'Q', 16, 5, 1600, 0, 90.00L},      // -0.36
      {'n', 'Q', 6, 4, 1664, 21, -90.01L},     // +1.98
      {'n', 'Q', 22, 10, 2241, 20, -90.02L},   // -3.87
      {'n', 'Q', 11, 10, 2400, 14, -90.02L},   // -3.83
      {'p', 'O', 9, 12, 1900, 5, 179.99L},     // +26.09
      {'p', 'O', 29, 1, 1945, 8, -179.98L},    // +40.38
      {'p', 'O', 20, 8, 2041, 0, -179.98L},    // -19.89
      {'p', 'O', 27, 10, 2100, 15, 180.00L},   // +0.10
      {'p', 'O', 26, 8, 1800, 23, 179.99L},    // -19.63
      {'p', 'O', 7, 12, 1899, 23, -179.99L},   // +25.57
      {'p', 'C', 7, 6, 1900, 9, 0.01L},        // +26.22
      {'p', 'C', 24, 7, 1939, 21, -0.00L},     // +37.03
      {'p', 'C', 6, 2, 2035, 20, 0.00L},       // -16.63
      {'p', 'C', 23, 4, 2100, 21, 0.01L},      // +3.32
      {'p', 'C', 21, 2, 1800, 12, 0.00L},      // -15.73
      {'p', 'C', 6, 6, 1899, 3, -0.02L},       // +25.78
      {'p', 'Q', 5, 3, 1900, 17, 90.01L},      // +27.52
      {'p', 'Q', 24, 4, 1942, 6, 90.01L},      // +40.86
      {'p', 'Q', 10, 11, 2035, 2, 89.99L},     // -19.58
      {'p', 'Q', 28, 7, 2100, 6, -90.01L},     // +1.25
      {'p', 'Q', 26, 5, 1800, 0, -90.00L},     // -16.51
      {'p', 'Q', 24, 11, 1800, 18, 89.99L},    // -18.66
      {'p', 'Q', 4, 3, 1899, 12, 89.98L},      // +27.02
      {'p', 'Q', 9, 9, 1899, 15, -89.99L},     // +23.97
  };
  for (const Case& c : cases) {
    ObserveFrom({52, c.day, c.month, c.year, c.hour, 0});
    const long double elongation =
        Elongation(PlanetVector(c.planet, c.day, c.month, c.year), SunVector(SiderealDayCount));
    ExpectWithinAccuracy(c.planet, c.event, c.day, c.month, c.year,
                         AngleDifference(elongation, c.elongationDegrees));
  }
}

}  // namespace
