// Where every catalogue star landed at the last drawing, for the highlight mode.
#pragma once

#include <array>
#include <cstdint>

#include "astro/real.h"
#include "sky/star_catalogue.h"

inline constexpr AstroReal InvisibleMark = 1.0E15L;

struct ScreenStar {
  Real screenX;  // ProjectedX at the last drawing, or InvisibleMark
  Real screenY;
  uint8_t constellation;
};

// Indexed 1..StarCount like the catalogue; all zero before the first drawing.
struct ScreenStarArray {
  std::array<ScreenStar, StarCount> entries{};
  ScreenStar& operator[](int index) { return entries[index - 1]; }
  const ScreenStar& operator[](int index) const { return entries[index - 1]; }
};

extern ScreenStarArray ScreenStarTable;
