// The units of the clock's readings and of timeouts, converted between.
#pragma once

#include <cstdint>

inline constexpr int kHundredthsPerSecond = 100;
inline constexpr int kMsPerSecond = 1000;
inline constexpr int kMsPerHundredth = kMsPerSecond / kHundredthsPerSecond;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kMsPerMinute = kSecondsPerMinute * kMsPerSecond;
inline constexpr int kMsPerHour = 60 * kMsPerMinute;  // the clock's own hour and day, apart
inline constexpr int kMsPerDay = 24 * kMsPerHour;     // from the calendar's units in astro/
inline constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
inline constexpr int64_t kNanosecondsPerMs = kNanosecondsPerSecond / kMsPerSecond;
inline constexpr int64_t kNanosecondsPerHundredth = kNanosecondsPerSecond / kHundredthsPerSecond;
