// The state of the emulated display adapter: graphics pages, palette and the text console.
// Graph and Crt operations change it; a backend presents it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Rgb63 {
  uint8_t r, g, b;  // 0..63 per component, as the adapter's palette registers
};

// A graphics mode one of the drivers offers.
struct ModeInfo {
  int16_t driver;
  int16_t mode;
  int16_t width;
  int16_t height;
  int16_t maxColour;  // 15 for 16 colours, 1 for two
  int16_t pages;
};

constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;
constexpr int kPaletteSize = 16;

struct TextCell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;  // low nibble foreground, bits 4..6 background
};

// A rectangle of the graphics screen in pixels, edges included.
struct ScreenArea {
  int16_t left, top, right, bottom;
};

struct VideoState {
  bool graphics = false;  // a graphics mode is shown (else the text console)
  ModeInfo mode{};
  std::array<std::vector<uint8_t>, 2> pages;  // colour index per pixel, row by row
  int activePage = 0;
  int visualPage = 0;
  std::array<Rgb63, kPaletteSize> palette{};
  uint8_t colour = 0;                // current drawing colour
  int16_t cursorX = 0, cursorY = 0;  // graphics current position
  ScreenArea clip{};                 // the viewport: drawing outside it is clipped
  std::array<TextCell, kTextColumns * kTextRows> cells{};
  int textColumn = 1, textRow = 1;  // console cursor, counted from 1
  uint8_t textAttr = 0x07;
  bool dirty = true;  // something visible changed since the last present
};

extern VideoState Video;

// The standard 16-colour EGA/VGA palette on the 0..63 scale.
extern const std::array<Rgb63, kPaletteSize> kStandardPalette;

// The mode of a driver, or nullptr when the driver has no such mode.
const ModeInfo* FindMode(int16_t driver, int16_t mode);

// Colour index of pixel (x, y) of the visible page; 0 outside the screen.
uint8_t VisiblePixel(int x, int y);

// Pixel of the active page; 0 outside the screen.
uint8_t ActivePixel(int x, int y);

// Resets the adapter to its power-on state: text console cleared, no graphics mode.
void ResetVideo();
