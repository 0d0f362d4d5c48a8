#include "shell/sky_cursor.h"

#include <cmath>

#include "shell/display.h"
#include "shell/key_reader.h"
#include "sky/colour.h"

int16_t CursorX;
int16_t CursorY;
int16_t CursorHeight;
SavedImage CursorBackground;

namespace {
constexpr int16_t kCrossColour = 3;
constexpr double kReferenceCursorHeight = 7;  // rows on the reference screen
// A step sideways is taken only when the moved block stays on the screen.
constexpr int16_t kLeftEdgeMargin = kCursorWidth - 1;
constexpr int16_t kRightEdgeMargin = 2 * kCursorWidth - 1;
}  // namespace

int16_t CursorStep() {
  return static_cast<int16_t>(
      std::lround(ScreenHeight * kReferenceCursorHeight / kReferenceScreenHeight));
}

void SaveCursorBackground() {
  CursorBackground = GetImage(CursorX, CursorY, static_cast<int16_t>(CursorX + kCursorWidth - 1),
                              static_cast<int16_t>(CursorY + CursorHeight - 1));
}

void RestoreCursorBackground() {
  PutImage(CursorX, CursorY, CursorBackground, CopyPut);
}

void DrawCursorCross() {
  for (int16_t i = 0; i < kCursorWidth; ++i) {
    for (int16_t j = 0; j < CursorHeight; ++j) {
      if (i == kCrossOffset || j == CursorHeight / 2) {
        PutMappedPixel(static_cast<int16_t>(CursorX + i), static_cast<int16_t>(CursorY + j),
                       kCrossColour);
      }
    }
  }
}

void PlaceCursor() {
  CursorX = static_cast<int16_t>(std::round(PictureCentreX - kCrossOffset));
  CursorHeight = CursorStep();
  CursorY = static_cast<int16_t>(std::round(PictureCentreY - (CursorHeight / 2)));
  SaveCursorBackground();
}

void MoveCursor(int16_t& cursor_x, int16_t& cursor_y, int16_t& key_code, SavedImage& background) {
  const int16_t step = CursorStep();
  PutImage(cursor_x, cursor_y, background, CopyPut);
  if (key_code == kKeyUp && cursor_y >= step) cursor_y = static_cast<int16_t>(cursor_y - step);
  if (key_code == kKeyDown && cursor_y < PictureHeight - 2 * step) {
    cursor_y = static_cast<int16_t>(cursor_y + step);
  }
  if (key_code == kKeyRight && cursor_x < ScreenWidth - kRightEdgeMargin) {
    cursor_x = static_cast<int16_t>(cursor_x + kCursorWidth);
  }
  if (key_code == kKeyLeft && cursor_x > kLeftEdgeMargin)
    cursor_x = static_cast<int16_t>(cursor_x - kCursorWidth);
  SaveCursorBackground();
  DrawCursorCross();
  ReadKeyCode(key_code);
}
