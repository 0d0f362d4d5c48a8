// The picture a backend shows: the visible graphics page in its palette colours, or the text
// console drawn with the 8 x 16 font, as 0xAARRGGBB pixels row by row.
#pragma once

#include <cstdint>
#include <vector>

struct FrameImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
};

// Renders the adapter state of Video into image, reusing its storage.
void RenderFrameImage(FrameImage& image);
