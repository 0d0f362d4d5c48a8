#include "screen/fit.h"

#include <algorithm>

namespace {
constexpr int kAspectW = 4;
constexpr int kAspectH = 3;
constexpr PixelSize kPreferredWindow = {1280, 960};

int CeilDiv(int a, int b) {
  return (a + b - 1) / b;
}
}  // namespace

PixelRect PictureRect(int window_w, int window_h) {
  int w = window_w;
  int h = window_w * kAspectH / kAspectW;
  if (h > window_h) {
    h = window_h;
    w = window_h * kAspectW / kAspectH;
  }
  return {(window_w - w) / 2, (window_h - h) / 2, w, h};
}

PixelSize PrescaleFactors(int source_w, int source_h, int dest_w, int dest_h) {
  return {std::max(1, CeilDiv(dest_w, source_w)), std::max(1, CeilDiv(dest_h, source_h))};
}

PixelSize DefaultWindowSize(int desktop_w, int desktop_h) {
  if (desktop_w >= kPreferredWindow.w && desktop_h >= kPreferredWindow.h) return kPreferredWindow;
  const PixelRect fit = PictureRect(desktop_w, desktop_h);
  return {fit.w, fit.h};
}
