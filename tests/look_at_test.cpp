// Turning to a constellation by name: every constellation's highlighted stars stand in the middle
// of the picture where it is well up, one below the horizon is still turned to and said so, and
// names are found in any case and without their accents, with the nearest offered for a wrong
// one.
#include "shell/look_at.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "astro/vectors.h"
#include "info/constellation_names.h"
#include "screen/headless.h"
#include "screen/video.h"
#include "settings/settings.h"
#include "shell/command_line.h"
#include "shell/display.h"
#include "shell/exit_codes.h"
#include "shell/program.h"
#include "shell/render.h"
#include "sky/star_catalogue.h"

namespace {

constexpr uint8_t kHighlightColours[] = {14, 1};  // the highlight classes' colours
constexpr int kLeastHeightDeg = 20;

uint32_t StandardColour(uint8_t index) {
  const Rgb63 c = kStandardPalette[index];
  return static_cast<uint32_t>(c.r * 255 / 63) << 16 | static_cast<uint32_t>(c.g * 255 / 63) << 8 |
         static_cast<uint32_t>(c.b * 255 / 63);
}

// A headless backend that keeps the lines the program tells beside the picture.
class TellingBackend : public HeadlessBackend {
 public:
  void Tell(const std::string& line) override { told.push_back(line); }
  std::vector<std::string> told;
};

struct Place {
  int latitude;
  int hour;
};

// A latitude and an hour of 21 March 2025 at which the constellation's centre stands highest,
// from the program's own model: the latitude of its declination, the hour of its transit.
Place PlaceWhereHigh(int16_t constellation) {
  Settings.Day = 21;
  Settings.Month = 3;
  Settings.Year = 2025;
  Settings.Minute = 0;
  Place best{0, 0};
  AstroReal best_height = -90;
  for (const int latitude : {-60, -30, 0, 30, 60}) {
    Settings.Latitude = static_cast<int16_t>(latitude);
    Settings.LatitudeRad = DegToRad(latitude);
    for (int hour = 0; hour < 24; ++hour) {
      Settings.Hour = static_cast<int16_t>(hour);
      const AstroReal height = CentreOf(constellation).heightDeg;
      if (height > best_height) {
        best_height = height;
        best = {latitude, hour};
      }
    }
  }
  EXPECT_GE(best_height, kLeastHeightDeg) << "constellation " << constellation;
  return best;
}

// The mean pixel of the highlight colours in the picture (which the planets share), and how
// many there are.
struct Lit {
  double x = 0, y = 0;
  int count = 0;
};
Lit HighlightedPixels() {
  Lit lit;
  for (int y = PictureTop; y <= PictureBottom; ++y) {
    for (int x = PictureLeft; x <= PictureRight; ++x) {
      const uint8_t colour = VisiblePixel(x, y);
      if (colour != kHighlightColours[0] && colour != kHighlightColours[1]) continue;
      lit.x += x;
      lit.y += y;
      ++lit.count;
    }
  }
  if (lit.count > 0) {
    lit.x /= lit.count;
    lit.y /= lit.count;
  }
  return lit;
}

// Runs the program with the options up to the highlight of the first picture, checks it there.
int RunLookingAt(const std::vector<std::string>& args, TellingBackend& backend,
                 const std::function<void()>& check) {
  const CommandLine line = ParseCommandLine(args);
  EXPECT_EQ(line.action, CommandLine::kRun) << line.error;
  backend.Type(" ").Then(check);
  SetBackend(&backend);
  const int code = RunProgram(line.start);
  SetBackend(nullptr);
  return code;
}

TEST(LookAtTest, EveryConstellationStandsInTheMiddleThird) {
  for (const ConstellationName& name : ConstellationNames()) {
    const Place place = PlaceWhereHigh(name.constellation);
    TellingBackend backend;
    Lit lit;
    RunLookingAt(
        {"--display", "vga", "--look-at", name.latin, "--latitude", std::to_string(place.latitude),
         "--date", "21/3/2025", "--time", std::to_string(place.hour) + ":00", "--no-planets"},
        backend, [&] { lit = HighlightedPixels(); });
    const double width = PictureRight - PictureLeft;
    const double height = PictureBottom - PictureTop;
    EXPECT_GT(lit.count, 0) << name.latin;
    EXPECT_NEAR(lit.x, PictureLeft + width / 2, width / 6) << name.latin;
    EXPECT_NEAR(lit.y, PictureTop + height / 2, height / 6) << name.latin;
    EXPECT_TRUE(backend.told.empty()) << name.latin;
  }
}

TEST(LookAtTest, TheRenderedPictureShowsTheHighlight) {
  const CommandLine line = ParseCommandLine({"--look-at", "Orion", "--latitude", "0", "--date",
                                             "21/12/2025", "--time", "0:00", "--no-planets"});
  FrameImage frame;
  ASSERT_EQ(DrawFirstPicture(line.start, frame), kExitNormal);
  const uint32_t highlight = 0xFF000000u | StandardColour(kHighlightColours[0]);
  EXPECT_GT(std::count(frame.argb.begin(), frame.argb.end(), highlight), 0);
}

TEST(LookAtTest, BelowTheHorizonItTurnsThereAndSaysSo) {
  TellingBackend backend;
  int16_t height = 0;
  RunLookingAt({"--display", "vga", "--look-at", "crux", "--latitude", "52", "--date", "1/1/2025",
                "--time", "22:00"},
               backend, [&] { height = static_cast<int16_t>(std::lround(Settings.ViewHeight)); });
  EXPECT_LT(height, 0);
  ASSERT_EQ(backend.told.size(), 1U);
  EXPECT_EQ(backend.told[0], "Crux (Cross) is below the horizon: its centre stands at " +
                                 std::to_string(height) + " degrees");
}

TEST(LookAtTest, NamesAreFoundInAnyCaseWithoutAccents) {
  const struct {
    const char* typed;
    int16_t constellation;
  } cases[] = {
      {"Orion", 60},
      {"ORION", 60},
      {"Boötes", 9},
      {"bootes", 9},
      {"Canis Major", 14},
      {"big dog", 14},
      {"canis-major", 14},
      {"Berenice's Hair", 25},
      {"Argo", kArgoConstellation},
      {"Ship", kArgoConstellation},
      {"Ursa Minor", 84},
      {"Orio", 0},
      {"", 0},
      {"Canis", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FindConstellation(c.typed), c.constellation) << c.typed;
}

TEST(LookAtTest, AnUnknownNameIsRefusedWithTheNearestNames) {
  const struct {
    const char* typed;
    const char* nearest;
  } cases[] = {
      {"Orian", "nearest: Orion, "},
      {"Ursa", "nearest: Ursa Major (Great Bear), Ursa Minor (Little Bear), "},
      {"Big Dogg", "nearest: Canis Major (Big Dog), "},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine({"--look-at", c.typed});
    EXPECT_EQ(line.action, CommandLine::kUsageError) << c.typed;
    EXPECT_NE(line.error.find(std::string("unknown constellation '") + c.typed + "'"),
              std::string::npos)
        << line.error;
    EXPECT_NE(line.error.find(c.nearest), std::string::npos) << line.error;
  }
}

}  // namespace
