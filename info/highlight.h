// The highlight, name and info mode.
#pragma once

#include <cstdint>

#include "screen/graph.h"

// key_code and cursor_background are the globals KeyCode and CursorBackground, by reference.
void HighlightMode(int16_t cursor_x, int16_t cursor_y, int16_t& key_code,
                   SavedImage& cursor_background);
// The same mode for the constellation chosen (1..89) instead of the one nearest the cursor.
void HighlightConstellation(int16_t chosen, int16_t cursor_x, int16_t cursor_y, int16_t& key_code,
                            SavedImage& cursor_background);

// The constellation the mode chose last (1..89, 0 for none): the one it highlights while it
// waits for a key (WaitingFor kHighlighted).
int16_t HighlightedConstellation();
