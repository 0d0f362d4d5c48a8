/*
 * Works in whole pixels with truncating division. PictureRect fits the 4:3 shape into an area,
 * DefaultWindowSize falls back on it where no large enough whole multiple fits, and
 * ChosenWindowPlace centres the resulting window together with its frame. The prescale functions
 * stand apart and depend only on the sizes passed in.
 */
#include "screen/fit.h"

#include <algorithm>

namespace {

int CeilDiv(int a, int b) {
  return (a + b - 1) / b;
}

}  // namespace

PixelRect PictureRect(int window_w, int window_h) {
  int w = window_w;
  int h = window_w * kAspectH / kAspectW;
  // Full width is tried first; if that is too tall, the height decides: 1000 x 600 would need 750
  // rows, so the picture becomes 800 x 600 at x = 100.
  if (h > window_h) {
    h = window_h;
    w = window_h * kAspectW / kAspectH;
  }
  return {(window_w - w) / 2, (window_h - h) / 2, w, h};
}

int PrescaleFactor(int source_size, int dest_size) {
  return std::max(1, CeilDiv(dest_size, source_size));
}

PixelSize PrescaleFactors(int source_w, int source_h, int dest_w, int dest_h) {
  return {PrescaleFactor(source_w, dest_w), PrescaleFactor(source_h, dest_h)};
}

PixelSize DefaultWindowSize(int desktop_w, int desktop_h, const FrameExtents& frame) {
  const int room_w = desktop_w - frame.left - frame.right;
  const int room_h = desktop_h - frame.top - frame.bottom;
  const int factor = std::min(room_w / kFourByThreeWidth, room_h / FourByThreeSize(1).h);
  if (factor >= kPreferredWindow.w / kFourByThreeWidth) return FourByThreeSize(factor);
  const PixelRect fit = PictureRect(std::max(room_w, 1), std::max(room_h, 1));
  // Clamped again because a room of 1 x 1 gives a height of 1 * 3 / 4 = 0.
  return {std::max(fit.w, 1), std::max(fit.h, 1)};
}

PixelRect ChosenWindowPlace(const WindowChoice& choice, int desktop_w, int desktop_h,
                            const FrameExtents& frame) {
  const PixelSize size = choice.scale > 0 ? FourByThreeSize(choice.scale)
                                          : DefaultWindowSize(desktop_w, desktop_h, frame);
  const int outer_w = size.w + frame.left + frame.right;
  const int outer_h = size.h + frame.top + frame.bottom;
  return {std::max(0, (desktop_w - outer_w) / 2) + frame.left,
          std::max(0, (desktop_h - outer_h) / 2) + frame.top, size.w, size.h};
}
