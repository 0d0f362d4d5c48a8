#include "screen/sharp_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "screen/fit.h"

#if defined(__x86_64__)
#define ZV_SCALER_X86 1
#include <immintrin.h>
#endif

namespace {

constexpr int kWeightBits = 8;
constexpr int kFullWeight = 1 << kWeightBits;
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kRedBlue = 0x00FF00FFu;
constexpr uint32_t kGreen = 0x0000FF00u;
constexpr int kBlockColumns = 16;  // destination columns of a ColumnBlock: one byte shuffle
constexpr int kColourBytes = 4;

// a and b mixed, weight 0..256 the share of b; equal pixels (most of a sky) need no mixing.
uint32_t Mix(uint32_t a, uint32_t b, int weight) {
  if (a == b) return kOpaque | a;
  const uint32_t keep = static_cast<uint32_t>(kFullWeight - weight);
  const uint32_t take = static_cast<uint32_t>(weight);
  const uint32_t red_blue =
      (((a & kRedBlue) * keep + (b & kRedBlue) * take) >> kWeightBits) & kRedBlue;
  const uint32_t green = (((a & kGreen) * keep + (b & kGreen) * take) >> kWeightBits) & kGreen;
  return kOpaque | red_blue | green;
}

uint32_t TapColour(const uint8_t* source, const std::array<uint32_t, kPaletteSize>& colours,
                   const ScaleTap& tap) {
  const uint32_t first = colours[source[tap.first] % kPaletteSize];
  return tap.weight == 0 ? first
                         : Mix(first, colours[source[tap.second] % kPaletteSize], tap.weight);
}

void ScaleRow(const uint8_t* source, const std::array<uint32_t, kPaletteSize>& colours,
              const std::vector<ScaleTap>& taps, uint32_t* out) {
  for (size_t x = 0; x < taps.size(); ++x) out[x] = TapColour(source, colours, taps[x]);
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

#ifdef ZV_SCALER_X86

__m128i Load(const void* p) {
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

// The same mixing as Mix, channel by channel in 16-bit lanes, for four pixels of a and b:
// keep and take hold each pixel's weights for the pixels 0-1 (low) and 2-3 (high). Products
// stay within 16 bits, as the weights of a pixel add up to 256.
__m128i MixFour(__m128i a, __m128i b, __m128i keep_low, __m128i take_low, __m128i keep_high,
                __m128i take_high) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i low =
      _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), keep_low),
                                   _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), take_low)),
                     kWeightBits);
  const __m128i high =
      _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), keep_high),
                                   _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), take_high)),
                     kWeightBits);
  return _mm_packus_epi16(low, high);
}

void MixRowsVector(const uint32_t* a, const uint32_t* b, int weight, int width, uint32_t* out) {
  const __m128i keep = _mm_set1_epi16(static_cast<int16_t>(kFullWeight - weight));
  const __m128i take = _mm_set1_epi16(static_cast<int16_t>(weight));
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i mixed =
        MixFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x)),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x)), keep, take, keep, take);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(mixed, opaque));
  }
  MixRows(a + x, b + x, weight, width - x, out + x);
}

// The colours of 16 palette indices (any byte, taken modulo the palette size) as four
// registers of four pixels each; palette_bytes holds the palette's first, second, third and
// fourth colour bytes, 16 of each.
__attribute__((target("ssse3"))) void LookUp(const uint8_t* palette_bytes, __m128i indices,
                                             __m128i out[4]) {
  const __m128i index = _mm_and_si128(indices, _mm_set1_epi8(kPaletteSize - 1));
  __m128i bytes[kColourBytes];
  for (int c = 0; c < kColourBytes; ++c) {
    bytes[c] = _mm_shuffle_epi8(Load(palette_bytes + c * kPaletteSize), index);
  }
  const __m128i low01 = _mm_unpacklo_epi8(bytes[0], bytes[1]);
  const __m128i high01 = _mm_unpackhi_epi8(bytes[0], bytes[1]);
  const __m128i low23 = _mm_unpacklo_epi8(bytes[2], bytes[3]);
  const __m128i high23 = _mm_unpackhi_epi8(bytes[2], bytes[3]);
  out[0] = _mm_unpacklo_epi16(low01, low23);
  out[1] = _mm_unpackhi_epi16(low01, low23);
  out[2] = _mm_unpacklo_epi16(high01, high23);
  out[3] = _mm_unpackhi_epi16(high01, high23);
}

// The row scaled across block by block: the source pixels of 16 columns gathered by one byte
// shuffle, their colours looked up by four more, mixed where a column mixes. Blocks the
// shuffle cannot gather, and the last columns, are scaled one by one.
__attribute__((target("ssse3"))) void ScaleRowVector(
    const uint8_t* source, const std::array<uint32_t, kPaletteSize>& colours,
    const uint8_t* palette_bytes, const std::vector<ScaleTap>& taps,
    const std::vector<ScaleBlock>& blocks, uint32_t* out) {
  for (size_t k = 0; k < blocks.size(); ++k) {
    const ScaleBlock& block = blocks[k];
    uint32_t* block_out = out + k * kBlockColumns;
    if (!block.vector) {
      for (size_t x = k * kBlockColumns; x < std::min(taps.size(), (k + 1) * kBlockColumns); ++x) {
        out[x] = TapColour(source, colours, taps[x]);
      }
      continue;
    }
    const __m128i pixels = Load(source + block.base);
    __m128i firsts[4];
    LookUp(palette_bytes, _mm_shuffle_epi8(pixels, Load(block.first.data())), firsts);
    if (!block.mixed) {
      for (int r = 0; r < 4; ++r) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(block_out + 4 * r), firsts[r]);
      }
      continue;
    }
    __m128i seconds[4];
    LookUp(palette_bytes, _mm_shuffle_epi8(pixels, Load(block.second.data())), seconds);
    const __m128i full = _mm_set1_epi16(kFullWeight);
    for (int r = 0; r < 4; ++r) {
      const __m128i take_low = Load(block.take.data() + 16 * r);
      const __m128i take_high = Load(block.take.data() + 16 * r + 8);
      const __m128i mixed = MixFour(firsts[r], seconds[r], _mm_sub_epi16(full, take_low), take_low,
                                    _mm_sub_epi16(full, take_high), take_high);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(block_out + 4 * r),
                       _mm_or_si128(mixed, Load(block.opaque.data() + 4 * r)));
    }
  }
}

#endif

// Whether the machine has the vector path's instructions: SSSE3 (x86-64 always has SSE2).
bool HasVectorInstructions() {
#ifdef ZV_SCALER_X86
  static const bool kHasSsse3 = __builtin_cpu_supports("ssse3");
  return kHasSsse3;
#else
  return false;
#endif
}

// The blocks of 16 columns the vector path scales; a block is gathered by one shuffle when its
// source pixels lie within 16 bytes that end inside the row.
std::vector<ScaleBlock> ScaleBlocks(const std::vector<ScaleTap>& columns, int source_w) {
  std::vector<ScaleBlock> blocks((columns.size() + kBlockColumns - 1) / kBlockColumns);
  for (size_t k = 0; k < blocks.size(); ++k) {
    ScaleBlock& block = blocks[k];
    const size_t x0 = k * kBlockColumns;
    if (x0 + kBlockColumns > columns.size() || source_w < kBlockColumns) continue;
    block.base = std::min(columns[x0].first, source_w - kBlockColumns);
    block.vector = true;
    for (int i = 0; i < kBlockColumns; ++i) {
      const ScaleTap& tap = columns[x0 + i];
      const int first = tap.first - block.base;
      const int second = (tap.weight == 0 ? tap.first : tap.second) - block.base;
      if (first < 0 || second >= kBlockColumns) block.vector = false;
      block.first[i] = static_cast<uint8_t>(first);
      block.second[i] = static_cast<uint8_t>(second);
      block.mixed = block.mixed || tap.weight != 0;
      block.opaque[i] = tap.weight != 0 ? kOpaque : 0;
      for (int c = 0; c < kColourBytes; ++c) {
        block.take[kColourBytes * i + c] = static_cast<uint16_t>(tap.weight);
      }
    }
  }
  return blocks;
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
  blocks_ = ScaleBlocks(columns_, source_w);
  wide_.resize(2 * static_cast<size_t>(dest_w));
  sourceW_ = source_w;
  sourceH_ = source_h;
  destW_ = dest_w;
  destH_ = dest_h;
}

const uint32_t* SharpScaler::WideRow(const IndexedFrame& source, int y) {
  uint32_t* out = &wide_[static_cast<size_t>(y % 2) * destW_];
  if (wideRow_[y % 2] == y) return out;
  wideRow_[y % 2] = y;
  const uint8_t* row = source.indices.data() + static_cast<size_t>(y) * source.width;
#ifdef ZV_SCALER_X86
  if (vector_) {
    ScaleRowVector(row, source.colours, paletteBytes_.data(), columns_, blocks_, out);
    return out;
  }
#endif
  if (destW_ % source.width == 0) {
    RepeatRow(row, source.colours, source.width, destW_ / source.width, out);
  } else {
    ScaleRow(row, source.colours, columns_, out);
  }
  return out;
}

void SharpScaler::Scale(const IndexedFrame& source, uint32_t* dest, int dest_w, int dest_h,
                        int dest_pitch) {
  ScaleSourceRows(source, dest, dest_w, dest_h, dest_pitch, 0, source.height);
}

std::array<int, 2> SharpScaler::ScaleSourceRows(const IndexedFrame& source, uint32_t* dest,
                                                int dest_w, int dest_h, int dest_pitch,
                                                int first_row, int end_row) {
  Prepare(source.width, source.height, dest_w, dest_h);
  vector_ = path_ == ScalerPath::kFastest && HasVectorInstructions();
  wideRow_ = {-1, -1};
  for (int i = 0; i < kPaletteSize; ++i) {
    for (int c = 0; c < kColourBytes; ++c) {
      paletteBytes_[c * kPaletteSize + i] = static_cast<uint8_t>(source.colours[i] >> (8 * c));
    }
  }
  // The taps only grow: the rows that show a source row of the range lie together.
  const auto begin = std::partition_point(
      rows_.begin(), rows_.end(), [first_row](const ScaleTap& t) { return t.second < first_row; });
  const auto end = std::partition_point(begin, rows_.end(),
                                        [end_row](const ScaleTap& t) { return t.first < end_row; });
  const std::array<int, 2> written{static_cast<int>(begin - rows_.begin()),
                                   static_cast<int>(end - rows_.begin())};
  // Each destination row copies one source row scaled across or mixes two; the rows taken
  // only grow, so each source row is scaled across once.
  for (int y = written[0]; y < written[1]; ++y) {
    const ScaleTap& tap = rows_[y];
    const uint32_t* a = WideRow(source, tap.first);
    uint32_t* out = dest + static_cast<size_t>(y) * dest_pitch;
    if (tap.weight == 0) {
      std::memcpy(out, a, static_cast<size_t>(dest_w) * sizeof(uint32_t));
      continue;
    }
    const uint32_t* b = WideRow(source, tap.second);
#ifdef ZV_SCALER_X86
    if (vector_) {
      MixRowsVector(a, b, tap.weight, dest_w, out);
      continue;
    }
#endif
    MixRows(a, b, tap.weight, dest_w, out);
  }
  return written;
}
