// Units of the calendar, shared by the time scale and the date steps; those of the clock are the
// platform clock's.
#pragma once

#include "screen/clock_units.h"

inline constexpr int kMinutesPerDay = kHoursPerDay * kMinutesPerHour;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kDaysInLongestMonth = 31;
