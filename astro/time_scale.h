// Calendar day numbers and the sidereal time elapsed since the reference date.
#pragma once

#include <cstdint>

#include "astro/calendar_units.h"
#include "astro/real.h"

struct CalendarDate {
  int16_t day;
  int16_t month;  // 1..12
  int32_t year;   // years below 1 are before the year 1
};

// 23 September 1999 at 00:00: the precession angle, the earth angle and the sun's angle are
// all zero at this moment.
inline constexpr CalendarDate ReferenceDate{23, 9, 1999};

// The sidereal year counted in solar days, and in sidereal days (one more: the sun's turn), as
// the real type T holds them.
template <typename T>
inline constexpr T kSolarDaysPerSiderealYearAs = 365.2563657L;
template <typename T>
inline constexpr T kSiderealDaysPerSiderealYearAs = 366.2563657L;
inline constexpr AstroReal kSolarDaysPerSiderealYear = kSolarDaysPerSiderealYearAs<AstroReal>;
inline constexpr AstroReal kSiderealDaysPerSiderealYear = kSiderealDaysPerSiderealYearAs<AstroReal>;

// Returns the hours or the minutes as days, in the real type T.
template <typename T = AstroReal>
T HoursAsDays(int16_t hours) {
  return hours / static_cast<T>(kHoursPerDay);
}
template <typename T = AstroReal>
T MinutesAsDays(int16_t minutes) {
  return minutes / static_cast<T>(kMinutesPerDay);
}

// Days before the first of each month in a common year; index = month 1..12, [0] unused.
inline constexpr int16_t CumulativeDays[kMonthsPerYear + 1] = {0,   0,   31,  59,  90,  120, 151,
                                                               181, 212, 243, 273, 304, 334};

// Time of the current drawing: sidereal days since the reference date and the earth's
// rotation angle in radians, in (-2 pi, 2 pi), negative before the reference date.
extern Real SiderealDayCount;
extern Real EarthAngle;

// Returns the days from 1 January of the year 1 to the date, in the date's own calendar
// (Gregorian from 5 October 1582, Julian before), the year 0 as DaysCountedYear takes it. The
// day is not checked against the month's length. A month outside 1..12 is carried into the year
// with StepYears: month 13 is January of the next year, month 0 December of the year before.
int32_t DayCount(int16_t day, int16_t month, int32_t year);

// Returns DayCount of the first date minus DayCount of the second, in days.
int32_t DaysBetween(int16_t day1, int16_t month1, int32_t year1, int16_t day2, int16_t month2,
                    int32_t year2);

// Returns the sidereal days from the reference date to the moment in Settings.Year; negative
// before it.
AstroReal SiderealDays(int16_t month, int16_t day, int16_t hour, int16_t minute);

// Returns SiderealDays stored as a Real, as the long double reference stores it: where the
// working type's result lies too close to a rounding boundary of the stored real for its
// precision to tell the side, the days are evaluated again in long double.
Real StoredSiderealDays(int16_t month, int16_t day, int16_t hour, int16_t minute);

// Returns the earth's rotation angle 2 pi Frac(sidereal_days) in radians, in (-2 pi, 2 pi).
AstroReal EarthAngleOf(AstroReal sidereal_days);
