// What the adapter shows, as true-colour pixels: the visible graphics page through the palette,
// or the text console drawn with the 8 x 16 font. The window and the picture files both show it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "screen/fit.h"
#include "screen/video.h"

// What the adapter shows as palette indices, with the 0xFFRRGGBB colour of each index.
struct IndexedFrame {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> indices;  // row by row
  std::array<uint32_t, kPaletteSize> colours{};
};

struct FrameImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;  // 0xAARRGGBB, row by row
};

// The text console's pixel size: 80 x 25 cells of 8 x 16.
constexpr int kConsoleCellWidth = 8;
constexpr int kConsoleCellHeight = 16;

// Fills frame with the visible page, or with the console when no graphics mode is shown, in
// night colours while NightPicture is set.
void CaptureFrame(IndexedFrame& frame);

// The same as true-colour pixels.
void RenderFrame(FrameImage& image);

// The frame's pixels in the colours of their indices.
FrameImage ExpandedFrame(const IndexedFrame& frame);
// The same into pixels, resized to the frame's, so that a caller keeps its buffer.
void ExpandPixels(const IndexedFrame& frame, std::vector<uint32_t>& pixels);

// The frame as the window shows it at a whole scale: 640 * scale pixels wide and 4:3, each
// source pixel repeated (rows of a 350-line mode are stretched to 480 the same way).
FrameImage FourByThree(const FrameImage& frame, int scale);
