// The platform layer: window geometry, graphics operations, the console and key input.
#include <gtest/gtest.h>

#include "screen/backend.h"
#include "screen/clock_units.h"
#include "screen/crt.h"
#include "screen/fit.h"
#include "screen/frame_image.h"
#include "screen/graph.h"
#include "screen/headless.h"
#include "screen/scan_codes.h"
#include "screen/video.h"

namespace {

// Checks the screen layer by what it leaves behind: rectangles, pixels, console cells and key
// bytes. The window tests run geometry functions over tables of sizes. The others use a fixture
// that resets the shared Video state and the key buffer and installs a HeadlessBackend, so they
// need no real window. Graphics tests enter a mode before they draw, console tests write straight
// after the reset, and scripted keys and the clock are set before the calls that read them.
TEST(WindowGeometry, PictureIsTheLargestCentred4To3Rectangle) {
  struct Case {
    int windowW, windowH;
    PixelRect expected;
  } cases[] = {
      {1280, 960, {0, 0, 1280, 960}},  {1920, 1080, {240, 0, 1440, 1080}},
      {800, 1000, {0, 200, 800, 600}}, {641, 481, {0, 0, 641, 480}},
      {100, 75, {0, 0, 100, 75}},      {3840, 2160, {480, 0, 2880, 2160}},
  };
  for (const Case& c : cases) {
    // The tighter side decides: 1920 x 1080 allows 1080 rows, hence 1080 * 4 / 3 = 1440 columns,
    // with (1920 - 1440) / 2 = 240 left over on either side. Fractions are dropped: 641 * 3 / 4 =
    // 480.75 gives 480 rows, and the single spare row of 481 leaves y at 0.
    const PixelRect r = PictureRect(c.windowW, c.windowH);
    EXPECT_EQ(r.x, c.expected.x) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(r.y, c.expected.y) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(r.w, c.expected.w) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(r.h, c.expected.h) << c.windowW << "x" << c.windowH;
  }
}

TEST(WindowGeometry, PrescaleCoversTheDestinationWithWholeFactors) {
  struct Case {
    int sourceW, sourceH, destW, destH, factorW, factorH;
  } cases[] = {
      {640, 480, 1280, 960, 2, 2},  // exact: the smooth step changes nothing
      {640, 350, 1280, 960, 2, 3},  // 350 lines stretched to 4:3
      {640, 400, 1440, 1080, 3, 3},
      {640, 480, 320, 240, 1, 1},  // smaller window: no enlargement
  };
  for (const Case& c : cases) {
    // The axes get separate factors, destination over source rounded up: 1440 / 640 = 2.25 and
    // 1080 / 400 = 2.7 both give 3. Rounding down would leave the enlarged picture smaller than
    // its destination. The factor stays at least 1, as for 320 / 640.
    const PixelSize f = PrescaleFactors(c.sourceW, c.sourceH, c.destW, c.destH);
    EXPECT_EQ(f.w, c.factorW) << c.sourceH << " -> " << c.destH;
    EXPECT_EQ(f.h, c.factorH) << c.sourceH << " -> " << c.destH;
  }
}

// A default choice takes the largest whole multiple of 640 x 480, from two upwards, that fits
// together with its frame; failing that, the largest 4:3 area left, so 800 x 600 is filled rather
// than given a plain 640 x 480.
TEST(WindowGeometry, FirstWindowWithItsFrameFitsTheDesktop) {
  constexpr FrameExtents kNoFrame{0, 0, 0, 0};
  constexpr FrameExtents kTitleBar{1, 1, 24, 5};  // 2 px wider, 29 px higher
  struct Case {
    WindowChoice choice;
    int desktopW, desktopH;
    FrameExtents frame;
    PixelRect place;
  } cases[] = {
      {{}, 1920, 1080, kNoFrame, {320, 60, 1280, 960}},
      {{}, 1920, 1080, kTitleBar, {320, 69, 1280, 960}},
      {{}, 1280, 960, kNoFrame, {0, 0, 1280, 960}},
      {{}, 1280, 960, kTitleBar, {19, 24, 1241, 931}},  // twice does not fit with the frame
      {{}, 1366, 740, kNoFrame, {190, 0, 986, 740}},
      {{}, 1024, 768, kTitleBar, {19, 24, 985, 739}},
      {{}, 800, 600, kTitleBar, {19, 24, 761, 571}},
      {{}, 800, 600, kNoFrame, {0, 0, 800, 600}},
      {{}, 1920, 1440, kNoFrame, {0, 0, 1920, 1440}},
      {{}, 1920, 1440, kTitleBar, {320, 249, 1280, 960}},
      {{}, 3840, 2160, kTitleBar, {640, 129, 2560, 1920}},  // the largest whole factor
      {{}, 7680, 4320, kNoFrame, {960, 0, 5760, 4320}},
      {{}, 100, 20, kTitleBar, {49, 24, 1, 1}},                 // no room at all: still a window
      {{false, 3}, 1024, 768, kTitleBar, {1, 24, 1920, 1440}},  // asked for: not fitted
      {{false, 1}, 1024, 768, kTitleBar, {192, 153, 640, 480}},
  };
  for (const Case& c : cases) {
    // The place is that of the window's contents, inside the frame. On 1280 x 960 with the title
    // bar 960 - 29 = 931 rows remain, so the width is 931 * 4 / 3 = 1241, x is 1 + (1278 - 1241) /
    // 2 = 19 and y is the frame's top, 24.
    const PixelRect p = ChosenWindowPlace(c.choice, c.desktopW, c.desktopH, c.frame);
    const std::string name = std::to_string(c.desktopW) + "x" + std::to_string(c.desktopH) +
                             " frame top " + std::to_string(c.frame.top);
    EXPECT_EQ(p.x, c.place.x) << name;
    EXPECT_EQ(p.y, c.place.y) << name;
    EXPECT_EQ(p.w, c.place.w) << name;
    EXPECT_EQ(p.h, c.place.h) << name;
  }
}

// Video and the key buffer outlive a single test, so SetUp clears both before the fixture's own
// backend takes over; otherwise pixels or unread keys of an earlier test would show up here.
class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetVideo();
    ClearKeyBuffer();
    SetBackend(&backend_);
  }
  // Takes copies because InitGraph writes through its arguments. Reading GraphResult here also
  // resets it, so the test starts with no pending result.
  void Enter(int16_t driver, int16_t mode) {
    InitGraph(driver, mode, "");
    ASSERT_EQ(GraphResult(), grOk);
  }
  HeadlessBackend backend_;
};

TEST_F(GraphTest, DetectionWritesBackTheDetectedModeAndErrorsAreReported) {
  int16_t driver = kDetect;
  int16_t mode = 0;
  // With kDetect the driver and mode come from this record, and the maxima are one less than its
  // sizes: 720 x 348 gives 719 and 347.
  backend_.detectedMode = {kHercMono, 0, 720, 348, 1, 2};
  InitGraph(driver, mode, "");
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_EQ(driver, kHercMono);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(GetMaxX(), 719);
  EXPECT_EQ(GetMaxY(), 347);
  EXPECT_EQ(GetMaxColor(), 1);

  // A failed start reports twice: the error code replaces the driver argument and is also held for
  // GraphResult.
  driver = kVga;
  mode = 7;
  InitGraph(driver, mode, "");
  EXPECT_EQ(driver, grInvalidMode);
  EXPECT_EQ(GraphResult(), grInvalidMode);
  EXPECT_EQ(GraphResult(), grOk) << "reading the result resets it";
  EXPECT_FALSE(GraphErrorMsg(grInvalidMode).empty());
}

TEST_F(GraphTest, LineSetsEveryPixelOfTheSegmentWithinTheClip) {
  Enter(kVga, 2);
  SetColor(8);
  Line(10, 20, 20, 20);
  // Both end points belong to the line, so 11 pixels are set and the neighbours at 9 and 21 stay
  // 0.
  for (int x = 10; x <= 20; ++x) EXPECT_EQ(GetPixel(static_cast<int16_t>(x), 20), 8) << x;
  EXPECT_EQ(GetPixel(9, 20), 0);
  EXPECT_EQ(GetPixel(21, 20), 0);

  // The viewport's last row is inside the clip: of the line from 90 to 120, row 100 is drawn and
  // row 101 is not.
  SetViewPort(0, 0, 639, 100, true);
  SetColor(2);
  Line(50, 90, 50, 120);
  EXPECT_EQ(GetPixel(50, 100), 2);
  EXPECT_EQ(GetPixel(50, 101), 0) << "below the clipping rectangle";
}

// The radius counts in columns; the vertical extent shrinks where pixels are taller than wide. In
// 640 x 350 that is 6 * 350 / 480 = 4.375, hence 4 rows.
TEST_F(GraphTest, DiscIsRoundOn640x480AndCorrectedOn640x350) {
  struct Case {
    int16_t driver, mode, radius, expectedVertical;
  } cases[] = {{kVga, 2, 6, 6}, {kEga, 1, 6, 4}, {kVga, 2, 2, 2}};
  for (const Case& c : cases) {
    Enter(c.driver, c.mode);
    SetColor(3);
    PieSlice(100, 100, 0, 360, c.radius);
    // Walks outwards from the centre until it meets background. This measures the disc only if the
    // filling has no holes, since a gap would end the walk early.
    int top = 100;
    while (GetPixel(100, static_cast<int16_t>(top - 1)) != 0) --top;
    int left = 100;
    while (GetPixel(static_cast<int16_t>(left - 1), 100) != 0) --left;
    EXPECT_EQ(100 - left, c.radius);
    EXPECT_EQ(100 - top, c.expectedVertical) << "mode height " << GetMaxY() + 1;
    EXPECT_EQ(GetPixel(static_cast<int16_t>(100 - c.radius), 100), 3) << "outline";
    if (c.radius > 2) {
      EXPECT_EQ(GetPixel(100, 100), 15) << "filled in the highest colour";
    }
    for (int d = 0; d <= c.radius; ++d) {  // symmetric about the centre
      EXPECT_EQ(GetPixel(static_cast<int16_t>(100 + d), 100),
                GetPixel(static_cast<int16_t>(100 - d), 100));
    }
  }
}

TEST_F(GraphTest, TextSetsOnlyGlyphPixelsAndAdvances) {
  Enter(kVga, 2);
  // A background other than 0 is needed to tell pixels the text leaves alone from pixels it
  // clears.
  for (int16_t y = 0; y < 8; ++y) {
    for (int16_t x = 0; x < 16; ++x) PutPixel(x, y, 4);
  }
  SetColor(14);
  MoveTo(0, 0);
  OutText("\xdb.");
  // Two characters of 8 columns move the position from 0 to 16. The first, 0xDB, is the solid
  // block of code page 437.
  EXPECT_EQ(GetX(), 16);
  EXPECT_EQ(GetPixel(0, 0), 14) << "the solid block fills its whole box";
  EXPECT_EQ(GetPixel(7, 7), 14);
  EXPECT_EQ(GetPixel(8, 0), 4) << "a dot leaves the background around it";
}

TEST_F(GraphTest, SavedImageRestoresTheRectangle) {
  Enter(kVga, 2);
  PutPixel(5, 5, 9);
  PutPixel(6, 7, 12);
  const SavedImage saved = GetImage(4, 4, 10, 8);
  // Both corners count: columns 4 to 10 are 7 and rows 4 to 8 are 5, at one byte a pixel, with 4
  // bytes on top.
  EXPECT_EQ(ImageSize(4, 4, 10, 8), 4u + 7 * 5);
  SetColor(1);
  // The line damages row 5 inside the saved rectangle and beyond it. Afterwards (6, 5) must be 0
  // again, so background pixels are put back too, while (3, 5) keeps the line.
  Line(0, 5, 20, 5);
  PutImage(4, 4, saved, CopyPut);
  EXPECT_EQ(GetPixel(5, 5), 9);
  EXPECT_EQ(GetPixel(6, 5), 0);
  EXPECT_EQ(GetPixel(6, 7), 12);
  EXPECT_EQ(GetPixel(3, 5), 1) << "outside the image";
}

TEST_F(GraphTest, PagesAreSeparateAndClearViewPortKeepsTheRestOfThePage) {
  Enter(kEga, 1);
  // Drawing and GetPixel use the active page, VisiblePixel the visual page, and the two are chosen
  // independently.
  SetActivePage(1);
  PutPixel(1, 1, 5);
  EXPECT_EQ(VisiblePixel(1, 1), 0) << "drawn on the hidden page";
  SetVisualPage(1);
  EXPECT_EQ(VisiblePixel(1, 1), 5);
  PutPixel(1, 300, 6);
  // The viewport bounds the clearing: row 1 lies within 0 to 200 and is emptied, row 300 lies
  // below it and survives.
  SetViewPort(0, 0, 639, 200, true);
  ClearViewPort();
  EXPECT_EQ(GetPixel(1, 1), 0);
  EXPECT_EQ(GetPixel(1, 300), 6);
}

TEST_F(GraphTest, TwoColourModesMaskColours) {
  Enter(kCga, 4);
  PutPixel(3, 3, 15);
  EXPECT_EQ(GetPixel(3, 3), 1);
  EXPECT_EQ(GetMaxColor(), 1);
}

TEST_F(GraphTest, ConsoleWritesWithoutScrollingAndRingsTheBell) {
  TextColor(14);
  TextBackground(1);
  ClrScr();
  GotoXY(1, 25);
  // The row holds 80 characters, so the cursor stays on the last cell and y, then z, replace the x
  // there. The bell character rings and takes no cell.
  Write(std::string(80, 'x') + "yz\a");
  EXPECT_EQ(backend_.bellCount, 1);
  EXPECT_EQ(Video.cells[24 * 80 + 79].ch, 'z') << "the last cell is overwritten, nothing scrolls";
  EXPECT_EQ(Video.cells[24 * 80].ch, 'x');
  // An attribute is background times 16 plus foreground: 1 * 16 + 14 = 0x1E. This cell got it from
  // ClrScr, not from a written character.
  EXPECT_EQ(Video.cells[0].attr, 0x1E);
  GotoXY(3, 2);
  WriteLn("ab");
  Write("c");
  EXPECT_EQ(Video.cells[80 + 2].ch, 'a');
  EXPECT_EQ(Video.cells[2 * 80].ch, 'c') << "a line break starts the next row";
}

TEST_F(GraphTest, ExtendedKeysArriveAsZeroAndScanCode) {
  // Idle(1) stands for one poll that finds nothing, so the first KeyPressed fails and the second
  // succeeds. KeyPressed leaves the b in place for ReadKey.
  backend_.Type("a").Extended(kScanF1).Idle(1).Type("b");
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(static_cast<uint8_t>(ReadKey()), kScanF1);
  EXPECT_FALSE(KeyPressed()) << "one poll sees no key";
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'b');
}

// The console's frame: blank cells in the background colour, and the cursor as the two lowest
// lines of its cell in the foreground colour.
TEST_F(GraphTest, ConsoleFrameShowsTheCursorAsAnUnderline) {
  TextColor(14);
  TextBackground(1);
  ClrScr();
  GotoXY(3, 2);
  IndexedFrame frame;
  CaptureFrame(frame);
  // These sizes are asserted because the loops below index the frame by them.
  ASSERT_EQ(frame.width, 80 * kConsoleCellWidth);
  ASSERT_EQ(frame.height, 25 * kConsoleCellHeight);
  for (int line = 0; line < kConsoleCellHeight; ++line) {
    const int y = kConsoleCellHeight + line;  // the second row
    for (int x = 0; x < kConsoleCellWidth; ++x) {
      // Columns count from 1 as in GotoXY, so column 3 starts two cell widths in.
      const auto at = [&](int column) {
        return frame
            .indices[static_cast<size_t>(y) * frame.width + (column - 1) * kConsoleCellWidth + x];
      };
      // The first 14 is a line of the cell, the second the foreground colour.
      EXPECT_EQ(at(3), line >= 14 ? 14 : 1) << "the cursor's cell, line " << line;
      EXPECT_EQ(at(4), 1) << "the next cell, line " << line;
    }
  }
}

// A timed wait for a key first shows the screen; the time that takes is part of the wait.
TEST_F(GraphTest, TimedKeyWaitCountsTheTimeSpentPresenting) {
  // The wait lasts as long as the larger of the two times: 40 ms of presenting leaves 960 ms to
  // wait, while 1500 ms already exceeds the timeout and nothing is added.
  struct Case {
    int presentMs, timeoutMs, waitedMs;
  } cases[] = {{0, 1000, 1000}, {40, 1000, 1000}, {1500, 1000, 1500}};
  Enter(kVga, 2);
  for (const Case& c : cases) {
    backend_.presentMs = c.presentMs;
    // Starting on a full minute lets the seconds and hundredths read below stand for the elapsed
    // time.
    backend_.SetClock(2025, 6, 21, 12, 0, 0);
    PutPixel(1, 1, 15);  // something new to show
    backend_.Idle(1);
    EXPECT_FALSE(WaitForKey(c.timeoutMs));
    const LocalTime now = backend_.Clock();
    EXPECT_EQ(now.second * kMsPerSecond + now.hundredths * kMsPerHundredth, c.waitedMs)
        << c.presentMs;
  }
}

}  // namespace
