#include "screen/sharp_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "screen/fit.h"

namespace {

constexpr int kWeightBits = 8;
constexpr int kFullWeight = 1 << kWeightBits;
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kRedBlue = 0x00FF00FFu;
constexpr uint32_t kGreen = 0x0000FF00u;

uint32_t Mix(uint32_t a, uint32_t b, int weight) {
  const uint32_t keep = static_cast<uint32_t>(kFullWeight - weight);
  const uint32_t take = static_cast<uint32_t>(weight);
  const uint32_t red_blue =
      (((a & kRedBlue) * keep + (b & kRedBlue) * take) >> kWeightBits) & kRedBlue;
  const uint32_t green = (((a & kGreen) * keep + (b & kGreen) * take) >> kWeightBits) & kGreen;
  return kOpaque | red_blue | green;
}

void ScaleRow(const uint8_t* source, const std::array<uint32_t, kPaletteSize>& colours,
              const std::vector<ScaleTap>& taps, uint32_t* out) {
  for (size_t x = 0; x < taps.size(); ++x) {
    const ScaleTap& tap = taps[x];
    const uint32_t first = colours[source[tap.first] % kPaletteSize];
    out[x] = tap.weight == 0 ? first
                             : Mix(first, colours[source[tap.second] % kPaletteSize], tap.weight);
  }
}

// The row enlarged by a whole factor: each source pixel repeated.
void RepeatRow(const uint8_t* source, const std::array<uint32_t, kPaletteSize>& colours,
               int source_w, int factor, uint32_t* out) {
  for (int x = 0; x < source_w; ++x) {
    const uint32_t colour = colours[source[x] % kPaletteSize];
    for (int i = 0; i < factor; ++i) *out++ = colour;
  }
}

void MixRows(const uint32_t* a, const uint32_t* b, int weight, int width, uint32_t* out) {
  for (int x = 0; x < width; ++x) out[x] = Mix(a[x], b[x], weight);
}

}  // namespace

std::vector<ScaleTap> ScaleTaps(int source_size, int dest_size) {
  const int factor = PrescaleFactor(source_size, dest_size);
  const double enlarged_per_dest = static_cast<double>(source_size) * factor / dest_size;
  const int last_enlarged = source_size * factor - 1;
  std::vector<ScaleTap> taps(static_cast<size_t>(dest_size));
  for (int i = 0; i < dest_size; ++i) {
    const double centre =
        std::clamp((i + 0.5) * enlarged_per_dest - 0.5, 0.0, static_cast<double>(last_enlarged));
    const int left = static_cast<int>(std::floor(centre));
    const int right = std::min(left + 1, last_enlarged);
    const int first = left / factor;
    const int second = right / factor;
    const int weight =
        first == second ? 0 : static_cast<int>(std::lround((centre - left) * kFullWeight));
    taps[i] = {first, second, weight};
  }
  return taps;
}

void SharpScaler::Prepare(int source_w, int source_h, int dest_w, int dest_h) {
  if (source_w == sourceW_ && source_h == sourceH_ && dest_w == destW_ && dest_h == destH_) {
    return;
  }
  columns_ = ScaleTaps(source_w, dest_w);
  rows_ = ScaleTaps(source_h, dest_h);
  wide_.resize(static_cast<size_t>(source_h) * dest_w);
  sourceW_ = source_w;
  sourceH_ = source_h;
  destW_ = dest_w;
  destH_ = dest_h;
}

void SharpScaler::Scale(const IndexedFrame& source, uint32_t* dest, int dest_w, int dest_h,
                        int dest_pitch) {
  Prepare(source.width, source.height, dest_w, dest_h);
  const bool whole_factor = dest_w % source.width == 0;
  for (int y = 0; y < source.height; ++y) {
    const uint8_t* row = source.indices.data() + static_cast<size_t>(y) * source.width;
    uint32_t* out = &wide_[static_cast<size_t>(y) * dest_w];
    if (whole_factor) {
      RepeatRow(row, source.colours, source.width, dest_w / source.width, out);
    } else {
      ScaleRow(row, source.colours, columns_, out);
    }
  }
  // Each destination row copies one scaled source row or mixes two.
  for (int y = 0; y < dest_h; ++y) {
    const ScaleTap& tap = rows_[y];
    const uint32_t* a = &wide_[static_cast<size_t>(tap.first) * dest_w];
    const uint32_t* b = &wide_[static_cast<size_t>(tap.second) * dest_w];
    uint32_t* out = dest + static_cast<size_t>(y) * dest_pitch;
    if (tap.weight == 0) {
      std::memcpy(out, a, static_cast<size_t>(dest_w) * sizeof(uint32_t));
    } else {
      MixRows(a, b, tap.weight, dest_w, out);
    }
  }
}
