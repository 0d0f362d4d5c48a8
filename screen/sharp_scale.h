// Scaling of the adapter picture to the window: crisp pixels at any size. Each source pixel is
// enlarged by the smallest whole factor that covers the destination (nearest neighbour), and
// that enlargement is brought to the destination size by linear interpolation, so only the
// rows and columns where two source pixels meet are blended.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/frame_image.h"

// One destination pixel along an axis: the two source pixels it mixes and the share of the
// second, 0..256.
struct ScaleTap {
  int first, second;
  int weight;
};

// The taps of every destination pixel along an axis of source_size pixels.
std::vector<ScaleTap> ScaleTaps(int source_size, int dest_size);

// Scales pictures, keeping its tables and working rows from one picture to the next.
class SharpScaler {
 public:
  // Scales the picture into dest_w x dest_h 0xFFRRGGBB pixels; dest_pitch counts pixels.
  void Scale(const IndexedFrame& source, uint32_t* dest, int dest_w, int dest_h, int dest_pitch);

 private:
  void Prepare(int source_w, int source_h, int dest_w, int dest_h);

  int sourceW_ = 0, sourceH_ = 0, destW_ = 0, destH_ = 0;
  std::vector<ScaleTap> columns_, rows_;
  std::vector<uint32_t> wide_;  // every source row scaled across
};
