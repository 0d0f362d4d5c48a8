// Scaling of the adapter picture to the window: crisp pixels at any size. Each source pixel is
// enlarged by the smallest whole factor that covers the destination (nearest neighbour), and
// that enlargement is brought to the destination size by linear interpolation, so only the
// rows and columns where two source pixels meet are blended.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "screen/video.h"

// One destination pixel along an axis: the two source pixels it mixes and the share of the
// second, 0..256.
struct ScaleTap {
  int first, second;
  int weight;
};

// The taps of every destination pixel along an axis of source_size pixels.
std::vector<ScaleTap> ScaleTaps(int source_size, int dest_size);

// A picture of palette indices with the 0xFFRRGGBB colour of each.
struct IndexedPicture {
  const uint8_t* indices;
  int width, height;
  std::array<uint32_t, kPaletteSize> colours;
};

// Scales pictures, keeping its tables and working rows from one picture to the next.
class SharpScaler {
 public:
  // Scales the picture into dest_w x dest_h 0xFFRRGGBB pixels; dest_pitch counts pixels.
  void Scale(const IndexedPicture& source, uint32_t* dest, int dest_w, int dest_h, int dest_pitch);

 private:
  void Prepare(int source_w, int source_h, int dest_w, int dest_h);

  int sourceW_ = 0, sourceH_ = 0, destW_ = 0, destH_ = 0;
  std::vector<ScaleTap> columns_, rows_;
  std::vector<uint32_t> wide_;  // every source row scaled across
};
