/*
 * Scans the table of drawn stars for the smallest distance to the cross and returns that star's
 * constellation.
 */
#include "info/nearest_constellation.h"

#include <cmath>

#include "shell/display.h"
#include "shell/sky_cursor.h"
#include "sky/screen_stars.h"

namespace {

constexpr AstroReal kFarther = 1.0E30L;  // farther than any entry, invisible ones included

AstroReal Square(AstroReal x) {
  return x * x;
}

}  // namespace

int16_t NearestConstellation(int16_t cursor_x, int16_t cursor_y) {
  const AstroReal scale_x = ScreenWidth / static_cast<AstroReal>(kReferenceScreenWidth);
  const AstroReal scale_y = ScreenHeight / static_cast<AstroReal>(kReferenceScreenHeight);
  // The cross offset is scaled to this screen and rounded to whole pixels, since the cursor
  // position is the block's corner.
  const AstroReal reference_x = cursor_x + std::lround(kCrossOffset * scale_x);
  const AstroReal reference_y = cursor_y + std::lround(kCrossOffset * scale_y);
  AstroReal best = kFarther;
  int16_t chosen = 0;
  for (int i = 1; i <= StarCount; ++i) {
    const ScreenStar& entry = ScreenStarTable[i];
    const AstroReal x = entry.screenX;
    const AstroReal y = entry.screenY;
    // Each axis is divided by its scale before squaring: on a 640 x 350 screen, 35 rows count as
    // 48. An invisible star gets InvisibleMark as its distance.
    const AstroReal distance =
        x == InvisibleMark
            ? InvisibleMark
            : std::sqrt(Square((reference_y - y) / scale_y) + Square((reference_x - x) / scale_x));
    if (distance < best) {
      best = distance;
      chosen = entry.constellation;
    }
  }
  return chosen;
}
