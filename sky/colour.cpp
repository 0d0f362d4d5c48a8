/*
 * Sends colours to the graphics library through Mapped: without ColourDisplay 7 becomes 1, while 0
 * and 1 pass unchanged.
 */
#include "sky/colour.h"

#include "screen/graph.h"
#include "shell/display.h"

namespace {
int16_t Mapped(int16_t colour) {
  return (!ColourDisplay && colour > 1) ? 1 : colour;
}
}  // namespace

void SetDrawColour(int16_t colour) {
  SetColor(Mapped(colour));
}

void PutMappedPixel(int16_t x, int16_t y, int16_t colour) {
  PutPixel(x, y, Mapped(colour));
}

void SetDefaultColour() {
  SetDrawColour(kDefaultColour);
}
