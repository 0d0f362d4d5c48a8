#include "settings/system_clock.h"

#include "screen/clock.h"
#include "settings/settings.h"

namespace {
constexpr int kMillisecondsPerMinute = 60000;
}

ClockReading ReadClock() {
  uint16_t year, month, day, day_of_week, hour, minute, second, hundredths;
  GetDate(year, month, day, day_of_week);
  GetTime(hour, minute, second, hundredths);
  const int ms_into_minute = second * 1000 + hundredths * 10;
  return {static_cast<int32_t>(year),   static_cast<int16_t>(month),
          static_cast<int16_t>(day),    static_cast<int16_t>(hour),
          static_cast<int16_t>(minute), kMillisecondsPerMinute - ms_into_minute};
}

bool SettingsShowClock(const ClockReading& clock) {
  return clock.minute == Settings.Minute && clock.hour == Settings.Hour &&
         clock.day == Settings.Day && clock.month == Settings.Month && clock.year == Settings.Year;
}

void CopyClockToSettings(const ClockReading& clock) {
  Settings.Year = clock.year;
  Settings.Month = clock.month;
  Settings.Day = clock.day;
  Settings.Hour = clock.hour;
  Settings.Minute = clock.minute;
}
