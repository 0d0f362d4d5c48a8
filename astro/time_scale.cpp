#include "astro/time_scale.h"

#include "astro/arithmetic.h"
#include "settings/settings.h"

Real SiderealDayCount;
Real EarthAngle;

namespace {

constexpr int kDaysPerCommonYear = 365;

// The calendar reform: dates from 5 October 1582 on are Gregorian.
bool IsGregorian(int16_t day, int16_t month, int32_t year) {
  return year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 5)));
}

// Day number of a Gregorian date; the offsets make 15 October follow Julian 4 October 1582.
int32_t GregorianDayCount(int16_t day, int16_t month, int32_t year) {
  const int32_t leap_days = month < 3
                                ? (year - 1581) / 4 - (year - 1501) / 100 + (year - 1201) / 400
                                : (year - 1580) / 4 - (year - 1500) / 100 + (year - 1200) / 400;
  return kDaysPerCommonYear * year + leap_days + CumulativeDays[month] + day + 19;
}

// Day number of a Julian date in a year from 1 on.
int32_t JulianDayCount(int16_t day, int16_t month, int32_t year) {
  const int32_t leap_days = month < 3 ? (year - 1) / 4 : year / 4;
  return kDaysPerCommonYear * (year - 1) + leap_days + CumulativeDays[month] + day - 1;
}

// Day number of a date in a year before 1; the truncating divisions keep the count continuous.
int32_t EarlyDayCount(int16_t day, int16_t month, int32_t year) {
  const int32_t a = year + 1;
  const int32_t leap_base = month < 3 ? a : a + 1;
  const int32_t leap_days = leap_base / 4 - leap_base / 100 + leap_base / 400;
  const int32_t n = kDaysPerCommonYear * (a - 1) + leap_days + CumulativeDays[month] + day - 1;
  return (a < 0 || (a == 0 && month < 3)) ? n - 1 : n;
}

// Brings month into 1..12, moving whole years into year.
void CarryMonthIntoYear(int16_t& month, int32_t& year) {
  const int32_t from_january = month - 1;
  const int32_t years = from_january / kMonthsPerYear - (from_january % kMonthsPerYear < 0 ? 1 : 0);
  month = static_cast<int16_t>(from_january - years * kMonthsPerYear + 1);
  year = StepYears(year, years);
}

// Returns the sidereal days from the reference date to the moment in Settings.Year, evaluated
// in the real type T.
template <typename T>
T SiderealDaysAs(int16_t month, int16_t day, int16_t hour, int16_t minute) {
  const int32_t k = DaysBetween(day, month, Settings.Year, ReferenceDate.day, ReferenceDate.month,
                                ReferenceDate.year);
  const T solar_days = k + HoursAsDays<T>(hour) + MinutesAsDays<T>(minute);
  return solar_days * kSiderealDaysPerSiderealYearAs<T> / kSolarDaysPerSiderealYearAs<T>;
}

// How far, in units of the last place of a double, the double evaluation of the sidereal days
// may lie from the long double one: its five roundings and the two constants', with room.
constexpr int kSiderealDaysErrorUnits = 8;

}  // namespace

int32_t DayCount(int16_t day, int16_t month, int32_t year) {
  if (month < 1 || month > kMonthsPerYear) CarryMonthIntoYear(month, year);
  year = DaysCountedYear(year);
  if (IsGregorian(day, month, year)) return GregorianDayCount(day, month, year);
  if (year >= 1) return JulianDayCount(day, month, year);
  return EarlyDayCount(day, month, year);
}

int32_t DaysBetween(int16_t day1, int16_t month1, int32_t year1, int16_t day2, int16_t month2,
                    int32_t year2) {
  return DayCount(day1, month1, year1) - DayCount(day2, month2, year2);
}

AstroReal SiderealDays(int16_t month, int16_t day, int16_t hour, int16_t minute) {
  return SiderealDaysAs<AstroReal>(month, day, hour, minute);
}

Real StoredSiderealDays(int16_t month, int16_t day, int16_t hour, int16_t minute) {
  const AstroReal days = SiderealDays(month, day, hour, minute);
  if constexpr (sizeof(AstroReal) < sizeof(long double)) {
    if (NearRoundingBoundary(days, kSiderealDaysErrorUnits)) {
      return SiderealDaysAs<long double>(month, day, hour, minute);
    }
  }
  return days;
}

AstroReal EarthAngleOf(AstroReal sidereal_days) {
  return Frac(sidereal_days) * 2 * kPi;
}
