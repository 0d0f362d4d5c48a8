// What the window is shown: the sequence of presented frames for a single drawing, automatic
// steps and real time, and the visual bell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "screen/scan_codes.h"
#include "screen/video.h"
#include "screen_reading.h"
#include "settings/panel.h"
#include "settings/settings.h"
#include "settings/start_options.h"
#include "shell/command_loop.h"
#include "sky/draw_sky.h"

namespace {

constexpr int kPaging = 3, kReal = 1, kWaiting = 2, kReady = 2, kDrawing = 6;

struct Frame {
  int page;
  std::string status;
  int statusColour;
  std::string date;             // "dd/mm/yyyy    time hh:mm"
  std::vector<uint8_t> screen;  // the visible page
  LocalTime clock;
};

// The rows of the picture, above the panel.
std::vector<uint8_t> PictureOf(const std::vector<uint8_t>& page) {
  return {page.begin(),
          page.begin() + static_cast<std::ptrdiff_t>(PictureBottom + 1) * ScreenWidth};
}

std::vector<uint8_t> VisiblePicture() {
  return PictureOf(Video.pages[Video.visualPage]);
}

std::string DateText(int hour, int minute) {
  return "21/06/2025    time " + TwoDigitText(static_cast<int16_t>(hour)) + ":" +
         TwoDigitText(static_cast<int16_t>(minute));
}

// The picture DrawSky makes for the settings at that time.
std::vector<uint8_t> PictureAt(int hour, int minute) {
  Settings.Hour = static_cast<int16_t>(hour);
  Settings.Minute = static_cast<int16_t>(minute);
  DrawSky();
  return VisiblePicture();
}

class PresentedFramesTest : public ::testing::Test {
 protected:
  void Start(int16_t driver, int16_t mode) {
    backend_ = HeadlessBackend{};
    backend_.SetClock(2025, 6, 21, 12, 0, 30, 570);
    StartGraphicsScreen(backend_, driver, mode);
    frames_.clear();
    backend_.onPresent = [this] {
      frames_.push_back({Video.visualPage, CellText(23, 74, 80), CellColour(74, 23),
                         CellText(23, 27, 50), Video.pages[Video.visualPage], backend_.Clock()});
    };
  }
  // Runs the command loop on the scripted keys, then stops recording.
  void RunLoop() {
    backend_.Extended(kScanEnd);
    CommandLoop();
    backend_.onPresent = nullptr;
  }
  HeadlessBackend backend_;
  std::vector<Frame> frames_;
};

// "drawing" stays on screen over the old picture while the new one is drawn, then the finished
// picture comes with "ready  ", on either display; nothing else is shown.
TEST_F(PresentedFramesTest, SingleDrawingShowsDrawingThenTheFinishedPicture) {
  const struct { int16_t driver, mode; } modes[] = {{3, 1}, {9, 2}};
  for (const auto& m : modes) {
    SCOPED_TRACE(testing::Message() << "mode " << m.driver << "/" << m.mode);
    Start(m.driver, m.mode);
    size_t first = 0;
    std::vector<uint8_t> old_picture;
    backend_.Type("d").Then([&] {
      Settings.Hour = 3;
      first = frames_.size();
      old_picture = VisiblePicture();
    });
    backend_.Type("d");
    RunLoop();
    ASSERT_EQ(frames_.size(), first + 2);
    const Frame& drawing = frames_[first];
    const Frame& ready = frames_[first + 1];
    EXPECT_EQ(drawing.status, "drawing");
    EXPECT_EQ(drawing.statusColour, kDrawing);
    EXPECT_TRUE(PictureOf(drawing.screen) == old_picture) << "no half-drawn picture";
    EXPECT_EQ(ready.status, "ready  ");
    EXPECT_EQ(ready.statusColour, kReady);
    EXPECT_TRUE(PictureOf(ready.screen) == PictureAt(3, 0));
    EXPECT_FALSE(PictureOf(ready.screen) == old_picture);
  }
}

// Every step's picture is shown with its own date and "paging ", also while it is held for the
// dwell of --step-ms; the last with "ready  ".
TEST_F(PresentedFramesTest, TenAutomaticStepsShowEveryPictureWithItsDate) {
  const struct {
    int dwellMs, scriptPerStep;  // a held picture's wait takes a script step besides the poll
  } runs[] = {{0, 1}, {2500, 2}};
  for (const auto& run : runs) {
    SCOPED_TRACE(testing::Message() << "dwell " << run.dwellMs << " ms");
    Start(3, 1);
    StartUp.stepDwellMs = run.dwellMs;
    Settings.AutomaticSteps = true;
    Settings.StepMinutes = 10;
    constexpr int kSteps = 10;
    size_t first = 0;
    backend_.Then([&] { first = frames_.size(); });
    backend_.Type("d").Idle(kSteps * run.scriptPerStep - 1).Type("x");  // the tenth picture's
    RunLoop();
    StartUp.stepDwellMs = 0;
    EXPECT_EQ(frames_.size(), first + kSteps + 1 + (run.dwellMs > 0 ? 1 : 0))
        << "the picture before the run, then ten (the last once more when its hold ends)";
    for (size_t i = first; i < frames_.size(); ++i) {
      const int step = std::min(static_cast<int>(i - first), kSteps);
      SCOPED_TRACE(testing::Message() << "step " << step);
      const Frame& frame = frames_[i];
      const int minutes = step * Settings.StepMinutes;
      EXPECT_EQ(frame.date, DateText(12 + minutes / 60, minutes % 60));
      EXPECT_EQ(frame.page, step % 2);
      const bool last = i + 1 == frames_.size();
      EXPECT_EQ(frame.status, last ? "ready  " : "paging ");
      EXPECT_EQ(frame.statusColour, last ? kReady : kPaging);
      if (step > 0) {
        EXPECT_TRUE(PictureOf(frame.screen) == PictureAt(12 + minutes / 60, minutes % 60));
      }
    }
  }
}

// Each minute's picture is drawn under "real   " in colour 1 and shown at the minute with
// "real   " in green; the run ends with "ready  ".
TEST_F(PresentedFramesTest, RealTimeShowsEachMinuteAtTheMinute) {
  Start(3, 1);
  Settings.RealTime = true;
  size_t first = 0;
  backend_.Then([&] { first = frames_.size(); });
  backend_.Type("d").IdleFor(89431).Type("x");  // 12:00:30.57 to just after 12:02
  RunLoop();
  const struct {
    std::string status;
    int colour, hour, minute;
  } expected[] = {{"real   ", kReal, 12, 0}, {"real   ", kWaiting, 12, 0},
                  {"real   ", kReal, 12, 0}, {"real   ", kWaiting, 12, 1},
                  {"real   ", kReal, 12, 1}, {"real   ", kWaiting, 12, 2},
                  {"ready  ", kReady, 12, 2}};
  ASSERT_EQ(frames_.size(), first + std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(testing::Message() << "frame " << i);
    const Frame& frame = frames_[first + i];
    EXPECT_EQ(frame.status, expected[i].status);
    EXPECT_EQ(frame.statusColour, expected[i].colour);
    EXPECT_EQ(frame.date, DateText(expected[i].hour, expected[i].minute));
    const bool new_minute = expected[i].colour == kWaiting && expected[i].minute > 0;
    if (new_minute) {
      EXPECT_EQ(frame.clock.minute, expected[i].minute);
      EXPECT_EQ(frame.clock.second, 0);
      EXPECT_LT(frame.clock.hundredths, 10) << "within 0.1 s of the minute";
      EXPECT_TRUE(PictureOf(frame.screen) == PictureAt(expected[i].hour, expected[i].minute));
    }
  }
}

// Without sound the rejecting field flashes inverted; afterwards the page is as before.
TEST_F(PresentedFramesTest, VisualBellFlashesTheFieldAndLeavesThePage) {
  Start(9, 2);
  backend_.soundDevice = false;
  std::vector<uint8_t> before;
  size_t first = 0;
  backend_.Type("5-2").Then([&] {
    before = Video.pages[Video.visualPage];
    first = frames_.size();
  });
  backend_.Type("\t").Then([&] {
    EXPECT_TRUE(Video.pages[Video.visualPage] == before);
    EXPECT_EQ(PanelRow23.substr(10, 3), "52 ") << "the panel strings are untouched";
  });
  backend_.Type("\x1b");
  RunLoop();
  ASSERT_GE(frames_.size(), first + 2);
  const ScreenArea field = CellsArea(11, 13, 23);
  const Frame& flash = frames_[first];
  size_t inverted = 0;
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const size_t i = static_cast<size_t>(y) * ScreenWidth + x;
      const bool in_field =
          x >= field.left && x <= field.right && y >= field.top && y <= field.bottom;
      ASSERT_EQ(flash.screen[i], in_field ? before[i] ^ 15 : before[i]) << x << ", " << y;
      inverted += in_field;
    }
  }
  EXPECT_EQ(inverted, 3u * CellWidth * CellHeight) << "the three cells of the latitude";
  size_t after = first;
  while (after < frames_.size() && frames_[after].screen == flash.screen) ++after;
  ASSERT_LT(after, frames_.size());
  EXPECT_EQ(after - first, 6u) << "the flash lasts six refreshes";
  EXPECT_TRUE(frames_[after].screen == before) << "the flash ends";
  EXPECT_EQ(backend_.bellCount, 1);
}

}  // namespace
