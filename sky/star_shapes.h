// How stars and planets look on the picture.
#pragma once

#include <cstdint>

#include "astro/real.h"

// Brightness classes of StarClassOf; the last three are the highlight classes.
constexpr int16_t kClassBrightest = 15;  // block, colour 15
constexpr int16_t kClassBright = 5;      // block, colour 5
constexpr int16_t kClassMiddle = 7;      // pixel, colour 15
constexpr int16_t kClassFaint = 4;       // pixel, colour 7
constexpr int16_t kClassFaintest = 8;    // pixel, colour 4
constexpr int16_t kClassNotDrawn = 0;
constexpr int16_t kClassHighlightBlock = 14;  // block, colour 14
constexpr int16_t kClassHighlightPixel = 1;   // pixel, colour 14
constexpr int16_t kClassHighlightFaint = 6;   // pixel, colour 1

// The brightness class of a magnitude times 100.
int16_t StarClassOf(int16_t magnitude100);
// The highlight class that covers the same pixels as the brightness class (0 for none).
int16_t HighlightClassOf(int16_t star_class);
void DrawStar(int16_t x, int16_t y, int16_t star_class);
void DrawPlanet(int16_t x, int16_t y, int16_t colour);
// Returns the angle a (radians) in whole degrees, halves away from zero.
long RoundDegrees(AstroReal a);
