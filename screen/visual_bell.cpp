#include "screen/visual_bell.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "screen/show_screen.h"

namespace {

constexpr int kFlashRefreshes = 6;  // about 0.1 s at 60 Hz
constexpr uint8_t kInvertColour = 0x0F;

uint8_t SwappedAttribute(uint8_t attr) {
  return static_cast<uint8_t>(((attr & 0x07) << 4) | ((attr >> 4) & 0x07));
}

// Inverts the colours of the area on the visible page; a second call undoes it exactly.
void InvertArea(const ScreenArea& area) {
  std::vector<uint8_t>& page = Video.pages[Video.visualPage];
  const int left = std::max<int>(area.left, 0);
  const int right = std::min<int>(area.right, Video.mode.width - 1);
  const int top = std::max<int>(area.top, 0);
  const int bottom = std::min<int>(area.bottom, Video.mode.height - 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      page[static_cast<size_t>(y) * Video.mode.width + x] ^= kInvertColour;
    }
  }
}

}  // namespace

void FlashInverted(const ScreenArea& area) {
  ShowScreen();  // what the program drew before the bell comes first
  const auto saved_cells = Video.cells;
  if (Video.graphics) {
    InvertArea(area);
  } else {
    for (TextCell& cell : Video.cells) cell.attr = SwappedAttribute(cell.attr);
  }
  for (int i = 0; i < kFlashRefreshes; ++i) {
    Video.dirty = true;
    ShowScreen();
  }
  if (Video.graphics) InvertArea(area);
  Video.cells = saved_cells;
  Video.dirty = true;
}
