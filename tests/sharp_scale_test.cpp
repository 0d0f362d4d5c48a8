// The window's scaling of the adapter picture.
#include "screen/sharp_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace {

TEST(SharpScaleTest, TapsAreCrispExceptWhereTwoSourcePixelsMeet) {
  struct Case {
    int source, dest;
    int mostBlended;  // destination pixels that may mix two source pixels
  } cases[] = {{640, 1280, 0}, {480, 960, 0}, {350, 960, 349}, {640, 1000, 639}, {480, 300, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.source << " to " << c.dest);
    const std::vector<ScaleTap> taps = ScaleTaps(c.source, c.dest);
    ASSERT_EQ(taps.size(), static_cast<size_t>(c.dest));
    int blended = 0;
    for (size_t i = 0; i < taps.size(); ++i) {
      const ScaleTap& t = taps[i];
      ASSERT_GE(t.first, 0);
      ASSERT_LT(t.second, c.source);
      ASSERT_LE(t.second - t.first, 1);
      if (i > 0) {
        ASSERT_GE(t.first, taps[i - 1].first) << "in order";
      }
      blended += t.weight != 0;
    }
    EXPECT_LE(blended, c.mostBlended);
    EXPECT_EQ(taps.front().first, 0);
    EXPECT_EQ(taps.back().second, c.source - 1);
  }
}

TEST(SharpScaleTest, WholeFactorsRepeatPixelsAndMixesLieBetweenTheirSources) {
  const uint32_t black = 0xFF000000u, white = 0xFFFFFFFFu;
  IndexedFrame source{2, 2, {0, 15, 15, 0}, {}};
  source.colours.fill(black);
  source.colours[15] = white;
  std::vector<uint32_t> doubled(16);
  SharpScaler().Scale(source, doubled.data(), 4, 4, 4);
  const std::vector<uint32_t> expected = {black, black, white, white, black, black, white, white,
                                          white, white, black, black, white, white, black, black};
  EXPECT_EQ(doubled, expected);

  std::vector<uint32_t> odd(3 * 5, 0);  // 2 x 2 to 3 x 3, rows 5 apart
  SharpScaler().Scale(source, odd.data(), 3, 3, 5);
  EXPECT_EQ(odd[0], black);
  EXPECT_EQ(odd[2], white);
  const uint32_t middle = odd[1] & 0xFF;
  EXPECT_GT(middle, 0u);
  EXPECT_LT(middle, 255u);
  EXPECT_EQ(odd[1] >> 24, 0xFFu) << "opaque";
}

// Three pixels to four, across and down: the enlargement by two puts the middle destination
// pixels three quarters and one quarter of the way between two source pixels, and each channel
// mixes by that share (in 256ths, rounded down). Across, the three repeat sixteen times, so that
// the vector path mixes them too; both paths give these values.
TEST(SharpScaleTest, BlendsMixEachChannelByTheDestinationPixelsShare) {
  const std::vector<uint32_t> four = {
      0xFF102030u,  // the first source pixel
      0xFFB8A490u,  // 1/4 of it and 3/4 of the second: 0x10 * 64 / 256 + 0xF0 * 192 / 256 ...
      0xFFB49C84u,  // 3/4 of the second and 1/4 of the third (black)
      0xFF000000u,  // the third
  };
  struct Case {
    int repeats, sourceW, sourceH, destW, destH;
  } cases[] = {{16, 48, 1, 64, 1}, {1, 1, 3, 1, 4}};
  for (const ScalerPath path : {ScalerPath::kFastest, ScalerPath::kPortable}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.sourceW << " x " << c.sourceH);
      IndexedFrame source{c.sourceW, c.sourceH, {}, {}};
      std::vector<uint32_t> expected;
      for (int i = 0; i < c.repeats; ++i) {
        source.indices.insert(source.indices.end(), {1, 2, 0});
        expected.insert(expected.end(), four.begin(), four.end());
      }
      source.colours[0] = 0xFF000000u;
      source.colours[1] = 0xFF102030u;
      source.colours[2] = 0xFFF0D0B0u;
      std::vector<uint32_t> scaled(expected.size());
      SharpScaler(path).Scale(source, scaled.data(), c.destW, c.destH, c.destW);
      EXPECT_EQ(scaled, expected);
    }
  }
}

// The vector path gives the portable path's pixels, at whole and broken factors, up and down,
// a little under the source's width too, with indices beyond the palette and colours of any
// alpha, and leaves the pitch's gap alone.
TEST(SharpScaleTest, VectorPathGivesThePortablePixels) {
  struct Case {
    int sourceW, sourceH, destW, destH;
  } cases[] = {{640, 350, 1280, 960}, {640, 480, 1280, 960},  {640, 350, 1000, 750},
               {640, 480, 300, 225},  {640, 480, 1920, 1440}, {640, 350, 1366, 1025},
               {640, 480, 620, 465},  {640, 350, 636, 477},   {640, 480, 600, 450},
               {7, 5, 50, 33},        {17, 3, 40, 9},         {33, 20, 33, 20}};
  std::mt19937 random(26);
  SharpScaler fastest;
  SharpScaler portable(ScalerPath::kPortable);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.sourceW << "x" << c.sourceH << " to " << c.destW << "x" << c.destH);
    for (int picture = 0; picture < 2; ++picture) {  // the scalers keep rows between pictures
      IndexedFrame source{c.sourceW,
                          c.sourceH,
                          std::vector<uint8_t>(static_cast<size_t>(c.sourceW) * c.sourceH),
                          {}};
      for (uint8_t& index : source.indices) index = static_cast<uint8_t>(random());
      for (uint32_t& colour : source.colours) colour = static_cast<uint32_t>(random());
      const int pitch = c.destW + 3;
      std::vector<uint32_t> expected(static_cast<size_t>(pitch) * c.destH, 0x12345678u);
      std::vector<uint32_t> actual = expected;
      portable.Scale(source, expected.data(), c.destW, c.destH, pitch);
      fastest.Scale(source, actual.data(), c.destW, c.destH, pitch);
      ASSERT_EQ(actual, expected);
    }
  }
}

// A picture scaled over the one before it for only the source rows that changed gives the
// pixels of the whole picture scaled, also in the mixed rows on either side of the change, and
// names every destination row that changed among those it wrote.
TEST(SharpScaleTest, ChangedRowsGiveTheWholePictureScaled) {
  struct Case {
    int destW, destH;
    int firstRow, endRow;  // the rows that change, of 12
    int firstDest, endDest;
  } cases[] = {
      {32, 48, 3, 5, 12, 20},    // a whole factor: the rows' own copies
      {20, 30, 0, 1, 0, 3},      // between factors: the mixed row below the change too
      {20, 30, 11, 12, 27, 30},  // and above it
      {20, 30, 5, 9, 12, 23},   {8, 6, 4, 6, 1, 4},  // smaller than the picture
  };
  std::mt19937 random(33);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.destW << "x" << c.destH << ", rows " << c.firstRow << " to " << c.endRow);
    IndexedFrame before{8, 12, std::vector<uint8_t>(8 * 12), {}};
    for (uint8_t& index : before.indices) index = static_cast<uint8_t>(random() % kPaletteSize);
    for (uint32_t& colour : before.colours) colour = 0xFF000000u | static_cast<uint32_t>(random());
    IndexedFrame after = before;
    for (int i = c.firstRow * 8; i < c.endRow * 8; ++i) {
      after.indices[i] = static_cast<uint8_t>((after.indices[i] + 1) % kPaletteSize);
    }
    SharpScaler scaler(ScalerPath::kPortable);
    std::vector<uint32_t> expected(static_cast<size_t>(c.destW) * c.destH);
    scaler.Scale(after, expected.data(), c.destW, c.destH, c.destW);
    std::vector<uint32_t> actual(expected.size());
    scaler.Scale(before, actual.data(), c.destW, c.destH, c.destW);
    const std::vector<uint32_t> shown = actual;
    const auto written = scaler.ScaleSourceRows(after, actual.data(), c.destW, c.destH, c.destW,
                                                c.firstRow, c.endRow);
    EXPECT_EQ(actual, expected);
    for (int y = 0; y < c.destH; ++y) {
      const auto row = static_cast<ptrdiff_t>(y) * c.destW;
      if (!std::equal(shown.begin() + row, shown.begin() + row + c.destW, actual.begin() + row)) {
        EXPECT_TRUE(y >= written[0] && y < written[1]) << "row " << y;
      }
    }
  }
}

}  // namespace
