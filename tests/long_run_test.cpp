// Long runs keep the heap as it was: ten thousand automatic steps, a day of real time, and a
// session of cursor moves and displays, after which the screen images are all released.
// (Under AddressSanitizer the heap is not glibc's and these figures stay 0; LeakSanitizer
// watches it there.)
#include <gtest/gtest.h>
#include <malloc.h>

#include "graphics_fixture.h"
#include "info/text_library.h"
#include "screen/clock_units.h"
#include "screen/scan_codes.h"
#include "settings/animation.h"
#include "settings/settings.h"
#include "shell/command_loop.h"
#include "shell/sky_cursor.h"
#include "sky/draw_sky.h"

namespace {

size_t HeapInUse() {
  return mallinfo2().uordblks;
}

class LongRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadTextLibrary();
    backend_.SetClock(2025, 6, 21, 0, 0, 30);
    StartGraphicsScreen(backend_, 3, 1);  // two pages: both animations
    DrawSky();                            // what the first drawing sets up once
  }
  HeadlessBackend backend_;
};

// Each run is measured after a short one of the same kind, which makes what is made once.
TEST_F(LongRunTest, TenThousandAutomaticSteps) {
  constexpr int kWarmUpSteps = 3;
  constexpr int kSteps = 10000;
  Settings.StepMinutes = 7;
  backend_.Idle(kWarmUpSteps - 1).Type("x");
  RunAutomaticSteps();
  backend_.Idle(kSteps - 1).Type("x");
  const size_t before = HeapInUse();
  RunAutomaticSteps();
  EXPECT_EQ(HeapInUse(), before);
  EXPECT_EQ(PageCounter, 1 + kWarmUpSteps + kSteps);
  EXPECT_TRUE(backend_.ScriptDone());
}

TEST_F(LongRunTest, ADayOfRealTime) {
  constexpr int kMinutesPerDay = 24 * 60;
  backend_.IdleFor(kMsPerMinute / 2 + 1).Type("x");  // 00:00:30 into the next minute
  RunRealTime();
  backend_.IdleFor(kMinutesPerDay * kMsPerMinute).Type("x");
  const size_t before = HeapInUse();
  RunRealTime();
  EXPECT_EQ(HeapInUse(), before);
  EXPECT_GE(PageCounter, 1 + kMinutesPerDay);
  EXPECT_EQ(Settings.Day, 22) << "the clock has passed into the next day";
}

TEST_F(LongRunTest, CursorAndDisplaysReleaseTheirImages) {
  auto script_rounds = [this](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      backend_.Extended(kScanRight).Extended(kScanDown).Extended(kScanF1 + 1);  // highlight
      backend_.Type("h").Extended(kScanUp);  // info text and letters; a key ends the mode
      backend_.Extended(kScanDel).Type("\x1b");
    }
    backend_.Extended(kScanEnd);
  };
  constexpr int kRounds = 200;
  script_rounds(kRounds);  // the key script's own blocks reach their size here
  CommandLoop();
  const size_t before = HeapInUse();
  script_rounds(kRounds);
  CommandLoop();
  EXPECT_TRUE(backend_.ScriptDone());
  EXPECT_TRUE(CursorBackground.pixels.empty()) << "the cursor's background freed at the end";
  EXPECT_EQ(HeapInUse(), before);
}

}  // namespace
