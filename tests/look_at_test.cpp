// Turning to a constellation by name: its centre stands where astropy sees it, within the
// model's known error, and every constellation's highlighted stars stand in the middle third of
// the picture where it is well up; one below the horizon is still turned to and said so; names
// the screen's text names the constellation highlighted; names
// are found in any case and without their accents, with the nearest offered for a wrong one.
#include "shell/look_at.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "astro/vectors.h"
#include "info/constellation_names.h"
#include "info/text_library.h"
#include "screen/headless.h"
#include "screen/video.h"
#include "settings/settings.h"
#include "shell/command_line.h"
#include "shell/display.h"
#include "shell/exit_codes.h"
#include "shell/program.h"
#include "shell/render.h"
#include "shell/screen_text.h"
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

// Where each constellation's centre stands high, by astropy (tools/sky_reference/
// look_at_reference.py): the latitude and whole hour of 21 March 2025 (local mean time at
// longitude 0, which is UT) where its altitude is highest, and that altitude and azimuth in
// degrees.
struct HighCentre {
  int16_t constellation;
  int latitude;
  int hour;
  double heightDeg;
  double directionDeg;
};
const HighCentre kHighCentres[] = {
    {1, 30, 13, 81.02, 338.28},   {2, -30, 22, 83.29, 141.92},  {3, -60, 5, 73.15, 184.00},
    {4, 0, 11, 79.28, 216.30},    {5, 0, 8, 83.88, 314.77},     {6, -60, 5, 83.94, 41.58},
    {7, 30, 15, 82.63, 222.62},   {8, 30, 18, 77.81, 342.27},   {9, 30, 3, 85.28, 276.85},
    {10, -30, 17, 81.29, 185.14}, {11, 60, 17, 86.27, 298.74},  {12, 30, 21, 77.33, 196.83},
    {13, 30, 1, 77.03, 4.77},     {14, -30, 19, 83.74, 353.16}, {15, 0, 20, 80.24, 319.66},
    {16, -30, 9, 78.00, 10.47},   {17, -60, 22, 85.73, 224.93}, {18, 60, 13, 89.08, 69.17},
    {19, -60, 2, 77.88, 344.06},  {20, 60, 10, 83.32, 353.94},  {21, 0, 14, 84.92, 166.34},
    {22, -60, 22, 70.71, 182.11}, {23, -60, 3, 87.71, 123.22},  {24, -30, 18, 83.54, 188.16},
    {25, 30, 1, 84.48, 173.59},   {26, -30, 7, 80.87, 162.42},  {27, 30, 4, 86.80, 251.49},
    {28, -30, 0, 79.36, 34.99},   {29, -30, 23, 75.36, 25.09},  {30, -60, 1, 87.36, 277.33},
    {31, 30, 9, 76.61, 342.97},   {32, 0, 9, 74.77, 345.04},    {33, -60, 17, 88.88, 87.69},
    {34, 60, 5, 82.50, 353.88},   {35, 0, 9, 80.37, 32.06},     {36, -30, 16, 85.03, 318.90},
    {37, -30, 15, 86.83, 263.41}, {38, 30, 19, 83.58, 174.19},  {39, -60, 11, 75.51, 347.79},
    {40, 30, 5, 83.60, 92.89},    {41, -60, 16, 79.60, 358.93}, {42, 0, 22, 79.07, 167.27},
    {43, -60, 14, 79.10, 170.87}, {44, -60, 9, 83.43, 26.48},   {45, 30, 10, 74.86, 18.93},
    {46, 30, 23, 75.31, 200.31},  {47, 30, 22, 83.04, 33.29},   {48, -30, 18, 75.99, 334.20},
    {49, -30, 4, 78.18, 324.47},  {50, -30, 3, 75.71, 163.15},  {51, 30, 21, 76.33, 350.44},
    {52, 30, 7, 82.58, 350.62},   {53, -60, 18, 74.29, 182.49}, {54, -30, 9, 86.22, 125.19},
    {55, 0, 19, 86.11, 163.16},   {56, -60, 1, 80.13, 192.78},  {57, -60, 4, 80.82, 20.24},
    {58, -60, 9, 66.52, 179.56},  {59, 0, 5, 84.02, 118.28},    {60, 0, 18, 82.12, 293.63},
    {61, -60, 8, 83.19, 195.49},  {62, 30, 11, 78.52, 213.52},  {63, 60, 15, 74.53, 161.11},
    {64, -60, 13, 76.69, 357.58}, {65, -60, 18, 86.43, 17.51},  {66, 0, 13, 81.61, 319.88},
    {67, -30, 11, 85.02, 250.88}, {68, -30, 20, 82.71, 211.25}, {69, -30, 21, 86.54, 230.37},
    {70, -60, 16, 87.59, 155.30}, {71, 30, 8, 78.45, 189.55},   {72, -30, 7, 88.77, 111.97},
    {73, -30, 5, 86.86, 227.13},  {74, -30, 12, 87.81, 181.44}, {75, 0, 7, 79.50, 209.65},
    {76, 0, 5, 84.85, 312.93},    {77, 0, 22, 85.47, 134.49},   {78, 30, 16, 76.50, 161.52},
    {79, -60, 6, 76.36, 20.70},   {80, 30, 14, 86.29, 36.62},   {81, -60, 4, 83.49, 175.06},
    {82, -60, 11, 85.81, 134.46}, {83, 60, 23, 82.86, 178.11},  {84, 60, 3, 71.71, 3.37},
    {85, -60, 21, 78.75, 18.65},  {86, 0, 1, 85.43, 94.26},     {87, -60, 20, 80.85, 180.13},
    {88, 30, 8, 85.61, 188.54},   {89, -60, 21, 81.70, 348.38},
};

// The model's zenith lags the sky's by its sidereal time at the reference date (1.403 degrees
// of right ascension, see sky_reference_test.cpp), and its precession drifts from IAU 1976 by
// hundredths of a degree over the quarter century since: the centre stands that much apart.
constexpr double kModelErrorDeg = 1.42;

void ObserveAt(const HighCentre& c) {
  Settings.Latitude = static_cast<int16_t>(c.latitude);
  Settings.LatitudeRad = DegToRad(c.latitude);
  Settings.Day = 21;
  Settings.Month = 3;
  Settings.Year = 2025;
  Settings.Hour = static_cast<int16_t>(c.hour);
  Settings.Minute = 0;
}

// The unit vector of a direction and height, x north, y east, z up.
std::array<double, 3> HorizonVector(double direction_deg, double height_deg) {
  const double a = DegToRad(direction_deg);
  const double h = DegToRad(height_deg);
  return {std::cos(h) * std::cos(a), std::cos(h) * std::sin(a), std::sin(h)};
}

double DegreesApart(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  return RadToDeg(std::acos(std::clamp(dot, -1.0, 1.0)));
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

TEST(LookAtTest, TheCentreStandsWhereAstropySeesIt) {
  ASSERT_EQ(std::size(kHighCentres), static_cast<size_t>(ConstellationCount));
  for (const HighCentre& c : kHighCentres) {
    ObserveAt(c);
    const CentreView centre = CentreOf(c.constellation);
    EXPECT_LT(DegreesApart(HorizonVector(centre.directionDeg, centre.heightDeg),
                           HorizonVector(c.directionDeg, c.heightDeg)),
              kModelErrorDeg)
        << "constellation " << c.constellation;
  }
}

// The name line of the constellation's text, blanks around it dropped as the screen's text does.
std::string NameLine(int16_t constellation) {
  int16_t first = 0;
  int16_t last = 0;
  FindInfoLines(constellation, first, last);
  const std::string line(InfoLineDisplayText(first));
  const size_t start = line.find_first_not_of(' ');
  return line.substr(start, line.find_last_not_of(' ') + 1 - start);
}

// Also where the centre lies nearer a star of another constellation (Horologium's by Dorado's).
TEST(LookAtTest, EveryConstellationStandsInTheMiddleThirdAndIsNamed) {
  for (const HighCentre& c : kHighCentres) {
    ASSERT_GE(c.heightDeg, kLeastHeightDeg) << "constellation " << c.constellation;
    const std::string& name = ConstellationNames()[c.constellation - 1].latin;
    TellingBackend backend;
    Lit lit;
    std::string said;
    RunLookingAt({"--display", "vga", "--look-at", name, "--latitude", std::to_string(c.latitude),
                  "--date", "21/3/2025", "--time", std::to_string(c.hour) + ":00", "--no-planets"},
                 backend, [&] {
                   lit = HighlightedPixels();
                   said = ScreenText();
                 });
    const double width = PictureRight - PictureLeft;
    const double height = PictureBottom - PictureTop;
    EXPECT_GT(lit.count, 0) << name;
    EXPECT_NEAR(lit.x, PictureLeft + width / 2, width / 6) << name;
    EXPECT_NEAR(lit.y, PictureTop + height / 2, height / 6) << name;
    EXPECT_TRUE(backend.told.empty()) << name;
    EXPECT_EQ(said, "ready\nhighlighted: " + NameLine(c.constellation));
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
