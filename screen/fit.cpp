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

PixelSize DefaultWindowSize(int desktop_w, int desktop_h) {
  if (desktop_w >= kPreferredWindow.w && desktop_h >= kPreferredWindow.h) return kPreferredWindow;
  const PixelRect fit = PictureRect(desktop_w, desktop_h);
  return {fit.w, fit.h};
}
