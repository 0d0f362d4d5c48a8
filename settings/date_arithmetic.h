// Date and time steps of the automatic animation. Leap years follow the Julian rule for all
// years, with negative years counted BC.
#pragma once

#include <cstdint>

#include "astro/calendar_units.h"

struct DateTime {
  int32_t year;
  int16_t month, day, hour, minute;
};

struct DateTimeStep {
  int32_t years;
  int16_t months, days, hours, minutes;
};

// The length of the month in days, 28..31; month 0 is December of the year before.
int16_t DaysInMonth(int16_t month, int32_t year);
// The date and time one step later. Every carry of minutes, hours, days and months into the
// year and every year step counts the years with StepYears, so the year 0 is passed over.
DateTime AddDateTime(DateTime start, DateTimeStep step);
