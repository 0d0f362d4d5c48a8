// The sky cursor: a small cross over the picture, moved on a grid by the arrow keys. Only the
// block under it is saved and put back, so moving it never redraws the picture.
#pragma once

#include <cstdint>

#include "screen/graph.h"

constexpr int16_t kCursorWidth = 7;
// Pixels from the block's left edge to the cross's centre column.
constexpr int16_t kCrossOffset = kCursorWidth / 2;
// The cursor's height and the nearest-star distances are measured on a 640 x 480 screen and
// scaled to the screen in use.
constexpr int16_t kReferenceScreenWidth = 640;
constexpr int16_t kReferenceScreenHeight = 480;

extern int16_t CursorX;  // top-left pixel of the cursor block
extern int16_t CursorY;
extern int16_t CursorHeight;
extern SavedImage CursorBackground;
// Whether the cross is drawn: hidden after PlaceCursor and once its background is put back.
extern bool CursorCrossShown;

// The cursor's height and vertical step for the screen: round(ScreenHeight * 7 / 480).
int16_t CursorStep();
void PlaceCursor();
void SaveCursorBackground();
void RestoreCursorBackground();
void DrawCursorCross();
// One step for the arrow key in KeyCode, then reads the next key into KeyCode. The parameters
// are the globals CursorX, CursorY, KeyCode and CursorBackground, passed by reference.
void MoveCursor(int16_t& cursor_x, int16_t& cursor_y, int16_t& key_code, SavedImage& background);

// Arrow steps from where the cursor is: right (positive) or left, down (positive) or up.
struct CursorSteps {
  int16_t across;
  int16_t down;
};
// How many steps the arrow key can take from the cursor's place before an edge stops it.
int16_t CursorStepsPossible(int16_t key_code);
// The steps that bring the cross's centre nearest to the pixel (x, y), among the positions the
// arrow keys can reach.
CursorSteps CursorStepsToward(int16_t x, int16_t y);
