// Units of the calendar, shared by the time scale and the date steps.
#pragma once

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kMinutesPerDay = kHoursPerDay * kMinutesPerHour;
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kDaysInLongestMonth = 31;
