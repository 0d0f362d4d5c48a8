#include "screen/sharp_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

constexpr int kFullWeight = 256;
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kRedBlue = 0x00FF00FFu;
constexpr uint32_t kGreen = 0x0000FF00u;

uint32_t Mix(uint32_t a, uint32_t b, int weight) {
  const uint32_t keep = static_cast<uint32_t>(kFullWeight - weight);
  const uint32_t take = static_cast<uint32_t>(weight);
  const uint32_t red_blue = (((a & kRedBlue) * keep + (b & kRedBlue) * take) >> 8) & kRedBlue;
  const uint32_t green = (((a & kGreen) * keep + (b & kGreen) * take) >> 8) & kGreen;
  return kOpaque | red_blue | green;
}

void ScaleRow(const uint32_t* source, const std::vector<ScaleTap>& taps, uint32_t* out) {
  for (size_t x = 0; x < taps.size(); ++x) {
    const ScaleTap& tap = taps[x];
    out[x] = tap.weight == 0 ? source[tap.first]
                             : Mix(source[tap.first], source[tap.second], tap.weight);
  }
}

}  // namespace

std::vector<ScaleTap> ScaleTaps(int source_size, int dest_size) {
  const int factor = std::max(1, (dest_size + source_size - 1) / source_size);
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

void SharpScale(const uint32_t* source, int source_w, int source_h, uint32_t* dest, int dest_w,
                int dest_h, int dest_pitch) {
  const std::vector<ScaleTap> columns = ScaleTaps(source_w, dest_w);
  const std::vector<ScaleTap> rows = ScaleTaps(source_h, dest_h);
  // Every source row scaled across once; the destination rows copy or mix two of them.
  std::vector<uint32_t> wide(static_cast<size_t>(source_h) * dest_w);
  for (int y = 0; y < source_h; ++y) {
    ScaleRow(source + static_cast<size_t>(y) * source_w, columns,
             &wide[static_cast<size_t>(y) * dest_w]);
  }
  for (int y = 0; y < dest_h; ++y) {
    const ScaleTap& tap = rows[y];
    const uint32_t* a = &wide[static_cast<size_t>(tap.first) * dest_w];
    const uint32_t* b = &wide[static_cast<size_t>(tap.second) * dest_w];
    uint32_t* out = dest + static_cast<size_t>(y) * dest_pitch;
    if (tap.weight == 0) {
      std::memcpy(out, a, static_cast<size_t>(dest_w) * sizeof(uint32_t));
    } else {
      for (int x = 0; x < dest_w; ++x) out[x] = Mix(a[x], b[x], tap.weight);
    }
  }
}
