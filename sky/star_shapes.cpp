/*
 * Sorts stars into classes by magnitude and draws a class as one pixel or a 2 x 2 block in a fixed
 * colour. A class code from StarClassOf goes either straight to DrawStar or first through
 * HighlightClassOf, which keeps the shape and changes the colour. Planets take the block shape
 * with a colour chosen by the caller. No state is kept here.
 */
#include "sky/star_shapes.h"

#include <cmath>

#include "astro/vectors.h"
#include "sky/colour.h"

namespace {

void DrawBlock(int16_t x, int16_t y, int16_t colour) {
  const auto x1 = static_cast<int16_t>(x + 1);
  const auto y1 = static_cast<int16_t>(y + 1);
  PutMappedPixel(x, y, colour);
  PutMappedPixel(x1, y, colour);
  PutMappedPixel(x, y1, colour);
  PutMappedPixel(x1, y1, colour);
}

}  // namespace

int16_t StarClassOf(int16_t magnitude100) {
  // The limits are exclusive and tested in rising order: 99 is still the brightest class, 100 the
  // next, and a negative magnitude ends here too.
  if (magnitude100 < 100) return kClassBrightest;
  if (magnitude100 < 280) return kClassBright;
  if (magnitude100 < 400) return kClassMiddle;
  if (magnitude100 < 500) return kClassFaint;
  if (magnitude100 < 600) return kClassFaintest;
  return kClassNotDrawn;
}

int16_t HighlightClassOf(int16_t star_class) {
  switch (star_class) {
    case kClassBrightest:
    case kClassBright:
      return kClassHighlightBlock;
    case kClassMiddle:
    case kClassFaint:
      return kClassHighlightPixel;
    case kClassFaintest:
      return kClassHighlightFaint;
    // Highlight classes land here as well, so a second conversion gives a class that draws
    // nothing.
    default:
      return kClassNotDrawn;
  }
}

void DrawStar(int16_t x, int16_t y, int16_t star_class) {
  switch (star_class) {
    case kClassBrightest:
      DrawBlock(x, y, 15);
      break;
    case kClassBright:
      DrawBlock(x, y, 5);
      break;
    case kClassMiddle:
      PutMappedPixel(x, y, 15);
      break;
    case kClassFaint:
      PutMappedPixel(x, y, 7);
      break;
    case kClassFaintest:
      PutMappedPixel(x, y, 4);
      break;
    case kClassHighlightBlock:
      DrawBlock(x, y, 14);
      break;
    case kClassHighlightPixel:
      PutMappedPixel(x, y, 14);
      break;
    case kClassHighlightFaint:
      PutMappedPixel(x, y, 1);
      break;
    default:
      break;
  }
}

void DrawPlanet(int16_t x, int16_t y, int16_t colour) {
  const auto x1 = static_cast<int16_t>(x + 1);
  const auto y1 = static_cast<int16_t>(y + 1);
  PutMappedPixel(x, y, colour);
  PutMappedPixel(x1, y, colour);
  PutMappedPixel(x1, y1, colour);
  PutMappedPixel(x, y1, colour);
}

long RoundDegrees(AstroReal a) {
  return std::lround(RadToDeg(a));
}
