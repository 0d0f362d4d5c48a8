// The name and info displays of the highlighted constellation: its header line, or all its
// library lines with the letters beside its stars, written over the picture at the top of the
// screen on the half away from the cursor, and removed by putting the saved images back.
#pragma once

#include <cstdint>

#include "info/star_letters.h"

// Runs the display for the name or info key in key_code until a leaving key, which it leaves
// in key_code (Shift-Tab after Del). With chosen 0 it shows nothing but reads the same keys.
// key_code is the global KeyCode, passed by reference.
void ShowConstellationText(int16_t cursor_x, int16_t chosen, StarLetterList& letters,
                           int16_t& key_code);
