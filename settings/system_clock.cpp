/*
 * Takes one reading of the current date and time, either local mean time at the start-up longitude
 * or the backend's own clock, and compares it with the global Settings or writes it there. Passing
 * the same reading to both functions keeps them consistent: right after the copy, the comparison
 * holds.
 */
#include "settings/system_clock.h"

#include <algorithm>

#include "screen/backend.h"
#include "screen/clock.h"
#include "screen/clock_units.h"
#include "settings/mean_time.h"
#include "settings/settings.h"
#include "settings/start_options.h"

namespace {

// Milliseconds from the reading to the clock's next minute, 1..60000. In a leap second (second
// 60) the next minute begins when that second ends.
int MillisecondsToNextMinute(int second, int hundredths) {
  const int into_second = hundredths * kMsPerHundredth;
  // At second 59 and 75 hundredths this gives 60000 - 59000 - 750 = 250; at second 60 and 25
  // hundredths, 1000 - 250 = 750.
  const int remaining = second < kSecondsPerMinute
                            ? kMsPerMinute - second * kMsPerSecond - into_second
                            : kMsPerSecond - into_second;
  // Keeps the wait at least 1 ms, even if the hundredths reach a full second.
  return std::clamp(remaining, 1, kMsPerMinute);
}

}  // namespace

ClockReading ReadClock() {
  // Tests whether a longitude was given, not its value, so longitude 0 also selects local mean
  // time.
  if (StartUp.longitudeDeg) {
    const LocalTime t = LocalMeanTime(ActiveBackend().Now(), *StartUp.longitudeDeg);
    return {t.year,
            static_cast<int16_t>(t.month),
            static_cast<int16_t>(t.day),
            static_cast<int16_t>(t.hour),
            static_cast<int16_t>(t.minute),
            MillisecondsToNextMinute(t.second, t.hundredths)};
  }
  uint16_t year, month, day, day_of_week, hour, minute, second, hundredths;
  GetDate(year, month, day, day_of_week);
  GetTime(hour, minute, second, hundredths);
  return {static_cast<int32_t>(year),   static_cast<int16_t>(month),
          static_cast<int16_t>(day),    static_cast<int16_t>(hour),
          static_cast<int16_t>(minute), MillisecondsToNextMinute(second, hundredths)};
}

// Ignores msToNextMinute, so the answer stays the same throughout a minute.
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
