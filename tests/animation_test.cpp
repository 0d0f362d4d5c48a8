// Date steps, automatic steps and real-time mode.
#include "settings/animation.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <vector>

#include "astro/time_scale.h"
#include "graphics_fixture.h"
#include "screen/clock_units.h"
#include "screen/scan_codes.h"
#include "screen_reading.h"
#include "settings/date_arithmetic.h"
#include "settings/settings.h"
#include "settings/start_options.h"
#include "shell/exit_codes.h"
#include "shell/key_reader.h"
#include "shell/program.h"

namespace {

TEST(DateArithmeticTest, StepsAndCarries) {
  struct Case {
    DateTime start;
    DateTimeStep step;
    DateTime expected;
  } cases[] = {
      {{2025, 12, 31, 23, 59}, {0, 0, 0, 0, 1}, {2026, 1, 1, 0, 0}},  // year end
      {{2024, 3, 1, 10, 0}, {0, 0, -1, 0, 0}, {2024, 2, 29, 10, 0}},  // leap day
      {{2025, 3, 1, 10, 0}, {0, 0, -1, 0, 0}, {2025, 2, 28, 10, 0}},
      {{2025, 1, 1, 10, 0}, {0, 0, -1, 0, 0}, {2024, 12, 31, 10, 0}},  // borrowed December
      {{2025, 1, 31, 0, 0}, {0, 1, 0, 0, 0}, {2025, 2, 28, 0, 0}},     // day limit last
      {{2024, 2, 29, 0, 0}, {1, 0, 0, 0, 0}, {2025, 2, 28, 0, 0}},
      {{2028, 2, 29, 0, 0}, {4, 0, 0, 0, 0}, {2032, 2, 29, 0, 0}},
      {{1900, 2, 28, 0, 0}, {0, 0, 1, 0, 0}, {1900, 2, 29, 0, 0}},  // Julian rule throughout
      {{-5, 2, 28, 0, 0}, {0, 0, 1, 0, 0}, {-5, 2, 29, 0, 0}},      // -5 is a leap year
      {{-2, 2, 28, 0, 0}, {0, 0, 1, 0, 0}, {-2, 3, 1, 0, 0}},
      {{1, 6, 1, 0, 0}, {-1, 0, 0, 0, 0}, {-1, 6, 1, 0, 0}},  // no year 0 going back
      {{-1, 6, 1, 0, 0}, {-2, 0, 0, 0, 0}, {-3, 6, 1, 0, 0}},
      {{-1, 6, 1, 0, 0}, {1, 0, 0, 0, 0}, {1, 6, 1, 0, 0}},  // nor going forward
      {{-2, 6, 1, 0, 0}, {5, 0, 0, 0, 0}, {4, 6, 1, 0, 0}},
      {{2025, 5, 10, 10, 0}, {0, 0, 0, 99, 0}, {2025, 5, 14, 13, 0}},  // 4 days 3 hours
      {{2025, 5, 10, 0, 5}, {0, 0, 0, 0, -9}, {2025, 5, 9, 23, 56}},
      {{2025, 1, 15, 0, 0}, {0, -1, 0, 0, 0}, {2024, 12, 15, 0, 0}},
      {{2025, 11, 15, 0, 0}, {0, 99, 0, 0, 0}, {2034, 2, 15, 0, 0}},
  };
  for (const Case& c : cases) {
    const DateTime r = AddDateTime(c.start, c.step);
    SCOPED_TRACE(testing::Message() << c.start.day << "/" << c.start.month << "/" << c.start.year);
    EXPECT_EQ(r.year, c.expected.year);
    EXPECT_EQ(r.month, c.expected.month);
    EXPECT_EQ(r.day, c.expected.day);
    EXPECT_EQ(r.hour, c.expected.hour);
    EXPECT_EQ(r.minute, c.expected.minute);
  }
}

// The years run -2, -1, 1, 2: carries from every unit and year steps skip the year 0 both ways.
TEST(DateArithmeticTest, EveryCarryPassesOverTheYearZero) {
  struct Case {
    DateTime start;
    DateTimeStep step;
    DateTime expected;
  } cases[] = {
      {{-1, 12, 31, 23, 59}, {0, 0, 0, 0, 1}, {1, 1, 1, 0, 0}},    // minute
      {{-1, 12, 31, 23, 59}, {0, 0, 0, 1, 0}, {1, 1, 1, 0, 59}},   // hour
      {{-1, 12, 31, 23, 59}, {0, 0, 1, 0, 0}, {1, 1, 1, 23, 59}},  // day
      {{-1, 12, 1, 0, 0}, {0, 1, 0, 0, 0}, {1, 1, 1, 0, 0}},       // month
      {{-1, 12, 31, 0, 0}, {1, 0, 1, 0, 0}, {2, 1, 1, 0, 0}},      // year and day
      {{-1, 6, 1, 0, 0}, {1, 0, 0, 0, 0}, {1, 6, 1, 0, 0}},        // year
      {{1, 1, 1, 0, 0}, {0, 0, 0, 0, -1}, {-1, 12, 31, 23, 59}},
      {{1, 1, 1, 0, 0}, {0, 0, 0, -1, 0}, {-1, 12, 31, 23, 0}},
      {{1, 1, 1, 0, 0}, {0, 0, -1, 0, 0}, {-1, 12, 31, 0, 0}},
      {{1, 1, 1, 0, 0}, {0, -1, 0, 0, 0}, {-1, 12, 1, 0, 0}},
      {{1, 1, 1, 0, 0}, {-1, 0, -1, 0, 0}, {-2, 12, 31, 0, 0}},
      {{1, 6, 1, 0, 0}, {-1, 0, 0, 0, 0}, {-1, 6, 1, 0, 0}},
      {{-1, 12, 31, 20, 0}, {0, 0, 0, 9, 0}, {1, 1, 1, 5, 0}},  // a carry inside a bigger step
      {{-2, 2, 28, 0, 0}, {3, 0, 1, 0, 0}, {2, 3, 1, 0, 0}},
      // A typed year 0 stands between -1 and 1: one year or one day either way leaves it.
      {{0, 12, 31, 23, 59}, {0, 0, 0, 0, 1}, {1, 1, 1, 0, 0}},
      {{0, 6, 15, 0, 0}, {1, 0, 0, 0, 0}, {1, 6, 15, 0, 0}},
      {{0, 6, 15, 0, 0}, {-1, 0, 0, 0, 0}, {-1, 6, 15, 0, 0}},
      {{0, 1, 1, 0, 0}, {0, 0, -1, 0, 0}, {-1, 12, 31, 0, 0}},
      {{0, 1, 1, 0, 0}, {0, -1, 0, 0, 0}, {-1, 12, 1, 0, 0}},
      {{0, 6, 15, 0, 0}, {-3, 0, 0, 0, 0}, {-3, 6, 15, 0, 0}},
      {{0, 2, 28, 0, 0}, {0, 0, 1, 0, 0}, {0, 2, 29, 0, 0}},  // and stays while no carry leaves it
  };
  for (const Case& c : cases) {
    const DateTime r = AddDateTime(c.start, c.step);
    SCOPED_TRACE(testing::Message() << c.start.day << "/" << c.start.month << "/" << c.start.year
                                    << " " << c.start.hour << ":" << c.start.minute);
    EXPECT_EQ(r.year, c.expected.year);
    EXPECT_EQ(r.month, c.expected.month);
    EXPECT_EQ(r.day, c.expected.day);
    EXPECT_EQ(r.hour, c.expected.hour);
    EXPECT_EQ(r.minute, c.expected.minute);
  }
}

// A backward step moves the sky, whose day count takes the year 0 as the year 1, back by the
// step's own length, also from the year 0.
TEST(DateArithmeticTest, BackwardStepsMoveTheSkyByTheirLength) {
  struct Case {
    DateTime start;
    DateTimeStep step;
    int32_t days;
  } cases[] = {
      {{0, 6, 15, 0, 0}, {-1, 0, 0, 0, 0}, -365}, {{0, 1, 1, 0, 0}, {0, 0, -1, 0, 0}, -1},
      {{0, 1, 1, 0, 0}, {0, -1, 0, 0, 0}, -31},   {{1, 6, 15, 0, 0}, {-1, 0, 0, 0, 0}, -365},
      {{1, 1, 1, 0, 0}, {0, 0, -1, 0, 0}, -1},    {{2, 1, 1, 0, 0}, {-2, 0, 0, 0, 0}, -731},
  };
  for (const Case& c : cases) {
    const DateTime r = AddDateTime(c.start, c.step);
    EXPECT_EQ(DaysBetween(r.day, r.month, r.year, c.start.day, c.start.month, c.start.year), c.days)
        << c.start.day << "/" << c.start.month << "/" << c.start.year;
  }
}

TEST(DateArithmeticTest, MonthLengths) {
  EXPECT_EQ(DaysInMonth(0, 2025), 31) << "December before January";
  EXPECT_EQ(DaysInMonth(4, 2025), 30);
  EXPECT_EQ(DaysInMonth(2, 0), 29);
  EXPECT_EQ(DaysInMonth(2, -1), 29);
  EXPECT_EQ(DaysInMonth(2, -101), 29) << "no century rule here, unlike the day count";
  EXPECT_EQ(DaysInMonth(2, -3), 28);
  EXPECT_EQ(DaysInMonth(2, 2100), 29);
}

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_.SetClock(2025, 6, 21, 12, 0, 30);
    StartGraphicsScreen(backend_, 3, 1);  // two pages: the animation fields exist
  }
  HeadlessBackend backend_;
};

TEST_F(AnimationTest, AutomaticStepsStopOnAKeyAfterThePictureBeingDrawn) {
  Settings.StepMinutes = 10;
  backend_.Idle(2).Type("x");  // the third poll finds the key
  RunAutomaticSteps();
  EXPECT_EQ(PageCounter, 3);
  EXPECT_EQ(Settings.Hour, 12);
  EXPECT_EQ(Settings.Minute, 30);
  EXPECT_EQ(CellText(23, 46, 50), "12:30") << "the panel shows the last picture's time";
  EXPECT_EQ(CellText(23, 74, 80), "ready  ");
  EXPECT_EQ(KeyCode, kKeyShiftTab);
  EXPECT_EQ(CurrentField, 1);
  EXPECT_TRUE(backend_.ScriptDone()) << "the key is consumed";
}

TEST_F(AnimationTest, AutomaticStepsDwellOnEachPictureUntilAKey) {
  StartUp.stepDwellMs = 2500;
  Settings.StepMinutes = 10;
  backend_.Idle(2).Type("x");  // the dwell of the first picture passes; the second sees the key
  RunAutomaticSteps();
  EXPECT_EQ(PageCounter, 2);
  EXPECT_EQ(backend_.Clock().second, 32) << "one dwell of 2.5 s waited out on the clock";
  EXPECT_EQ(backend_.Clock().hundredths, 50);
  EXPECT_TRUE(backend_.ScriptDone());
}

TEST_F(AnimationTest, AutomaticStepsStopBeforeLeavingTheYears) {
  struct Case {
    int32_t year, stepYears, pictures, lastYear;
  } cases[] = {{2025, 9999, 9, 2025 + 9 * 9999},
               {99990, 9, 1, 99999},
               {99999, 1, 0, 99999},
               {-9990, -9, 1, -9999},
               {-9999, -1, 0, -9999}};
  for (const Case& c : cases) {
    SetUp();
    Settings.Year = c.year;
    Settings.StepYears = c.stepYears;
    backend_.Idle(20);
    RunAutomaticSteps();
    EXPECT_EQ(PageCounter, c.pictures) << c.year;
    EXPECT_EQ(Settings.Year, c.lastYear);
    EXPECT_EQ(KeyCode, kKeyShiftTab);
  }
}

TEST_F(AnimationTest, RealTimeFollowsTheClockMinuteByMinute) {
  Settings.Day = 1;
  Settings.Month = 1;
  Settings.Year = 1000;
  int real_status_seen = 0;
  backend_.onPresent = [&] {
    if (CellText(23, 74, 80) == "real   " && CellColour(74, 23) == 2) ++real_status_seen;
  };
  backend_.IdleFor(30001).Type("x");  // 12:00:30 waits into 12:01, which is drawn; then a key
  RunRealTime();
  EXPECT_EQ(PageCounter, 2) << "12:00 and 12:01";
  EXPECT_EQ(Settings.Year, 2025) << "the typed date is replaced by the clock's";
  EXPECT_EQ(Settings.Day, 21);
  EXPECT_EQ(Settings.Minute, 1);
  EXPECT_EQ(CellText(23, 27, 50), "21/06/2025    time 12:01");
  EXPECT_GT(real_status_seen, 0) << "waiting shows \"real\" in green";
  EXPECT_EQ(CellText(23, 74, 80), "ready  ");
  EXPECT_EQ(KeyCode, kKeyShiftTab);
  EXPECT_TRUE(backend_.ScriptDone());
}

// A clock read as a function of the milliseconds its timed waits have passed; every wait
// wakes the given milliseconds late, as after a drawing. Records each wait with the picture's
// time.
class ScriptedClock : public HeadlessBackend {
 public:
  struct Wait {
    int timeoutMs;
    long atMs;
    int16_t hour, minute;
  };
  ScriptedClock(std::function<LocalTime(long)> reading, int wake_late_ms)
      : reading_(std::move(reading)), wakeLateMs_(wake_late_ms) {}
  LocalTime Now() override { return reading_(elapsedMs_); }
  void WaitForInput(int timeout_ms) override {
    waits.push_back({timeout_ms, elapsedMs_, Settings.Hour, Settings.Minute});
    if (timeout_ms >= 0) elapsedMs_ += timeout_ms + wakeLateMs_;
    HeadlessBackend::WaitForInput(timeout_ms);
  }
  // Returns when the picture of hour:minute was first waited on from from_ms on, in ms, or -1.
  long FirstShownMs(int hour, int minute, long from_ms = 0) const {
    for (const Wait& w : waits) {
      if (w.atMs >= from_ms && w.hour == hour && w.minute == minute) return w.atMs;
    }
    return -1;
  }
  std::vector<Wait> waits;

 private:
  std::function<LocalTime(long)> reading_;
  int wakeLateMs_;
  long elapsedMs_ = 0;
};

// The reading ms milliseconds after the given second of 30 June 2016.
LocalTime June30(int hour, int minute, long second_ms) {
  std::tm fields{};
  fields.tm_year = 2016 - 1900;
  fields.tm_mon = 5;
  fields.tm_mday = 30;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = static_cast<int>(second_ms / 1000);
  const std::time_t t = timegm(&fields);
  gmtime_r(&t, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1,
          fields.tm_mday,        fields.tm_wday,
          fields.tm_hour,        fields.tm_min,
          fields.tm_sec,         static_cast<int>(second_ms % 1000 / 10)};
}

// Runs real-time mode on the clock for the given milliseconds of timed waits, then a key ends
// it. Every wait lies within a minute.
void RunRealTimeOn(ScriptedClock& clock, int wait_ms) {
  ResetProgramState();
  StartGraphicsScreen(clock, 3, 1);
  clock.IdleFor(wait_ms).Type("x");
  RunRealTime();
  for (const ScriptedClock::Wait& w : clock.waits) {
    EXPECT_TRUE(w.timeoutMs >= 0 && w.timeoutMs <= 60000) << w.timeoutMs << " at " << w.atMs;
  }
}

constexpr int kLateWakeMs = 250;

TEST(RealTimeClockTest, LeapSecondWaitsForTheNextMinute) {
  // 23:59:59.25, then the leap second 23:59:60, then 00:00:00 of 1 July at 1750 ms.
  ScriptedClock clock(
      [](long ms) {
        const long since = 59250 + ms;  // milliseconds into 23:59
        if (since < 60000) return June30(23, 59, since);
        if (since < 61000) {
          LocalTime leap = June30(23, 59, 59000 + since % 1000);
          leap.second = 60;
          return leap;
        }
        return June30(23, 59, since - 1000);
      },
      kLateWakeMs);
  RunRealTimeOn(clock, 3000);
  const long midnight_ms = clock.FirstShownMs(0, 0);
  EXPECT_GE(midnight_ms, 1750) << "not before the leap second ends";
  EXPECT_LE(midnight_ms, 1750 + 100 + kLateWakeMs) << "midnight drawn at the first wake after it";
  EXPECT_EQ(Settings.Day, 1);
  EXPECT_EQ(Settings.Month, 7);
}

TEST(RealTimeClockTest, ClockSetBackAnHourIsFollowed) {
  // 03:00:30, set back by an hour at the first minute change, as at the end of summer time.
  ScriptedClock clock(
      [](long ms) {
        const long since = 30000 + ms;
        return since < 60000 ? June30(3, 0, since) : June30(2, 0, since);
      },
      kLateWakeMs);
  RunRealTimeOn(clock, 100000);
  const long first_ms = clock.FirstShownMs(2, 1);
  EXPECT_GE(first_ms, 30000) << "02:01 drawn as soon as the clock reads it";
  EXPECT_LE(first_ms, 30000 + 100 + kLateWakeMs);
  EXPECT_LE(clock.FirstShownMs(2, 2) - first_ms, 60000 + 100 + kLateWakeMs)
      << "and the minute after it on time";
}

// The system clock stepped during a wait by a time that is no whole number of minutes: the
// next minute's picture still comes within a tenth of a second of that minute.
TEST(RealTimeClockTest, ClockSteppedDuringAWaitKeepsTheMinute) {
  const struct {
    long stepMs;  // from 12:00:10 the clock jumps by stepMs after 5 s
    int hour, minute;
    long dueMs;  // when the stepped clock reaches that minute
  } cases[] = {
      {30500, 12, 1, 19500},   // forward within the minute
      {150500, 12, 2, 5000},   // forward over two minutes: 12:02 at once
      {150500, 12, 3, 19500},  // and 12:03 on time
      {-20000, 11, 59, 5000},  // back into 11:59, which is drawn at once
      {-20000, 12, 0, 10000},  // and 12:00 on time
  };
  constexpr long kStepAtMs = 5000;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stepMs << " ms, " << c.hour << ":" << c.minute);
    ScriptedClock clock(
        [&c](long ms) {
          const long since_eleven = 3600000 + 10000 + ms + (ms >= kStepAtMs ? c.stepMs : 0);
          return June30(11, 0, since_eleven);
        },
        0);
    RunRealTimeOn(clock, 90000);
    const long shown_ms = clock.FirstShownMs(c.hour, c.minute, kStepAtMs);
    EXPECT_GE(shown_ms, c.dueMs);
    EXPECT_LE(shown_ms, c.dueMs + 100);
  }
}

// The whole program in real time, the picture of 23:59 presented across midnight (each present
// takes 300 ms, the drawing's own and the wait's, whichever of them crosses midnight): the
// minutes of the new day follow, the program does not wait a day.
TEST(RealTimeClockTest, PresentAcrossMidnightKeepsFollowingTheClock) {
  constexpr int kPresentMs = 300;
  for (int presents_before = 0; presents_before < 6; ++presents_before) {
    SCOPED_TRACE(testing::Message() << presents_before << " presents before midnight");
    HeadlessBackend backend;
    SetBackend(&backend);
    backend.SetClock(2025, 6, 21, 22, 0);
    backend.Type("1 ");  // EGA, whose two pages real time needs; the help screen
    for (int field = 0; field < 13; ++field) backend.Type("\t");  // to the real-time switch
    backend.Type("yd").Then([&backend, presents_before] {         // real time's first poll or wait
      const int into_minute_ms = kMsPerMinute - 100 - presents_before * kPresentMs;
      backend.SetClock(2025, 6, 21, 23, 59, into_minute_ms / kMsPerSecond,
                       into_minute_ms % kMsPerSecond);
      backend.presentMs = kPresentMs;
    });
    backend.IdleFor(2 * kMsPerMinute).Then([] {
      EXPECT_EQ(CellText(23, 27, 50), "22/06/2025    time 00:02");
    });
    backend.Type("x").Extended(kScanEnd).Type("xy");
    EXPECT_EQ(RunProgram(), kExitNormal);
    EXPECT_TRUE(backend.ScriptDone());
  }
}

}  // namespace
