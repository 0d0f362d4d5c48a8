// The constellation the highlight mode picks: that of the star drawn nearest to the cursor.
#pragma once

#include <cstdint>

// Returns the constellation number (0..89) of the ScreenStarTable entry nearest to the cross
// centre of the cursor block at (cursor_x, cursor_y), distances measured in pixels of a
// 640 x 480 screen; the lowest index wins a tie. Before the first drawing it returns 0.
int16_t NearestConstellation(int16_t cursor_x, int16_t cursor_y);
