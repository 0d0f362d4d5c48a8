// Graphics operations of the platform: driver set-up, pages, palette, clipping, pixels, lines,
// the filled disc, the 8 x 8 text font and saved screen images.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/modes.h"

// Results of GraphResult.
constexpr int16_t grOk = 0;
constexpr int16_t grNotDetected = -2;
constexpr int16_t grInvalidDriver = -4;
constexpr int16_t grInvalidMode = -10;

// The five drivers in the order the program registers them.
enum class BgiDriver : int16_t { kCga = 1, kEgaVga = 2, kHerc = 3, kAtt = 4, kPc3270 = 5 };

// Registers a driver; its number, or a negative error code.
int16_t RegisterBGIdriver(BgiDriver driver);
// Enters graphics. With driver 0 the detected driver and mode are written back; on failure
// the error code is left in driver and in GraphResult.
void InitGraph(int16_t& driver, int16_t& mode, const std::string& path);
// The result of the last operation that can fail; reading it resets it to grOk.
int16_t GraphResult();
std::string GraphErrorMsg(int16_t code);
void SetGraphMode(int16_t mode);
void RestoreCrtMode();

int16_t GetMaxX();
int16_t GetMaxY();
int16_t GetMaxColor();
void SetRGBPalette(int16_t entry, int16_t red, int16_t green, int16_t blue);

void SetActivePage(int16_t page);
void SetVisualPage(int16_t page);
// Sets the clipping rectangle (coordinates stay relative to the screen's top left).
void SetViewPort(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool clip);
void ClearViewPort();
void ClearDevice();

void SetColor(int16_t colour);
int16_t GetColor();
void PutPixel(int16_t x, int16_t y, int16_t colour);
int16_t GetPixel(int16_t x, int16_t y);
void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// A filled disc (start 0, end 360): filled in the highest colour, outlined in the current one;
// the vertical radius is corrected so the disc looks round on the 4:3 picture.
void PieSlice(int16_t x, int16_t y, int16_t start_angle, int16_t end_angle, int16_t radius);

void MoveTo(int16_t x, int16_t y);
int16_t GetX();
int16_t GetY();
// Draws text at the current position with the 8 x 8 font, setting only the glyphs' pixels, and
// advances the position.
void OutText(const std::string& text);
constexpr int16_t DefaultFont = 0;
constexpr int16_t HorizDir = 0;
void SetTextStyle(int16_t font, int16_t direction, int16_t char_size);

// A saved screen rectangle. Owns its pixels.
struct SavedImage {
  int16_t width = 0;
  int16_t height = 0;
  std::vector<uint8_t> pixels;
};
constexpr int16_t CopyPut = 0;
// Byte size of the image of the rectangle.
uint32_t ImageSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
SavedImage GetImage(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void PutImage(int16_t x, int16_t y, const SavedImage& image, int16_t op);
