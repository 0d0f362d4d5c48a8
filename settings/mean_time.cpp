/*
 * Converts a zone clock reading to UTC milliseconds, adds the longitude's share of a day, and
 * splits the sum into calendar fields again, so a shift past midnight also carries into the date
 * and weekday.
 */
#include "settings/mean_time.h"

#include <cmath>
#include <cstdint>
#include <ctime>

#include "screen/clock_units.h"

namespace {

constexpr double kMsPerDegree = 4.0 * kMsPerMinute;  // the earth turns a degree in 4 minutes

}  // namespace

LocalTime LocalMeanTime(const LocalTime& zone_time, double longitude_deg) {
  std::tm fields{};
  fields.tm_year = zone_time.year - 1900;
  fields.tm_mon = zone_time.month - 1;
  fields.tm_mday = zone_time.day;
  fields.tm_hour = zone_time.hour;
  fields.tm_min = zone_time.minute;
  fields.tm_sec = zone_time.second;
  // timegm takes the fields as UTC, so the zone's offset still has to come off.
  const int64_t utc_ms =
      (static_cast<int64_t>(timegm(&fields)) - zone_time.utcOffsetS) * kMsPerSecond +
      static_cast<int64_t>(zone_time.hundredths) * kMsPerHundredth;
  const int64_t mean_ms = utc_ms + std::llround(longitude_deg * kMsPerDegree);
  // Whole seconds rounded down, also before 1970, and the hundredths of the one begun.
  const int64_t seconds = mean_ms / kMsPerSecond - (mean_ms % kMsPerSecond < 0 ? 1 : 0);
  // At -1 ms the second begun is -1 and this gives 999, so the hundredths stay within 0..99.
  const auto into_second_ms = static_cast<int>(mean_ms - seconds * kMsPerSecond);
  const auto whole = static_cast<std::time_t>(seconds);
  std::tm mean{};
  gmtime_r(&whole, &mean);
  // The offset returned is the longitude's own, no longer the zone's: 10 degrees east gives 2400
  // s.
  return {mean.tm_year + 1900,
          mean.tm_mon + 1,
          mean.tm_mday,
          mean.tm_wday,
          mean.tm_hour,
          mean.tm_min,
          mean.tm_sec,
          into_second_ms / kMsPerHundredth,
          static_cast<int>(std::lround(longitude_deg * kMsPerDegree / kMsPerSecond))};
}
