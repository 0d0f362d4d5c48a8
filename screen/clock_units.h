// The units of the clock's readings and of timeouts, converted between.
#pragma once

#include <cstdint>

inline constexpr int kHundredthsPerSecond = 100;
inline constexpr int kMsPerSecond = 1000;
inline constexpr int kMsPerHundredth = kMsPerSecond / kHundredthsPerSecond;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kMinutesPerHour = 60;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kMsPerMinute = kSecondsPerMinute * kMsPerSecond;
inline constexpr int kMsPerDay = kHoursPerDay * kMinutesPerHour * kMsPerMinute;
inline constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
inline constexpr int64_t kNanosecondsPerHundredth = kNanosecondsPerSecond / kHundredthsPerSecond;
