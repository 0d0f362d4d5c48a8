// Units and years of the calendar, shared by the time scale and the date steps.
#pragma once

#include <cstdint>

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kMinutesPerDay = kHoursPerDay * kMinutesPerHour;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kDaysInLongestMonth = 31;

// The years run ..., -2, -1, 1, 2, ...: the year before 1 is -1 (1 BC). The year 0, which can be
// typed, is no year of its own. Its dates are those of the year 1 wherever days are counted
// (DaysCountedYear); stepped, it stands between -1 and 1, so n years from it give the year n
// either way (StepYears). This is the one rule for the year 0.

// Returns the year whose dates the year's dates are: the year 0 counts as the year 1.
inline constexpr int32_t DaysCountedYear(int32_t year) {
  return year == 0 ? 1 : year;
}

// Returns the year `years` years after `year` (before it for negative `years`), passing over
// the year 0 both ways.
inline constexpr int32_t StepYears(int32_t year, int32_t years) {
  const int32_t sum = year + years;
  if (year > 0 && sum <= 0) return sum - 1;
  if (year < 0 && sum >= 0) return sum + 1;
  return sum;
}
