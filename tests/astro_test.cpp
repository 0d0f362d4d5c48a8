// Tests of the astronomy core: time scale, vector toolkit, frames, projection,
// sun and planets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <sstream>

#include "astro/arithmetic.h"
#include "astro/frames.h"
#include "astro/projection.h"
#include "astro/real.h"
#include "astro/sun_planets.h"
#include "astro/time_scale.h"
#include "astro/vectors.h"
#include "observer.h"
#include "settings/settings.h"

namespace {

constexpr long double kTwoPi = 2 * kPi;
// Sidereal days in one solar day, a little above 1, because the earth turns once more per year
// against the stars than against the sun.
constexpr long double kSiderealPerSolar = kSiderealDaysPerSiderealYear / kSolarDaysPerSiderealYear;

// Compares in extended precision (EXPECT_NEAR would round to double).
testing::AssertionResult Near(long double actual, long double expected, long double tolerance) {
  const long double error = std::fabs(actual - expected);
  // Written as "within tolerance" so that a NaN, for which the comparison is false, is reported as
  // a failure.
  if (error <= tolerance) return testing::AssertionSuccess();
  std::ostringstream text;
  // 21 significant digits are enough to tell neighbouring 80-bit extended values apart in the
  // message.
  text.precision(21);
  text << actual << " differs from " << expected << " by " << error << " > " << tolerance;
  return testing::AssertionFailure() << text.str();
}

// Returns n units in the last place of the astronomy's working type at the magnitude of x (at
// least 1).
long double WorkingUlps(long double x, int n) {
  // The lower bound of 1 keeps the tolerance above zero for an expected value of 0, as for the
  // reference date in SiderealDaysTest.
  return n * std::numeric_limits<AstroReal>::epsilon() * std::max(1.0L, std::fabs(x));
}

// Compares by component, so a failure names the axis that is off. A tolerance of 0 asks for exact
// equality.
void ExpectVectorNear(SkyVector actual, SkyVector expected, long double tolerance) {
  EXPECT_TRUE(Near(actual.x, expected.x, tolerance)) << "x";
  EXPECT_TRUE(Near(actual.y, expected.y, tolerance)) << "y";
  EXPECT_TRUE(Near(actual.z, expected.z, tolerance)) << "z";
}

SkyVector Negated(SkyVector v) {
  return {-v.x, -v.y, -v.z};
}

// The ecliptic pole (sin 23.5 deg, 0, cos 23.5 deg) about which the axis precesses.
SkyVector EclipticPole() {
  // The x axis is right ascension 18 h, where the ecliptic pole stands 23.5 degrees from the
  // celestial pole z; hence the sine in x and nothing in y.
  return {std::sin(DegToRad(Obliquity)), 0, std::cos(DegToRad(Obliquity))};
}

// Latitude 52 on 1 January 2000 at 22:00, looking south (180) and 45 degrees up.
const Observer kStartUp{52, 1, 1, 2000, 22, 0, 180, 45};

// ---------------------------------------------------------------------------------------------
// Time scale

TEST(DayCountTest, KnownDays) {
  struct Case {
    int16_t day;
    int16_t month;
    int32_t year;
    int32_t expected;
  };
  // Day 0 is 1 January of the year 1. 4 and 15 October 1582 are neighbours, 577736 and 577737,
  // while the skipped 5 October is counted back from the 15th by ten days and so comes before the
  // 4th. The year -1 is a leap year: its first day is -366 and its last -1.
  const Case cases[] = {
      {1, 1, 1, 0},          {23, 9, 1999, 730021}, {4, 10, 1582, 577736}, {15, 10, 1582, 577737},
      {5, 10, 1582, 577727}, {1, 1, 0, 0},          {31, 12, -1, -1},      {1, 1, -1, -366},
      {31, 12, 1, 364},      {1, 1, 2000, 730121},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayCount(c.day, c.month, c.year), c.expected)
        << c.day << "." << c.month << "." << c.year;
  }
}

TEST(DayCountTest, FebruaryLengths) {
  struct Case {
    int32_t year;
    int32_t days;
  };
  // Without a year 0, the leap rule before the year 1 works on the year plus one: -5 counts as -4
  // and is a leap year. The century rule holds there too: -101 counts as -100 and has 28 days,
  // -401 as -400 and has 29. From the year 1 to 1582 it does not, so 1500 has 29.
  const Case cases[] = {
      {2024, 29}, {2023, 28}, {2000, 29}, {1900, 28},  {1600, 29},  // Gregorian
      {1582, 28}, {1500, 29}, {4, 29},    {1, 28},     {0, 28},     // Julian
      {-1, 29},   {-5, 29},   {-2, 28},   {-101, 28},  {-201, 28},  // before the year 1
      {-301, 28}, {-501, 28}, {-401, 29}, {-9997, 29}, {-9999, 28},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayCount(1, 3, c.year) - DayCount(1, 2, c.year), c.days) << c.year;
  }
}

TEST(DayCountTest, YearLengths) {
  struct Case {
    int32_t year;
    int32_t nextYear;
    int32_t days;
  };
  // The following year is written out because -1 is followed by 1. The year 1582 is ten days
  // short, 355, for the dates left out in October.
  const Case cases[] = {
      {1581, 1582, 365}, {1582, 1583, 355}, {1600, 1601, 366}, {1700, 1701, 365},
      {-1, 1, 366},      {-101, -100, 365}, {-401, -400, 366}, {-2, -1, 365},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayCount(1, 1, c.nextYear) - DayCount(1, 1, c.year), c.days) << c.year;
  }
}

TEST(DayCountTest, NewYearFollowsNewYearsEve) {
  for (int32_t year = -10000; year <= 100000; ++year) {
    const int32_t next = year == -1 ? 1 : year + 1;
    // The last day of the year 0 is day 364, the end of the year 1, so the difference to 1 January
    // of the year 1 would be -364.
    if (year == 0) continue;  // counted as the year 1
    // ASSERT ends the loop at the first bad year; EXPECT could print a message for over a hundred
    // thousand of them.
    ASSERT_EQ(DayCount(1, 1, next) - DayCount(31, 12, year), 1) << year;
  }
}

TEST(DayCountTest, YearZeroIsYearOne) {
  for (int16_t month = 1; month <= 12; ++month) {
    // Day 31 does not exist in some of these months, but it is carried on alike on both sides, so
    // the comparison still holds.
    for (int16_t day : {1, 15, 31}) {
      EXPECT_EQ(DayCount(day, month, 0), DayCount(day, month, 1)) << day << "." << month;
    }
  }
}

TEST(DayCountTest, DayIsNotCheckedAgainstTheMonth) {
  // The day is simply added to the start of the month: February 2023 has 28 days, so its day 31 is
  // three days into March.
  EXPECT_EQ(DayCount(31, 2, 2023), DayCount(3, 3, 2023));
}

TEST(DayCountTest, MonthOutsideTheYearIsCarriedIntoIt) {
  struct Case {
    int16_t month;
    int32_t year;
    int16_t sameMonth;
    int32_t sameYear;
  };
  // Month 0 is December of the year before, and -11 the January of that year. The carry passes
  // over the year 0: month 13 of -1 is January of 1, and month 0 of 1 is December of -1. A given
  // year 0 is first taken as 1, so its month 0 is also December of -1.
  const Case cases[] = {
      {13, 1999, 1, 2000}, {0, 2000, 12, 1999}, {-11, 2001, 1, 2000}, {25, 1999, 1, 2001},
      {13, -1, 1, 1},      {0, 1, 12, -1},      {0, 0, 12, -1},       {-12, 1, 12, -2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayCount(15, c.month, c.year), DayCount(15, c.sameMonth, c.sameYear))
        << c.month << "." << c.year;
  }
  // A carry into the wrong year would show up as a month about a year too long or of negative
  // length.
  for (int16_t month = -40; month <= 40; ++month) {  // months on both sides of the year 1
    const int32_t length = DayCount(1, static_cast<int16_t>(month + 1), 1) - DayCount(1, month, 1);
    EXPECT_TRUE(length >= 28 && length <= 31) << month << ": " << length;
  }
}

TEST(DaysBetweenTest, FromTheReferenceDate) {
  // The result is the first date minus the second: 730121 - 730021 = 100. The two lines below take
  // the ends of the year range, -9999 and 99999, which must fit 32 bits.
  EXPECT_EQ(DaysBetween(1, 1, 2000, 23, 9, 1999), 100);
  EXPECT_EQ(DaysBetween(1, 1, -9999, 23, 9, 1999), -4382081);
  EXPECT_EQ(DaysBetween(31, 12, 99999, 23, 9, 1999), 35793864);
}

TEST(SiderealDaysTest, DaysSinceTheReferenceDate) {
  struct Case {
    int32_t year;
    int16_t month;
    int16_t day;
    int16_t hour;
    int16_t minute;
    long double expected;
  };
  // The expected value is the number of solar days since 23 September 1999, with the time as a
  // fraction, times kSiderealPerSolar. The start of 2000 at 22:00 is 100 + 22/24 solar days; a
  // full year to 23 September 2000 is 366, as it holds a 29 February.
  const Case cases[] = {
      {1999, 9, 23, 0, 0, 0},
      {1999, 9, 23, 12, 0, 0.5L * kSiderealPerSolar},
      {1999, 9, 23, 0, 1, kSiderealPerSolar / 1440},
      {1999, 9, 22, 0, 0, -kSiderealPerSolar},
      {2000, 1, 1, 22, 0, (100 + 22.0L / 24) * kSiderealPerSolar},
      {2000, 9, 23, 0, 0, 366 * kSiderealPerSolar},  // the year comes from the settings
  };
  for (const Case& c : cases) {
    // SiderealDays has no year parameter and reads this global, so it must be set before the call.
    Settings.Year = c.year;
    EXPECT_TRUE(Near(SiderealDays(c.month, c.day, c.hour, c.minute), c.expected,
                     WorkingUlps(c.expected, 2)))
        << c.day << "." << c.month << "." << c.year;
  }
}

TEST(EarthAngleTest, OneTurnPerSiderealDay) {
  EXPECT_EQ(EarthAngleOf(0), 0);
  const long double noon = EarthAngleOf(0.5L * kSiderealPerSolar);
  EXPECT_GT(noon, kPi);
  // Half a solar day is slightly more than half a sidereal day, so the angle passes pi by the
  // excess, roughly 0.0086 radians.
  EXPECT_TRUE(Near(noon - kPi, 0.5L * (kSiderealPerSolar - 1) * kTwoPi, 1e-15));
}

TEST(EarthAngleTest, NegativeBeforeTheReferenceDate) {
  Settings.Year = 1999;
  // The angle keeps the sign of the day count instead of being brought into 0 to 2 pi. Midnight on
  // 22 September is about 1.0027 sidereal days back, more than a full turn, so it also checks that
  // whole turns are removed.
  for (int16_t hour : {0, 6, 23}) {
    const long double S = SiderealDays(9, 22, hour, 0);
    EXPECT_LT(S, 0);
    const long double angle = EarthAngleOf(S);
    EXPECT_GT(angle, -kTwoPi);
    EXPECT_LE(angle, 0);
  }
  // The earliest year gives millions of turns to remove, and the remainder must still keep its
  // sign and range.
  Settings.Year = -9999;
  const long double earliest = EarthAngleOf(SiderealDays(1, 1, 0, 0));
  EXPECT_GT(earliest, -kTwoPi);
  EXPECT_LE(earliest, 0);
}

// ---------------------------------------------------------------------------------------------
// Vector toolkit

TEST(VectorTest, EquatorialDirections) {
  struct Case {
    long double dec;
    long double raHours;
    SkyVector expected;
  };
  // Right ascension runs from +y at 0 h to -x at 6 h, anticlockwise seen from +z. At a declination
  // of +-pi/2 the hours drop out, so 7.3 h and 3 h give the plain poles.
  const Case cases[] = {
      {0, 0, {0, 1, 0}},   {0, 18, {1, 0, 0}},         {0, 6, {-1, 0, 0}},
      {0, 12, {0, -1, 0}}, {kPi / 2, 7.3L, {0, 0, 1}}, {-kPi / 2, 3, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    ExpectVectorNear(EquatorialVector(c.dec, c.raHours), c.expected, 1e-15);
  }
}

TEST(VectorTest, ToolkitIsRightHanded) {
  const SkyVector x{1, 0, 0};
  const SkyVector y{0, 1, 0};
  ExpectVectorNear(Cross(x, y), {0, 0, 1}, 0);
  // Rotate turns its first vector toward the second by the angle: a quarter turn from x toward y
  // arrives at y, and 30 degrees below gives (cos 30, sin 30, 0).
  ExpectVectorNear(Rotate(x, y, kPi / 2), y, 1e-15);
  ExpectVectorNear(RotateDeg(x, y, 30), {std::sqrt(3.0L) / 2, 0.5L, 0}, 1e-12);
  EXPECT_TRUE(Near(DegToRad(180), kPi, 1e-18));
}

TEST(VectorTest, ArcCosClampsItsEnds) {
  // Real rounds to the stored width. The exact rows below expect these rounded values, so they can
  // ask for a tolerance of 0.
  const long double stored_half_pi = Real(kPi / 2);
  const long double stored_pi = Real(kPi);
  struct Case {
    long double x;
    long double expected;
    long double tolerance;
  };
  // Scalar products of unit vectors can leave -1 to 1 by rounding; the rows with 1.0000001 ask for
  // the end value there, where std::acos would give NaN. The +-1e-30 rows check that nothing jumps
  // close to the exact case 0.
  const Case cases[] = {
      {1, 0, 0},
      {1.0000001L, 0, 0},
      {0, stored_half_pi, 0},  // the stored real, not the extended pi/2
      {-1, stored_pi, 0},
      {-1.0000001L, stored_pi, 0},
      {0.5L, kPi / 3, WorkingUlps(kPi / 3, 2)},
      {-0.5L, 2 * kPi / 3, WorkingUlps(2 * kPi / 3, 2)},
      {1e-30L, kPi / 2, WorkingUlps(kPi / 2, 2)},
      {-1e-30L, kPi / 2, WorkingUlps(kPi / 2, 2)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(ArcCos(c.x), c.expected, c.tolerance)) << c.x;
  }
  // Makes sure the stored and the extended value really differ; otherwise the exact row for 0
  // could not tell them apart.
  EXPECT_NE(stored_half_pi, kPi / 2);
}

TEST(VectorTest, OppositeDirectionsArePiApart) {
  const SkyVector pole{0, 0, 1};
  EXPECT_EQ(AngleBetween(pole, Negated(pole)), static_cast<long double>(Real(kPi)));
  // Rounded components leave the scalar product a little above -1.
  const SkyVector v = EquatorialVector(DegToRad(-16.7L), 6.75L);
  // Near -1 the arc cosine is very steep: an error e in the scalar product becomes an angle of
  // about sqrt(2e). The 2e-6 allowed here therefore matches a product error of only 2e-12.
  EXPECT_TRUE(Near(AngleBetween(v, Negated(v)), kPi, 2e-6));
}

// ---------------------------------------------------------------------------------------------
// Precession and frames

TEST(PrecessTest, NoTurnAtTheReferenceDate) {
  EXPECT_EQ(PrecessionAngle(0), 0);
  for (const SkyVector v : {EquatorialVector(0.3L, 5.5L), SkyVector{0, 0, 1}}) {
    // Precess turns its argument in place, so a copy is needed to compare with the original.
    SkyVector p = v;
    Precess(0, p);
    ExpectVectorNear(p, v, 1e-15);
  }
}

TEST(PrecessTest, KeepsTheEclipticPoleAndLengths) {
  // Spans from one day to the ends of the year range: 35793864 and -4382081 are the day counts
  // that DaysBetweenTest finds for 99999 and -9999. A turn about the ecliptic pole must leave that
  // pole where it is and keep the length of other vectors.
  for (int32_t k : {1, 36525, -730000, 4711624, 35793864, -4382081}) {
    SkyVector pole = EclipticPole();
    Precess(k, pole);
    ExpectVectorNear(pole, EclipticPole(), 1e-12);
    SkyVector v = EquatorialVector(DegToRad(41.3L), 17.2L);
    Precess(k, v);
    EXPECT_NEAR(Dot(v, v), 1, 1e-11) << k;
  }
}

TEST(PrecessTest, CelestialPoleCirclesTheEclipticPole) {
  SkyVector soon{0, 0, 1};
  Precess(36525, soon);  // a century: the pole moves toward right ascension 0 h
  // Right ascension 0 h is the +y axis, so a positive y shows that the turn goes the right way; a
  // reversed sign would make it negative.
  EXPECT_GT(soon.y, 0);
  SkyVector half{0, 0, 1};
  Precess(4711624, half);  // half a period
  // After half a period the pole is on the far side of its circle, whose radius is the obliquity:
  // 2 x 23.5 = 47 degrees from where it began.
  EXPECT_NEAR(RadToDeg(AngleBetween(half, {0, 0, 1})), 2 * Obliquity, 1e-4);
  SkyVector full = EquatorialVector(DegToRad(20), 3);
  Precess(9423249, full);  // 25800 years of 365.242199 days, rounded to whole days
  // 25800 x 365.242199 is 9423248.73, so whole days overshoot the period by about a quarter day,
  // near 2e-7 radians. The tolerance has to leave room for that.
  ExpectVectorNear(full, EquatorialVector(DegToRad(20), 3), 1e-6);
}

TEST(FramesTest, ZenithAtThePole) {
  // On the reference date there is no precession yet, so the pole of the date is exactly z.
  ObserveFrom({90, 23, 9, 1999, 0, 0, 180, 45});
  ExpectVectorNear(Zenith, {0, 0, 1}, 1e-12);  // the stored latitude is just below pi/2
}

TEST(FramesTest, NorthPointAtTheEquatorIsThePoleOfTheDate) {
  // At latitude 0 the celestial pole lies on the northern horizon at any hour, so the north point
  // can be compared with the precessed pole directly.
  ObserveFrom({0, 1, 1, 9000, 3, 0, 180, 45});
  SkyVector pole{0, 0, 1};
  Precess(DaysBetween(1, 1, 9000, 23, 9, 1999), pole);
  ExpectVectorNear(NorthPoint, pole, 1e-12);
  // Without a clear shift of the pole, the check above would also pass with the precession left
  // out.
  EXPECT_GT(RadToDeg(AngleBetween(pole, {0, 0, 1})), 1);  // the date is far from the reference
}

TEST(FramesTest, HorizonFrameIsOrthogonal) {
  const Observer observers[] = {
      kStartUp, {-33, 15, 7, 1650, 4, 30, 0, 0}, {70, 29, 2, -3000, 23, 59, 90, 10}};
  for (const Observer& o : observers) {
    ObserveFrom(o);
    EXPECT_NEAR(AngleBetween(EastPoint, NorthPoint), kPi / 2, 1e-11);
    EXPECT_NEAR(AngleBetween(EastPoint, Zenith), kPi / 2, 1e-11);
    EXPECT_NEAR(AngleBetween(NorthPoint, Zenith), kPi / 2, 1e-11);
    // The pole of the date stands at the latitude's altitude above the north point.
    SkyVector pole{0, 0, 1};
    Precess(DaysBetween(o.day, o.month, o.year, 23, 9, 1999), pole);
    // The pole is as far from the north point as the latitude is from 0, above the horizon in the
    // north and below it in the south, which is why the absolute value is taken.
    EXPECT_NEAR(RadToDeg(AngleBetween(NorthPoint, pole)), std::abs(o.latitude), 1e-8) << o.latitude;
    // The signed latitude tells the hemispheres apart: 52 gives 38 degrees, -33 gives 123.
    EXPECT_NEAR(RadToDeg(AngleBetween(Zenith, pole)), 90 - o.latitude, 1e-8) << o.latitude;
  }
}

TEST(FramesTest, StartUpViewIs45DegreesAboveSouth) {
  ObserveFrom(kStartUp);
  EXPECT_NEAR(AngleBetween(ViewAxis, Zenith), kPi / 4, 1e-11);
  EXPECT_NEAR(AngleBetween(ViewAxis, ViewHorizontal), kPi / 4, 1e-11);
  // A view direction of 180 is due south, opposite the north point.
  ExpectVectorNear(ViewHorizontal, Negated(NorthPoint), 1e-11);
}

// ---------------------------------------------------------------------------------------------
// Camera projection

constexpr int16_t kSentinel = 12345;  // a pixel no projection produces here

// The 640 x 480 picture with the given lens, for the given frames.
ProjectionCamera VgaCamera(SkyVector view_horizontal, SkyVector zenith, SkyVector view_axis,
                           long double view_height_rad, bool linear, long double focus) {
  // Pixels 5 to 634 and rows 1 to 420 are the picture, centred on 319.5 and 210.5; 4, 635, 0 and
  // 421 are the frame lines around it. 629 pixel steps cover 36 mm and 419 rows cover 24 mm,
  // negative because rows count downward while the film's up is positive.
  return PrepareCamera({view_horizontal, zenith, view_axis, linear, 319.5L, 210.5L, 629.0L / 36,
                        -419.0L / 24, 4, 635, 0, 421, focus, view_height_rad});
}

// The camera of the current frame globals.
ProjectionCamera DrawingCamera(bool linear, long double focus) {
  // Reads the frame vectors and the view height as they stand at the call, so ObserveFrom has to
  // come first.
  return VgaCamera(ViewHorizontal, Zenith, ViewAxis, Settings.ViewHeightRad, linear, focus);
}

// A camera looking along y at the horizon with z up, so that x is right on the film.
ProjectionCamera AxisCamera(bool linear, long double focus) {
  return VgaCamera({0, 1, 0}, {0, 0, 1}, {0, 1, 0}, 0, linear, focus);
}

// Project leaves its result in globals and does not touch the pixel of a direction it rejects
// early. The sentinel shows whether a pixel was computed, and starting from visible means that a
// false must come from Project itself.
void ResetProjected() {
  ProjectedX = kSentinel;
  ProjectedY = kSentinel;
  ProjectedVisible = true;
}

TEST(ProjectTest, AxisLandsOnTheCentreWithTiesToEven) {
  const ProjectionCamera camera = AxisCamera(true, 12);
  ExpectVectorNear(camera.cameraRight, {1, 0, 0}, 1e-15);
  Project(camera, {0, 1, 0}, false);
  // Both centre coordinates end in .5 and round to the even neighbour, so the column goes up and
  // the row goes down.
  EXPECT_EQ(ProjectedX, 320);  // 319.5
  EXPECT_EQ(ProjectedY, 210);  // 210.5
  EXPECT_TRUE(ProjectedVisible);
}

TEST(ProjectTest, RightAngleFromTheAxisIsRejected) {
  for (const bool linear : {true, false}) {  // the fish-eye lens would put it on the film
    ResetProjected();
    // The direction has no y part and so is exactly 90 degrees from the axis. The fish-eye radius
    // would be 12 x pi/2 = 18.8 mm, inside the film radius, so it takes the angle test to reject
    // it.
    Project(AxisCamera(linear, 12), {0.866L, 0, 0.5L}, true);
    EXPECT_FALSE(ProjectedVisible) << linear;
    EXPECT_EQ(ProjectedX, kSentinel) << linear;
    EXPECT_EQ(ProjectedY, kSentinel) << linear;
  }

  ObserveFrom({52, 1, 1, 2000, 22, 0, 180, 90});  // looking at the zenith
  ResetProjected();
  // Points below the horizon are allowed here, so the horizon test cannot be what rejects this
  // direction.
  Project(DrawingCamera(true, 12), ViewHorizontal, true);
  EXPECT_FALSE(ProjectedVisible);
  EXPECT_EQ(ProjectedX, kSentinel);
}

TEST(ProjectTest, FilmRadiusLimitsEachLens) {
  struct Case {
    bool linear;
    long double focus;
    long double degreesFromAxis;  // toward the right edge
    bool pixelComputed;
  };
  // The film radius limit is about 24 mm. The linear lens reaches it through f tan(angle), the
  // fish-eye through f x angle, so a 12 mm fish-eye stays under it up to 90 degrees.
  const Case cases[] = {
      {true, 12, 63.3L, true},    // 23.8 mm
      {true, 12, 63.6L, false},   // 24.1 mm
      {false, 12, 89.9L, true},   // 18.8 mm: only the 90 degree test limits
      {false, 20, 68.6L, true},   // 23.9 mm
      {false, 20, 68.9L, false},  // 24.05 mm
  };
  for (const Case& c : cases) {
    const ProjectionCamera camera = AxisCamera(c.linear, c.focus);
    ResetProjected();
    Project(camera, RotateDeg({0, 1, 0}, camera.cameraRight, c.degreesFromAxis), false);
    // False even where a pixel is computed, since it lies right of the picture: 18.8 mm gives
    // column 648, beyond 634. So the sentinel, not visibility, tells the two outcomes apart.
    EXPECT_FALSE(ProjectedVisible) << c.degreesFromAxis;
    if (!c.pixelComputed) {
      EXPECT_EQ(ProjectedX, kSentinel) << c.degreesFromAxis;
      continue;
    }
    const long double theta = DegToRad(c.degreesFromAxis);
    const long double r = c.linear ? c.focus * std::tan(theta) : c.focus * theta;
    EXPECT_NEAR(ProjectedX, 319.5L + 629.0L / 36 * r, 1) << c.degreesFromAxis;
    EXPECT_EQ(ProjectedY, 210) << c.degreesFromAxis;
  }
}

TEST(ProjectTest, BelowTheHorizonOnlyWhenAllowed) {
  ObserveFrom({52, 1, 1, 2000, 22, 0, 180, 0});
  const ProjectionCamera camera = DrawingCamera(true, 12);
  const SkyVector below = RotateDeg(ViewHorizontal, Zenith, -1);
  ResetProjected();
  Project(camera, below, false);
  EXPECT_FALSE(ProjectedVisible);
  EXPECT_EQ(ProjectedY, kSentinel);
  Project(camera, below, true);
  EXPECT_TRUE(ProjectedVisible);
  // One degree is 209.5 x tan(1 deg), about 3.7 rows, so the point below the horizon falls near
  // row 214 and the one above near row 207.
  const long double rows_below = 419.0L / 24 * 12 * std::tan(DegToRad(1));
  EXPECT_NEAR(ProjectedY, 210.5L + rows_below, 1);
  Project(camera, RotateDeg(ViewHorizontal, Zenith, 1), false);
  EXPECT_TRUE(ProjectedVisible);
  EXPECT_NEAR(ProjectedY, 210.5L - rows_below, 1);
}

TEST(ProjectTest, FrameLinesAreOutsideThePicture) {
  struct Case {
    int16_t x;
    int16_t y;
    bool visible;
  };
  const Case cases[] = {
      {4, 210, false}, {5, 210, true},    {635, 210, false}, {634, 210, true},  {320, 0, false},
      {320, 1, true},  {320, 421, false}, {320, 420, true},  {-40, 210, false}, {320, 450, false},
  };
  const long double focus = 12;
  const ProjectionCamera camera = AxisCamera(true, focus);
  for (const Case& c : cases) {
    // The direction whose linear image is the centre of pixel (x, y).
    const long double right_mm = (c.x - 319.5L) / (629.0L / 36);
    const long double up_mm = (c.y - 210.5L) / (-419.0L / 24);
    const long double length = std::sqrt(right_mm * right_mm + up_mm * up_mm + focus * focus);
    // Rows under the centre look below the horizon of this level camera, so that must be allowed
    // here.
    Project(camera, {right_mm / length, focus / length, up_mm / length}, true);
    EXPECT_EQ(ProjectedX, c.x);
    EXPECT_EQ(ProjectedY, c.y);
    EXPECT_EQ(ProjectedVisible, c.visible) << c.x << "," << c.y;
  }
}

TEST(ProjectTest, FocusZeroPutsEveryPointOnTheCentre) {
  ObserveFrom(kStartUp);
  for (bool linear : {true, false}) {
    const ProjectionCamera camera = DrawingCamera(linear, 0);
    for (long double degrees : {5.0L, 30.0L, 80.0L}) {
      ResetProjected();
      // With focus 0 the film offset vanishes at any angle under 90 degrees. The axis is 45
      // degrees up, so even 80 degrees further goes over the zenith and ends 55 degrees above the
      // opposite horizon, which keeps the horizon test out of it.
      Project(camera, RotateDeg(ViewAxis, camera.cameraUp, degrees), false);
      EXPECT_TRUE(ProjectedVisible);
      EXPECT_EQ(ProjectedX, 320);
      EXPECT_EQ(ProjectedY, 210);
    }
  }
}

TEST(ProjectTest, NegativeFocusMirrorsThePictureThroughItsCentre) {
  for (const bool linear : {true, false}) {
    const ProjectionCamera ahead = AxisCamera(linear, 12);
    const ProjectionCamera mirrored = AxisCamera(linear, -12);
    for (const long double up : {-30.0L, 0.0L, 20.0L}) {
      const SkyVector p = RotateDeg(RotateDeg({0, 1, 0}, {1, 0, 0}, 25), {0, 0, 1}, up);
      Project(ahead, p, true);
      const int16_t x = ProjectedX;
      const int16_t y = ProjectedY;
      Project(mirrored, p, true);
      EXPECT_TRUE(ProjectedVisible);
      // The offsets from the centre change sign, so the two columns add up to twice the centre,
      // 639, and the rows to 421. Rounding of both pixels can move the sum by one.
      EXPECT_NEAR(ProjectedX + x, 2 * 319.5L, 1) << linear << " " << up;
      EXPECT_NEAR(ProjectedY + y, 2 * 210.5L, 1) << linear << " " << up;
    }
  }
  // Far beyond the film radius of the linear lens, yet not rejected by it: the picture's edge
  // leaves it out.
  ResetProjected();
  // The film offset is -12 x tan(80 deg), about -68 mm, which puts the column near -870.
  Project(AxisCamera(true, -12), RotateDeg({0, 1, 0}, {1, 0, 0}, 80), true);
  EXPECT_FALSE(ProjectedVisible);
  EXPECT_LT(ProjectedX, 4);
}

TEST(ProjectTest, EastIsRightLookingNorthAndLeftLookingUp) {
  ObserveFrom({52, 1, 1, 2000, 22, 0, 0, 0});  // north, at the horizon
  // The 5 degrees of altitude keep the point above the horizon, as points below it are not allowed
  // in this call.
  const SkyVector north_east = RotateDeg(RotateDeg(ViewHorizontal, EastPoint, 20), Zenith, 5);
  Project(DrawingCamera(true, 12), north_east, false);
  EXPECT_TRUE(ProjectedVisible);
  EXPECT_GT(ProjectedX, 320);
  EXPECT_LT(ProjectedY, 210);

  ObserveFrom({52, 1, 1, 2000, 22, 0, 180, 90});  // the zenith, north up
  const ProjectionCamera up = DrawingCamera(true, 12);
  Project(up, RotateDeg(Zenith, EastPoint, 20), false);
  EXPECT_TRUE(ProjectedVisible);
  // Seen from below with north at the top, east is on the left, the reverse of a map.
  EXPECT_LT(ProjectedX, 319);
  EXPECT_NEAR(ProjectedY, 210.5L, 1);
  Project(up, RotateDeg(Zenith, NorthPoint, 20), false);
  EXPECT_TRUE(ProjectedVisible);
  EXPECT_LT(ProjectedY, 210);
  EXPECT_NEAR(ProjectedX, 319.5L, 1);
}

TEST(ProjectTest, LinearHorizonIsARowOfPixels) {
  const long double view_direction = 135;
  ObserveFrom({52, 1, 1, 2000, 22, 0, view_direction, 15});
  const ProjectionCamera camera = DrawingCamera(true, 12);
  Project(camera, ViewHorizontal, true);
  ASSERT_TRUE(ProjectedVisible);
  const int16_t horizon_row = ProjectedY;
  // The horizon is 15 degrees under the axis: 210.5 + 209.5 x tan(15 deg) = 266.6, so row 267.
  // std::nearbyint rounds ties to even in the default mode, as Project does on the axis.
  EXPECT_EQ(horizon_row, static_cast<int16_t>(
                             std::nearbyint(210.5L + 419.0L / 24 * 12 * std::tan(DegToRad(15)))));
  for (long double azimuth : {-30.0L, -10.0L, 10.0L, 30.0L}) {
    // The azimuth here is an offset from the view direction; the sum is turned from north through
    // east.
    Project(camera, RotateDeg(NorthPoint, EastPoint, view_direction + azimuth), true);
    EXPECT_TRUE(ProjectedVisible);
    EXPECT_NEAR(ProjectedY, horizon_row, 1) << azimuth;
    EXPECT_EQ(ProjectedX > 320, azimuth > 0) << azimuth;
  }
}

// Pixels beyond the 16-bit range saturate instead of wrapping back into the picture.
TEST(ProjectTest, FarPixelsSaturate) {
  struct Case {
    bool linear;
    long double focus;
    long double degreesRight;
    int16_t x;
  };
  // At -9999 mm and 60 degrees the fish-eye column would be near -182600, so it must stop at the
  // 16-bit end. The -1 mm rows are the unsaturated counterpart: 319.5 - 18.3 gives 301 and 319.5 +
  // 18.3 gives 338.
  const Case cases[] = {
      {false, -9999, 60, -32768}, {false, -9999, -60, 32767}, {true, -9999, 60, -32768},
      {true, -9999, -60, 32767},  {false, -1, 60, 301},       {false, -1, -60, 338},
  };
  for (const Case& c : cases) {
    const ProjectionCamera camera = AxisCamera(c.linear, c.focus);
    Project(camera, RotateDeg({0, 1, 0}, camera.cameraRight, c.degreesRight), false);
    EXPECT_EQ(ProjectedX, c.x) << c.linear << " " << c.degreesRight;
    EXPECT_EQ(ProjectedY, 210) << c.linear << " " << c.degreesRight;
  }
}

// With a focal length of 9999 mm or more either way, nothing a degree or more from the axis
// can land on the 36 x 24 mm film, whatever the view height.
TEST(ProjectTest, LongFocusKeepsFarDirectionsOffThePicture) {
  // Beyond 90 degrees the camera tips over the zenith, and negative heights look below the
  // horizon.
  for (const long double height : {45.0L, 91.0L, 135.0L, 200.0L, 999.0L, -99.0L}) {
    ObserveFrom({52, 1, 1, 2000, 22, 0, 180, height});
    for (const long double focus : {-9999.0L, 99999.0L}) {
      for (const bool linear : {true, false}) {
        const ProjectionCamera camera = DrawingCamera(linear, focus);
        int visible = 0;
        for (int azimuth = 0; azimuth < 360; azimuth += 3) {
          for (int altitude = -87; altitude <= 87; altitude += 3) {
            const SkyVector p =
                RotateDeg(RotateDeg(NorthPoint, EastPoint, azimuth), Zenith, altitude);
            // Directions close to the axis may well land on the film. At one degree the offset is
            // already 9999 x tan(1 deg) = 175 mm, far outside it.
            if (AngleBetween(p, ViewAxis) < DegToRad(1)) continue;
            // Allowing points below the horizon leaves the lens and the picture's edges as the
            // tests that have to keep them out.
            Project(camera, p, true);
            visible += ProjectedVisible;
          }
        }
        EXPECT_EQ(visible, 0) << "height " << height << " focus " << focus << " " << linear;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Sun and planets

TEST(SunTest, EclipticCircleOfTheSun) {
  ExpectVectorNear(AutumnPoint(), {0, -1, 0}, 1e-15);
  const long double e = DegToRad(Obliquity);
  // Right ascension 18 h at a declination of minus the obliquity, a quarter turn along the
  // ecliptic from the autumn point.
  ExpectVectorNear(WinterPoint(), {std::cos(e), 0, -std::sin(e)}, 1e-12);
  // Its pole is the pole of the precession.
  ExpectVectorNear(Cross(AutumnPoint(), WinterPoint()), EclipticPole(), 1e-12);
  ExpectVectorNear(SunVector(0), AutumnPoint(), 1e-15);
  // The sun moves evenly round its circle, so a quarter of the sidereal year brings it to the
  // winter point.
  ExpectVectorNear(SunVector(kSiderealDaysPerSiderealYear / 4), WinterPoint(), 1e-11);
}

TEST(SunTest, WinterSolsticeAbout91DaysLater) {
  Settings.Year = 1999;
  long double ra_hours = 0;
  long double dec_degrees = 0;
  ToEquatorial(SunVector(SiderealDays(12, 23, 0, 0)), ra_hours, dec_degrees);
  // 23 December is 91 days after the reference date, about 0.3 day short of a quarter year. That
  // leaves the sun some 0.02 h before 18 h, inside the tolerance.
  EXPECT_NEAR(ra_hours, 18, 0.05L);
  EXPECT_NEAR(dec_degrees, -Obliquity, 0.01L);
}

class PlanetTest : public ::testing::Test {
 protected:
  // Settings is a global shared with the tests before; resetting it keeps their hour and minute
  // from moving the planets.
  void SetUp() override { Settings = SettingsRecord{}; }

  static const PlanetElementsRow& Planet(char letter) {
    for (const PlanetElementsRow& row : PlanetElements) {
      if (row.letter == letter) return row;
    }
    // An unknown letter fails the test but still returns a valid row, since the fatal FAIL cannot
    // be used in a function that returns a value.
    ADD_FAILURE() << "no planet " << letter;
    return PlanetElements[0];
  }

  // Sets the settings and the sidereal count of a drawing at the date and time.
  static void SetMoment(int16_t day, int16_t month, int32_t year, int16_t hour, int16_t minute) {
    // The year has to be stored before SiderealDays reads it. The time goes into both places
    // because the sun follows SiderealDayCount while PlanetVector takes the hour from the
    // settings.
    Settings.Year = year;
    Settings.Hour = hour;
    Settings.Minute = minute;
    SiderealDayCount = SiderealDays(month, day, hour, minute);
  }

  // Returns whether the planet stands east of the sun (larger ecliptic longitude).
  static bool EastOfSun(SkyVector planet) {
    // The cross product points to the ecliptic pole's side when the planet is ahead of the sun by
    // less than half a turn, and to the other side when it is behind.
    return Dot(Cross(SunVector(SiderealDayCount), planet), EclipticPole()) > 0;
  }
};

// Slot by slot: the selector letter, the drawing colour and the help screen row.
TEST_F(PlanetTest, TableHoldsTheSlots) {
  struct Slot {
    char letter;
    int16_t colour;
    int16_t legendRow;
  };
  const Slot slots[kPlanetCount] = {{'v', 14, 18}, {'m', 13, 17}, {'r', 12, 19}, {'j', 11, 20},
                                    {'s', 10, 21}, {'u', 2, 22},  {'n', 9, 23},  {'p', 6, 24}};
  for (int i = 0; i < kPlanetCount; ++i) {
    const PlanetElementsRow& planet = PlanetElements[i];
    EXPECT_EQ(planet.letter, slots[i].letter) << "slot " << i + 1;
    EXPECT_EQ(planet.colour, slots[i].colour) << planet.name;
    EXPECT_EQ(planet.legendRow, slots[i].legendRow) << planet.name;
  }
}

TEST_F(PlanetTest, ElementsAgreeWithKeplersThirdLaw) {
  for (const PlanetElementsRow& planet : PlanetElements) {
    EXPECT_EQ(planet.model == OrbitModel::kInner, planet.orbitRatio < 1) << planet.letter;
    const long double orbit_years = std::pow(static_cast<long double>(planet.orbitRatio), 1.5L);
    // The planet and the earth meet again once one has gained a full turn. An orbit ratio of 1.523
    // gives 1.88 years per orbit and 1 / (1 - 1 / 1.88), about 2.14 years or 780 days, between
    // meetings.
    const long double synodic_years = 1 / std::fabs(1 - 1 / orbit_years);
    EXPECT_NEAR(planet.synodicPeriodDays / (synodic_years * kSolarDaysPerSiderealYear), 1, 0.005)
        << planet.letter;
  }
}

TEST_F(PlanetTest, InLineWithTheSunOnTheReferenceDate) {
  for (const PlanetElementsRow& planet : PlanetElements) {
    const CalendarDate& d = planet.referenceDate;
    SetMoment(d.day, d.month, d.year, 0, 0);
    const SkyVector v = PlanetVector(planet.letter, d.day, d.month, d.year);
    const SkyVector sun = SunVector(SiderealDayCount);
    // Exact equality is meant: at phase 0 the planet must be the sun's own vector, without even a
    // rounding error. Widening to long double loses nothing.
    EXPECT_EQ(static_cast<long double>(v.x), static_cast<long double>(sun.x)) << planet.letter;
    EXPECT_EQ(static_cast<long double>(v.y), static_cast<long double>(sun.y)) << planet.letter;
    EXPECT_EQ(static_cast<long double>(v.z), static_cast<long double>(sun.z)) << planet.letter;
  }
}

TEST_F(PlanetTest, HalfASynodicPeriodLater) {
  for (const PlanetElementsRow& planet : PlanetElements) {
    // Half a period after being in line, an outer planet is opposite the sun, while an inner one
    // is in line again on the other side of its orbit.
    const long double expected = planet.model == OrbitModel::kOuter ? kPi : 0;
    EXPECT_TRUE(Near(Elongation(planet, kPi), expected, 1e-15)) << planet.letter;
  }
  // Jupiter, 20 January 1985 + 199.44 days: opposite the sun.
  ASSERT_EQ(DaysBetween(7, 8, 1985, 20, 1, 1985), 199);
  SetMoment(7, 8, 1985, 10, 36);
  ExpectVectorNear(PlanetVector('j', 7, 8, 1985), Negated(SunVector(SiderealDayCount)), 1e-5);
}

TEST_F(PlanetTest, OuterElongationWithoutDivisionByZero) {
  struct Case {
    long double q;
    long double s;
    long double expected;
  };
  // The results run from -pi/2 to 3 pi/2. With s = -1, a tiny positive q gives -pi/2 and a tiny
  // negative one 3 pi/2: the same direction, one full turn apart. With q exactly 0 the sign of s
  // decides, and s = 0 counts as not positive.
  const Case cases[] = {
      {0, 1.523L, kPi / 2},       {0, -1.523L, -kPi / 2}, {0, 0, -kPi / 2},
      {1e-30L, 1, kPi / 2},       {-1e-30L, 1, kPi / 2},  {1e-30L, -1, -kPi / 2},
      {-1e-30L, -1, 3 * kPi / 2}, {-1, 0, kPi},           {1, 1, kPi / 4},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(OuterElongation(c.q, c.s), c.expected, 1e-18)) << c.q << "," << c.s;
  }
  // Mars where a cos M + 1 = 0 (up to rounding).
  const PlanetElementsRow& mars = Planet('r');
  // Solves the equation for M: with a ratio of 1.523 it is about 131 degrees.
  const long double M = std::acos(-1 / static_cast<long double>(mars.orbitRatio));
  // q is a rounding error away from 0, on either side: compare directions.
  EXPECT_TRUE(Near(std::remainder(Elongation(mars, M) - kPi / 2, kTwoPi), 0, 1e-9));
  EXPECT_TRUE(Near(std::remainder(Elongation(mars, -M) + kPi / 2, kTwoPi), 0, 1e-9));
}

TEST_F(PlanetTest, GreatestElongationsOfTheInnerPlanets) {
  struct Case {
    char letter;
    long double expectedDegrees;
  };
  const Case cases[] = {{'v', 46.3L}, {'m', 22.8L}};
  for (const Case& c : cases) {
    const PlanetElementsRow& planet = Planet(c.letter);
    const long double a = planet.orbitRatio;
    // The greatest elongation is where the line of sight touches the orbit, so its sine is the
    // orbit ratio; the arctangent form gives the same angle.
    const long double expected = RadToDeg(std::atan(a / std::sqrt(1 - a * a)));
    EXPECT_NEAR(expected, c.expectedDegrees, 0.05L);
    long double greatest = 0;
    // The curve is flat at its maximum, so a scan that misses the peak by up to half a step is off
    // only by about the square of that, well within the tolerance.
    for (long double M = 0; M < kTwoPi; M += 1e-4L) {
      greatest = std::fmax(greatest, std::fabs(Elongation(planet, M)));
    }
    EXPECT_NEAR(RadToDeg(greatest), expected, 1e-6) << c.letter;
  }
}

TEST_F(PlanetTest, InnerPlanetsOvertakeOuterOnesFallBehind) {
  struct Case {
    char letter;
    int16_t day;
    int16_t month;
    int32_t year;
    bool east;
  };
  // The rows lie on both sides of a reference date, so a reversed sign in either orbit model swaps
  // east and west and fails.
  const Case cases[] = {
      {'v', 20, 6, 1984, true},   // ten days after its reference date: east of the sun
      {'v', 31, 5, 1984, false},  // ten days before it: west
      {'r', 17, 7, 1985, false},  // an outer planet the other way round
      {'r', 27, 6, 1985, true},
  };
  for (const Case& c : cases) {
    SetMoment(c.day, c.month, c.year, 12, 0);
    EXPECT_EQ(EastOfSun(PlanetVector(c.letter, c.day, c.month, c.year)), c.east)
        << c.letter << " " << c.day << "." << c.month;
  }
}

TEST_F(PlanetTest, HourAndMinuteOfTheSettingsMoveThePlanet) {
  SetMoment(10, 6, 1984, 0, 0);
  const SkyVector midnight = PlanetVector('v', 10, 6, 1984);
  // SiderealDayCount is deliberately left at midnight, so the angle between the two vectors is the
  // planet's own motion relative to the sun.
  Settings.Hour = 18;  // the sun stays, the planet moves on
  const SkyVector evening = PlanetVector('v', 10, 6, 1984);
  const long double phase = 0.75L / Planet('v').synodicPeriodDays * kTwoPi;
  // At midnight the planet is in line with the sun, so the angle between the vectors is the whole
  // elongation after 0.75 day. AngleBetween has no sign, while the elongation of this inner planet
  // is negative here, hence the minus.
  EXPECT_NEAR(AngleBetween(midnight, evening), -Elongation(Planet('v'), phase), 1e-8);
}

}  // namespace
