// Makes an application icon from a picture the program rendered: a square crop, shrunk to the
// icon size keeping the brightest pixel of each area, so single-pixel stars stay visible.
//   make_icon PICTURE.png ICON.png SIZE LEFT TOP SIDE
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen/png_file.h"

namespace {

constexpr int kArgumentCount = 7;

uint32_t BrighterPerChannel(uint32_t a, uint32_t b) {
  uint32_t out = 0xFF000000u;
  for (const int shift : {0, 8, 16})
    out |= std::max((a >> shift) & 0xFFu, (b >> shift) & 0xFFu) << shift;
  return out;
}

FrameImage ShrinkCrop(const FrameImage& picture, int size, int left, int top, int side) {
  FrameImage icon;
  icon.width = icon.height = size;
  icon.argb.assign(static_cast<size_t>(size) * size, 0xFF000000u);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const uint32_t pixel = picture.argb[static_cast<size_t>(top + y) * picture.width + left + x];
      uint32_t& out = icon.argb[static_cast<size_t>(y * size / side) * size + x * size / side];
      out = BrighterPerChannel(out, pixel);
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != kArgumentCount) {
    std::fprintf(stderr, "usage: make_icon PICTURE.png ICON.png SIZE LEFT TOP SIDE\n");
    return EXIT_FAILURE;
  }
  FrameImage picture;
  std::string error;
  if (!ReadPng(argv[1], picture, error)) {
    std::fprintf(stderr, "make_icon: %s: %s\n", argv[1], error.c_str());
    return EXIT_FAILURE;
  }
  const int size = std::atoi(argv[3]);
  const int left = std::atoi(argv[4]);
  const int top = std::atoi(argv[5]);
  const int side = std::atoi(argv[6]);
  if (size < 1 || side < size || left < 0 || top < 0 || left + side > picture.width ||
      top + side > picture.height) {
    std::fprintf(stderr, "make_icon: the crop does not fit the picture\n");
    return EXIT_FAILURE;
  }
  if (!WritePng(argv[2], ShrinkCrop(picture, size, left, top, side), error)) {
    std::fprintf(stderr, "make_icon: %s: %s\n", argv[2], error.c_str());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
