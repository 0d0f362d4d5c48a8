#include "info/nearest_constellation.h"

#include <cmath>

#include "shell/display.h"
#include "shell/sky_cursor.h"
#include "sky/screen_stars.h"

namespace {

constexpr long double kFarther = 1.0E30L;  // farther than any entry, invisible ones included

long double Square(long double x) {
  return x * x;
}

}  // namespace

int16_t NearestConstellation(int16_t cursor_x, int16_t cursor_y) {
  const long double scale_x = ScreenWidth / static_cast<long double>(kReferenceScreenWidth);
  const long double scale_y = ScreenHeight / static_cast<long double>(kReferenceScreenHeight);
  const long double reference_x = cursor_x + std::lround(kCrossOffset * scale_x);
  const long double reference_y = cursor_y + std::lround(kCrossOffset * scale_y);
  long double best = kFarther;
  int16_t chosen = 0;
  for (int i = 1; i <= StarCount; ++i) {
    const ScreenStar& entry = ScreenStarTable[i];
    const long double x = entry.screenX;
    const long double y = entry.screenY;
    const long double distance =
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
