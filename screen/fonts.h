// Code page 437 bitmap fonts: one byte per pixel row, top row first, bit 7 = leftmost pixel.
#pragma once

#include <cstdint>

extern const uint8_t kFont8x8[256][8];
extern const uint8_t kFont8x16[256][16];
