// Scaling of the adapter picture to the window: crisp pixels at any size. Each source pixel is
// enlarged by the smallest whole factor that covers the destination (nearest neighbour), and
// that enlargement is brought to the destination size by linear interpolation, so only the
// rows and columns where two source pixels meet are blended.
#pragma once

#include <array>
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

// Which code scales: the vector instructions where the machine has them (SSSE3 byte shuffles
// and SSE2 mixing on x86), or the portable code, which gives the same pixels everywhere.
enum class ScalerPath { kFastest, kPortable };

// One block of 16 destination columns for the vector path: where its source pixels start
// and, from there, the offsets of the pixels each column mixes and the share of the second.
struct ScaleBlock {
  int base = 0;
  bool vector = false;  // its source pixels lie within 16 of base
  bool mixed = false;   // some column mixes two source pixels
  std::array<uint8_t, 16> first{}, second{};
  std::array<uint16_t, 64> take{};    // per column, repeated for its four bytes
  std::array<uint32_t, 16> opaque{};  // the alpha byte of each mixing column
};

// Scales pictures, keeping its tables and working rows from one picture to the next.
class SharpScaler {
 public:
  SharpScaler() = default;
  explicit SharpScaler(ScalerPath path) : path_(path) {}

  // Scales the picture into dest_w x dest_h 0xFFRRGGBB pixels; dest_pitch counts pixels.
  void Scale(const IndexedFrame& source, uint32_t* dest, int dest_w, int dest_h, int dest_pitch);
  // The same for only the destination rows that show the source rows from first_row up to
  // end_row, leaving the others as they are; returns the first of those destination rows and
  // the one after the last.
  std::array<int, 2> ScaleSourceRows(const IndexedFrame& source, uint32_t* dest, int dest_w,
                                     int dest_h, int dest_pitch, int first_row, int end_row);

 private:
  void Prepare(int source_w, int source_h, int dest_w, int dest_h);
  // The source row y scaled across, from the two rows kept.
  const uint32_t* WideRow(const IndexedFrame& source, int y);

  ScalerPath path_ = ScalerPath::kFastest;
  bool vector_ = false;  // the vector path scales the current picture
  int sourceW_ = 0, sourceH_ = 0, destW_ = 0, destH_ = 0;
  std::vector<ScaleTap> columns_, rows_;
  std::vector<ScaleBlock> blocks_;      // the columns, for the vector path
  std::vector<uint32_t> wide_;          // two source rows scaled across, for rows y with y % 2
  std::array<int, 2> wideRow_{-1, -1};  // the source row held in each
  // The picture's palette split into its four colour bytes, 16 of each: the vector path's
  // lookup tables.
  alignas(16) std::array<uint8_t, 4 * kPaletteSize> paletteBytes_{};
};
