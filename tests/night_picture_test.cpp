// The night picture: every lit pixel red, what is brighter by day brighter at night, and nothing
// that shows by day lost in the dark, on the sky with a highlight and on the text screens.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "screen/frame_image.h"
#include "screen/headless.h"
#include "screen/night_colours.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "shell/render.h"

namespace {

constexpr double kMostGreenOrBlueOfRed = 0.3;

int Channel(uint32_t argb, int shift) {
  return static_cast<int>((argb >> shift) & 0xFFu);
}

// The relative luminance of an sRGB colour, 0..1.
double Luminance(uint32_t argb) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(Channel(argb, 16)) + 0.7152 * linear(Channel(argb, 8)) +
         0.0722 * linear(Channel(argb, 0));
}

// The same screen by day and by night, pixel by pixel, with at least the given colours.
void ExpectNightOf(const FrameImage& day, const FrameImage& night, const char* screen,
                   size_t least_colours) {
  ASSERT_EQ(day.argb.size(), night.argb.size()) << screen;
  std::map<uint32_t, uint32_t> night_of;  // each day colour and its night colour
  for (size_t i = 0; i < day.argb.size(); ++i) {
    const uint32_t lit = night.argb[i];
    EXPECT_LE(Channel(lit, 8), kMostGreenOrBlueOfRed * Channel(lit, 16)) << screen;
    EXPECT_LE(Channel(lit, 0), kMostGreenOrBlueOfRed * Channel(lit, 16)) << screen;
    EXPECT_EQ((day.argb[i] & 0xFFFFFFu) != 0, (lit & 0xFFFFFFu) != 0) << screen << " pixel " << i;
    night_of.emplace(day.argb[i], lit);
  }
  EXPECT_GE(night_of.size(), least_colours) << screen;
  for (const auto& [day_a, night_a] : night_of) {
    for (const auto& [day_b, night_b] : night_of) {
      if (Luminance(day_a) < Luminance(day_b)) {
        EXPECT_LT(Channel(night_a, 16), Channel(night_b, 16))
            << screen << std::hex << ": day " << day_a << " below " << day_b;
      }
    }
  }
}

FrameImage FirstPicture(std::vector<std::string> args, bool night) {
  if (night) args.emplace_back("--night");
  const CommandLine line = ParseCommandLine(args);
  FrameImage frame;
  EXPECT_EQ(DrawFirstPicture(line.start, frame), 0);
  return frame;
}

TEST(NightPictureTest, TheSkyIsRedOnBlackInTheDaysOrderOfBrightness) {
  // Orion highlighted among the stars, the planets and the panel.
  const std::vector<std::string> args = {"--look-at", "Orion",    "--latitude", "10",
                                         "--date",    "1/1/2025", "--time",     "23:00"};
  ExpectNightOf(FirstPicture(args, false), FirstPicture(args, true), "sky", 6);
}

TEST(NightPictureTest, TheTextScreensKeepTheirTexts) {
  HeadlessBackend backend;
  FrameImage day, night;
  const auto both = [&] {
    NightPicture = false;
    RenderFrame(day);
    NightPicture = true;
    RenderFrame(night);
  };
  backend.Then(both);
  SetBackend(&backend);
  RunProgram({});
  SetBackend(nullptr);
  ExpectNightOf(day, night, "title screen", 2);
  NightPicture = false;
}

}  // namespace
