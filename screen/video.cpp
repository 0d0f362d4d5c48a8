/*
 * Holds the shared adapter state, which both pixel readers look up through one bounds-checked
 * helper and ResetVideo replaces whole.
 */
#include "screen/video.h"

#include <cstddef>

#include "screen/modes.h"

VideoState Video;

const std::array<Rgb63, kPaletteSize> kStandardPalette = {{
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {0, 42, 42},
    {42, 0, 0},
    {42, 0, 42},
    {42, 21, 0},
    {42, 42, 42},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {21, 63, 63},
    {63, 21, 21},
    {63, 21, 63},
    {63, 63, 21},
    {63, 63, 63},
}};

const ModeInfo* FindMode(int16_t driver, int16_t mode) {
  for (const ModeInfo& info : kModes) {
    if (info.driver == driver && info.mode == mode) return &info;
  }
  return nullptr;
}

namespace {
uint8_t PagePixel(int page, int x, int y) {
  // Without the x test, x == width would read the next row's first pixel.
  if (!Video.graphics || x < 0 || y < 0 || x >= Video.mode.width || y >= Video.mode.height) {
    return 0;
  }
  // At width 640, pixel (3, 2) is index 2 * 640 + 3 = 1283.
  return Video.pages[page][static_cast<size_t>(y) * Video.mode.width + x];
}
}  // namespace

uint8_t VisiblePixel(int x, int y) {
  return PagePixel(Video.visualPage, x, y);
}

uint8_t ActivePixel(int x, int y) {
  return PagePixel(Video.activePage, x, y);
}

void ResetVideo() {
  Video = VideoState{};
  // A fresh VideoState has an all-black palette, so this must follow the assignment.
  Video.palette = kStandardPalette;
}
