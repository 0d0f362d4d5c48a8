/*
 * Adds a step to a date by carrying from minutes up to years. Days are settled against real month
 * lengths before the month and year steps apply, and the day is cut to the final month last.
 */
#include "settings/date_arithmetic.h"

namespace {

bool IsLeapYear(int32_t year) {
  // With no year 0, the year before 1 is -1, so the leap years there are -1, -5, -9.
  return year >= 0 ? year % 4 == 0 : (year + 1) % 4 == 0;
}

}  // namespace

int16_t DaysInMonth(int16_t month, int32_t year) {
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return IsLeapYear(year) ? 29 : 28;
    default:
      return kDaysInLongestMonth;
  }
}

DateTime AddDateTime(DateTime start, DateTimeStep step) {
  int32_t year = start.year;
  int month = start.month;
  int32_t years = step.years;
  int days = step.days;
  int hours = step.hours;

  int minute = start.minute + step.minutes;
  for (; minute > kMinutesPerHour - 1; minute -= kMinutesPerHour) ++hours;
  // Minute 10 with a step of -15 gives -5, which becomes 55 with one hour less.
  for (; minute < 0; minute += kMinutesPerHour) --hours;

  int hour = start.hour + hours;
  for (; hour > kHoursPerDay - 1; hour -= kHoursPerDay) ++days;
  for (; hour < 0; hour += kHoursPerDay) --days;

  int day = start.day + days;
  while (day < 1) {
    day += DaysInMonth(static_cast<int16_t>(month - 1), year);
    --month;  // month 0, December of the year before, wraps with the month step below
  }
  while (day > DaysInMonth(static_cast<int16_t>(month), year)) {
    day -= DaysInMonth(static_cast<int16_t>(month), year);
    if (++month > kMonthsPerYear) {
      month -= kMonthsPerYear;
      year = StepYears(year, 1);
    }
  }

  // One day back from 1 January arrives here as day 31 of month 0; with no month step it becomes
  // month 12 and the year drops by one.
  int new_month = month + step.months;
  if (new_month < 1) {
    new_month += kMonthsPerYear;
    --years;
  }
  for (; new_month > kMonthsPerYear; new_month -= kMonthsPerYear) ++years;

  const int32_t new_year = StepYears(year, years);
  const int16_t last_day = DaysInMonth(static_cast<int16_t>(new_month), new_year);
  // 31 January plus one month becomes 28 or 29 February.
  if (day > last_day) day = last_day;
  return {new_year, static_cast<int16_t>(new_month), static_cast<int16_t>(day),
          static_cast<int16_t>(hour), static_cast<int16_t>(minute)};
}
