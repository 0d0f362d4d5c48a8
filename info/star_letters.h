// The Greek letters written beside the lettered stars of the highlighted constellation, each
// over a saved block that is put back afterwards.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/graph.h"

constexpr int16_t kLetterSize = 8;  // pixel width and height of a letter's glyph

// One lettered star of the highlighted constellation that was drawn and has room for a letter.
struct StarLetter {
  int16_t x;  // pixel of the star
  int16_t y;
  uint8_t letter;    // code page 437 character
  SavedImage saved;  // block (x+1, y+1)-(x+8, y+8) as it was before the letter was drawn
};

// In catalogue order.
using StarLetterList = std::vector<StarLetter>;

// In list order: saves each entry's block, then writes its letter there in colour 1. The
// drawing colour is kept.
void DrawStarLetters(StarLetterList& letters);
// From the last entry to the first: puts the saved block back and releases it.
void RestoreStarLetters(StarLetterList& letters);
