// The texts written on the graphics screen, kept as text beside the pixels for those who cannot
// see them: each line that OutText writes (a single character, such as a panel cell or a star's
// letter, is not a line), until it is cleared or an image is put back over it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/video.h"

struct WrittenText {
  int16_t x, y;  // the top-left pixel of its first glyph
  std::string text;
};

// The lines on the screen, in the order they were first written at their places.
const std::vector<WrittenText>& WrittenTexts();

// Records a text written at (x, y); it replaces a line written at the same place.
void NoteWrittenText(int16_t x, int16_t y, const std::string& text);
// Forgets the lines that begin inside the area.
void ForgetWrittenText(const ScreenArea& area);
