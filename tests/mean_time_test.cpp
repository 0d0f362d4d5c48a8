// Local mean time: with a longitude, "now" is the time of that meridian worked out from the zone
// clock's UTC, whatever the zone and its daylight saving; the picture is the one of that time
// typed, and real time's minute turns with it. The table's expected times come from Python's
// zoneinfo (offset of the zone at the local time, then UTC plus 4 minutes per degree), to the
// millisecond within the minute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/headless.h"
#include "screen/video.h"
#include "settings/settings.h"
#include "settings/start_options.h"
#include "settings/system_clock.h"
#include "shell/command_line.h"
#include "shell/program.h"

namespace {

// Zone times are written with five values and so stand at the start of their minute. The sixth is
// filled in for the mean times, whose 4 minutes per degree seldom come to whole minutes.
struct ClockTime {
  int year, month, day, hour, minute;
  int msIntoMinute = 0;
};

struct MeanTimeCase {
  const char* place;
  double longitudeDeg;
  ClockTime zoneTime;
  // Seconds ahead of UTC, negative to the west: zone time minus this is UTC.
  int utcOffsetS;
  ClockTime meanTime;
};

const MeanTimeCase kCases[] = {
    {"Amsterdam (CET)", 4.9, {2025, 1, 15, 22, 0}, 3600, {2025, 1, 15, 21, 19, 36000}},
    {"Amsterdam (CEST)", 4.9, {2025, 7, 15, 22, 0}, 7200, {2025, 7, 15, 20, 19, 36000}},
    {"Amsterdam (CEST)", 4.9, {2025, 3, 30, 3, 30}, 7200, {2025, 3, 30, 1, 49, 36000}},
    {"Madrid (CEST)", -3.7, {2025, 6, 21, 23, 0}, 7200, {2025, 6, 21, 20, 45, 12000}},
    {"New York (EDT)", -74.01, {2025, 11, 2, 1, 30}, -14400, {2025, 11, 2, 0, 33, 57600}},
    {"Los Angeles (PDT)", -118.24, {2025, 3, 9, 3, 15}, -25200, {2025, 3, 9, 2, 22, 2400}},
    {"Honolulu (HST)", -157.86, {2025, 12, 31, 23, 50}, -36000, {2025, 12, 31, 23, 18, 33600}},
    {"Cape Town (SAST)", 18.42, {2025, 6, 1, 20, 0}, 7200, {2025, 6, 1, 19, 13, 40800}},
    {"Sydney (AEDT)", 151.21, {2025, 10, 5, 3, 30}, 39600, {2025, 10, 5, 2, 34, 50400}},
    {"Sydney (AEDT)", 151.21, {2025, 4, 6, 2, 30}, 39600, {2025, 4, 6, 1, 34, 50400}},
    {"Kolkata (IST)", 88.36, {2025, 2, 1, 0, 5}, 19800, {2025, 2, 1, 0, 28, 26400}},
    {"Kathmandu (+0545)", 85.32, {2025, 8, 8, 5, 45}, 20700, {2025, 8, 8, 5, 41, 16800}},
    {"Auckland (NZDT)", 174.76, {2025, 1, 1, 0, 10}, 46800, {2024, 12, 31, 22, 49, 2400}},
    {"Tokyo (JST)", 139.69, {2024, 2, 29, 23, 59}, 32400, {2024, 3, 1, 0, 17, 45600}},
    {"Reykjavik (GMT)", -21.94, {2025, 5, 5, 12, 0}, 0, {2025, 5, 5, 10, 32, 14400}},
    {"Chatham Islands (+1345)", -176.56, {2025, 9, 28, 3, 45}, 49500, {2025, 9, 27, 2, 13, 45600}},
};

std::vector<std::string> Args(std::vector<std::string> args) {
  args.insert(args.begin(), {"--display", "vga"});
  return args;
}

// The visible page of the first picture the options draw, with the zone clock at the case's
// time.
std::vector<uint8_t> FirstPicture(const MeanTimeCase& c, const std::vector<std::string>& args) {
  const CommandLine line = ParseCommandLine(Args(args));
  EXPECT_EQ(line.action, CommandLine::kRun) << line.error;
  HeadlessBackend backend;
  const ClockTime& t = c.zoneTime;
  backend.SetClock(t.year, t.month, t.day, t.hour, t.minute);
  backend.utcOffsetS = c.utcOffsetS;
  std::vector<uint8_t> page;
  // The page is copied by the key script while the program runs. The callback holds a reference to
  // the local, so the local has to outlive RunProgram.
  backend.Type(" D").Then([&] { page = Video.pages[Video.visualPage]; });
  SetBackend(&backend);
  RunProgram(line.start);
  // The backend is a local, so the global pointer to it is cleared before it goes out of scope.
  SetBackend(nullptr);
  // An empty page means the callback never ran. Two such pages would compare equal and let the
  // caller's check pass with nothing drawn.
  EXPECT_FALSE(page.empty()) << c.place;
  return page;
}

TEST(MeanTimeTest, NowIsTheLocalMeanTimeOfTheLongitude) {
  for (const MeanTimeCase& c : kCases) {
    const ClockTime& m = c.meanTime;
    // to_string writes plain decimals, 4.9 as 4.900000, and never an exponent, which the option
    // refuses.
    const std::string longitude = std::to_string(c.longitudeDeg);
    int16_t shown[5] = {};
    const CommandLine line = ParseCommandLine(Args({"--longitude", longitude}));
    HeadlessBackend backend;
    backend.SetClock(c.zoneTime.year, c.zoneTime.month, c.zoneTime.day, c.zoneTime.hour,
                     c.zoneTime.minute);
    backend.utcOffsetS = c.utcOffsetS;
    backend.Type(" ").Then([&] {
      shown[0] = static_cast<int16_t>(Settings.Year);
      shown[1] = Settings.Month;
      shown[2] = Settings.Day;
      shown[3] = Settings.Hour;
      shown[4] = Settings.Minute;
    });
    SetBackend(&backend);
    // ReadClock takes no arguments and is called here before RunProgram, so the longitude has to
    // reach it through this global.
    StartUp = line.start;
    // For Amsterdam 60000 - 36000 leaves 24000 ms: the minute turns with the meridian's time,
    // though the zone clock stands at a full minute.
    EXPECT_EQ(ReadClock().msToNextMinute, 60000 - m.msIntoMinute) << c.place;
    RunProgram(line.start);
    SetBackend(nullptr);
    EXPECT_EQ(shown[0], m.year) << c.place;
    EXPECT_EQ(shown[1], m.month) << c.place;
    EXPECT_EQ(shown[2], m.day) << c.place;
    EXPECT_EQ(shown[3], m.hour) << c.place;
    EXPECT_EQ(shown[4], m.minute) << c.place;

    const std::string date =
        std::to_string(m.day) + "/" + std::to_string(m.month) + "/" + std::to_string(m.year);
    const std::string time = std::to_string(m.hour) + ":" + std::to_string(m.minute);
    // Both runs have the same zone clock. The second has no longitude, so its typed date and time
    // are already the mean time, and the pages must match byte for byte.
    EXPECT_EQ(FirstPicture(c, {"--longitude", longitude}),
              FirstPicture(c, {"--date", date, "--time", time}))
        << c.place;
  }
}

TEST(MeanTimeTest, WithoutALongitudeNowIsTheZoneClock) {
  const MeanTimeCase& amsterdam = kCases[0];
  // The global may still hold a longitude from an earlier test, which would shift this reading.
  StartUp = {};
  HeadlessBackend backend;
  backend.SetClock(2025, 1, 15, 22, 0, 30);
  backend.utcOffsetS = amsterdam.utcOffsetS;
  SetBackend(&backend);
  const ClockReading clock = ReadClock();
  SetBackend(nullptr);
  EXPECT_EQ(clock.hour, 22);
  EXPECT_EQ(clock.minute, 0);
  // The clock stands 30 s into its minute, so 30000 ms remain. With the longitude of 4.9 degrees
  // applied it would read 21:20:06 instead.
  EXPECT_EQ(clock.msToNextMinute, 30000);
}

TEST(MeanTimeTest, ALongitudeOutsideItsRangeOrFormIsRefused) {
  // The first two are out of range and the rest are malformed: a point needs digits on both sides,
  // and a comma, an exponent or a second sign is refused.
  for (const char* value : {"180.5", "-181", "4,9", "4.", ".5", "1e2", "east", "", "--4"}) {
    const CommandLine line = ParseCommandLine({"--longitude", value});
    EXPECT_EQ(line.action, CommandLine::kUsageError) << value;
  }
  // Both limits belong to the range.
  for (const char* value : {"-180", "180", "0", "4.9", "-74.0060"}) {
    EXPECT_EQ(ParseCommandLine({"--longitude", value}).action, CommandLine::kRun) << value;
  }
}

}  // namespace
