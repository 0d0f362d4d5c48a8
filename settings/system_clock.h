// The system clock as the settings take it: date and time to the minute, the zone's time or,
// with a longitude among the start-up options, the local mean time there.
#pragma once

#include <cstdint>

struct ClockReading {
  int32_t year;  // the clock's year, widened with zero high bits
  int16_t month, day, hour, minute;
  int msToNextMinute;  // milliseconds until the clock's minute changes, 1..60000
};

ClockReading ReadClock();
// Whether the settings' date and time are the clock's minute.
bool SettingsShowClock(const ClockReading& clock);
// Replaces the settings' date and time by the clock's.
void CopyClockToSettings(const ClockReading& clock);
