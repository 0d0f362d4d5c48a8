// The sky cursor: a small cross over the picture, moved on a grid by the arrow keys. Only the
// block under it is saved and put back, so moving it never redraws the picture.
#pragma once

#include <cstdint>

#include "screen/graph.h"

constexpr int16_t kCursorWidth = 7;

extern int16_t CursorX;  // top-left pixel of the cursor block
extern int16_t CursorY;
extern int16_t CursorHeight;
extern SavedImage CursorBackground;

// The cursor's height and vertical step for the screen: round(ScreenHeight * 7 / 480).
int16_t CursorStep();
void PlaceCursor();
void SaveCursorBackground();
void RestoreCursorBackground();
void DrawCursorCross();
// One step for the arrow key in KeyCode, then reads the next key into KeyCode.
void MoveCursor(int16_t& cursor_x, int16_t& cursor_y, int16_t& key_code, SavedImage& background);
