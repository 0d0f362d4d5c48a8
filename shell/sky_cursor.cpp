/*
 * Moves a small cross over the picture in whole blocks: the pixels under the block are saved, the
 * cross is drawn over them, and they are put back before the next move. Position, height and saved
 * image are globals shared by these functions. A save must come before the cross is drawn, or the
 * cross itself would become part of the background. StepFrom decides for both moving and counting
 * whether a step is allowed, so the two agree on the edges.
 */
#include "shell/sky_cursor.h"

#include <algorithm>
#include <cmath>

#include "shell/display.h"
#include "shell/key_reader.h"
#include "sky/colour.h"

int16_t CursorX;
int16_t CursorY;
int16_t CursorHeight;
SavedImage CursorBackground;
bool CursorCrossShown;

namespace {
constexpr int16_t kCrossColour = 3;
constexpr double kReferenceCursorHeight = 7;  // rows on the reference screen
// A step sideways is taken only when the moved block stays on the screen.
constexpr int16_t kLeftEdgeMargin = kCursorWidth - 1;
// On a 640-pixel screen a step right needs x below 627: from 626 the block moves to 633 and ends
// at 639, the last column.
constexpr int16_t kRightEdgeMargin = 2 * kCursorWidth - 1;

struct BlockCorner {
  int16_t x;
  int16_t y;
};

// The block's top-left pixel after one step for the arrow key; the same pixel where the step
// would take the block off the screen or below the picture.
BlockCorner StepFrom(BlockCorner from, int16_t key_code, int16_t step) {
  BlockCorner to = from;
  if (key_code == kKeyUp && from.y >= step) to.y = static_cast<int16_t>(from.y - step);
  // With a step of 7 the lowest start row is PictureHeight - 15, and the moved block then ends in
  // row PictureHeight - 2.
  if (key_code == kKeyDown && from.y < PictureHeight - 2 * step) {
    to.y = static_cast<int16_t>(from.y + step);
  }
  if (key_code == kKeyRight && from.x < ScreenWidth - kRightEdgeMargin) {
    to.x = static_cast<int16_t>(from.x + kCursorWidth);
  }
  if (key_code == kKeyLeft && from.x > kLeftEdgeMargin) {
    to.x = static_cast<int16_t>(from.x - kCursorWidth);
  }
  return to;
}

// Returns the whole number of steps of step_px nearest to offset_px (halves away from zero),
// within -back..ahead.
int16_t NearestSteps(int offset_px, int16_t step_px, int16_t back, int16_t ahead) {
  const long steps = std::lround(static_cast<double>(offset_px) / step_px);
  // Both limits are given as counts of zero or more. With blocks of 7 pixels, an offset of 10
  // gives 1 step and 11 gives 2, unless the edge allows fewer.
  return static_cast<int16_t>(std::clamp<long>(steps, -back, ahead));
}
}  // namespace

int16_t CursorStep() {
  // 480 rows give 7, 350 give 5 (5.10 rounded) and 200 give 3 (2.92 rounded).
  return static_cast<int16_t>(
      std::lround(ScreenHeight * kReferenceCursorHeight / kReferenceScreenHeight));
}

void SaveCursorBackground() {
  CursorBackground = GetImage(CursorX, CursorY, static_cast<int16_t>(CursorX + kCursorWidth - 1),
                              static_cast<int16_t>(CursorY + CursorHeight - 1));
}

void RestoreCursorBackground() {
  PutImage(CursorX, CursorY, CursorBackground, CopyPut);
  CursorCrossShown = false;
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
  CursorCrossShown = true;
}

void PlaceCursor() {
  CursorX = static_cast<int16_t>(std::round(PictureCentreX - kCrossOffset));
  // The height comes first, since the row below and the size of the saved block depend on it.
  CursorHeight = CursorStep();
  CursorY = static_cast<int16_t>(std::round(PictureCentreY - (CursorHeight / 2)));
  SaveCursorBackground();
  CursorCrossShown = false;
}

void MoveCursor(int16_t& cursor_x, int16_t& cursor_y, int16_t& key_code, SavedImage& background) {
  const int16_t step = CursorStep();
  PutImage(cursor_x, cursor_y, background, CopyPut);
  const BlockCorner to = StepFrom({cursor_x, cursor_y}, key_code, step);
  cursor_x = to.x;
  cursor_y = to.y;
  // The save and the cross use the globals, not the parameters, so other variables passed in would
  // leave them at the old place.
  SaveCursorBackground();
  DrawCursorCross();
  WaitingFor = KeyWait::kCommand;
  ReadKeyCode(key_code);
}

int16_t CursorStepsPossible(int16_t key_code) {
  const int16_t step = CursorStep();
  int16_t count = 0;
  BlockCorner at{CursorX, CursorY};
  // StepFrom returns the same pixel at an edge, which ends the loop; a key that is no arrow gives
  // 0 at once.
  for (BlockCorner next = StepFrom(at, key_code, step); next.x != at.x || next.y != at.y;
       next = StepFrom(at, key_code, step)) {
    at = next;
    ++count;
  }
  return count;
}

CursorSteps CursorStepsToward(int16_t x, int16_t y) {
  return {NearestSteps(x - kCrossOffset - CursorX, kCursorWidth, CursorStepsPossible(kKeyLeft),
                       CursorStepsPossible(kKeyRight)),
          NearestSteps(y - CursorHeight / 2 - CursorY, CursorStep(), CursorStepsPossible(kKeyUp),
                       CursorStepsPossible(kKeyDown))};
}
