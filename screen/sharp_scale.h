// Scaling of the adapter picture to the window: crisp pixels at any size. Each source pixel is
// enlarged by the smallest whole factor that covers the destination (nearest neighbour), and
// that enlargement is brought to the destination size by linear interpolation, so only the
// rows and columns where two source pixels meet are blended.
#pragma once

#include <cstdint>
#include <vector>

// One destination pixel along an axis: the two source pixels it mixes and the share of the
// second, 0..256.
struct ScaleTap {
  int first, second;
  int weight;
};

// The taps of every destination pixel along an axis of source_size pixels.
std::vector<ScaleTap> ScaleTaps(int source_size, int dest_size);

// Scales 0xAARRGGBB pixels; dest_pitch counts pixels.
void SharpScale(const uint32_t* source, int source_w, int source_h, uint32_t* dest, int dest_w,
                int dest_h, int dest_pitch);
