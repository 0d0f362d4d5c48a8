// Makes the application icon at one size: a bright four-pointed star with four small ones on a
// night-blue square with a light rim, drawn at that size (no shrinking), so that it reads from
// 16 to 256 px on dark panels (the rim, the stars) and on light ones (the dark square).
//   make_icon ICON.png SIZE
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "screen/png_file.h"

namespace {

constexpr int kArgumentCount = 3;
constexpr int kLargestSize = 1024;
constexpr int kSamplesPerSide = 8;  // each pixel is the mean of 8 x 8 samples

struct Colour {
  double r, g, b;  // 0 to 255
};

constexpr Colour kSkyTop{12, 24, 70};
constexpr Colour kSkyBottom{30, 62, 130};
constexpr Colour kRim{170, 190, 240};
constexpr Colour kStar{255, 242, 200};
constexpr double kRimWidth = 1.0 / 24;  // of the side, and at least one pixel
constexpr double kStarRadius = 0.36;    // of the side, from the centre to a point
constexpr double kStarWaist = 0.5;      // exponent of the points' curve: below 1 is pointed

struct SmallStar {
  double x, y, radius;  // in units of the side
};
constexpr SmallStar kSmallStars[] = {
    {0.24, 0.24, 0.05}, {0.77, 0.22, 0.04}, {0.22, 0.77, 0.04}, {0.78, 0.76, 0.055}};

// Whether the point (x, y), in units of the side from the top left, lies in the big star.
bool InBigStar(double x, double y) {
  const double dx = std::abs(x - 0.5) / kStarRadius;
  const double dy = std::abs(y - 0.5) / kStarRadius;
  return std::pow(dx, kStarWaist) + std::pow(dy, kStarWaist) <= 1.0;
}

bool InSmallStar(double x, double y) {
  return std::any_of(std::begin(kSmallStars), std::end(kSmallStars),
                     [&](const SmallStar& s) { return std::hypot(x - s.x, y - s.y) <= s.radius; });
}

// The colour at the point (x, y), in units of the side from the top left.
Colour Sample(double x, double y, double rim) {
  if (x < rim || y < rim || x > 1 - rim || y > 1 - rim) return kRim;
  if (InBigStar(x, y) || InSmallStar(x, y)) return kStar;
  return {kSkyTop.r + (kSkyBottom.r - kSkyTop.r) * y, kSkyTop.g + (kSkyBottom.g - kSkyTop.g) * y,
          kSkyTop.b + (kSkyBottom.b - kSkyTop.b) * y};
}

FrameImage DrawIcon(int size) {
  FrameImage icon;
  icon.width = icon.height = size;
  icon.argb.resize(static_cast<size_t>(size) * size);
  const double rim = std::max(kRimWidth, 1.0 / size);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      Colour sum{0, 0, 0};
      for (int sy = 0; sy < kSamplesPerSide; ++sy) {
        for (int sx = 0; sx < kSamplesPerSide; ++sx) {
          const Colour c = Sample((px + (sx + 0.5) / kSamplesPerSide) / size,
                                  (py + (sy + 0.5) / kSamplesPerSide) / size, rim);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      constexpr double kSamples = kSamplesPerSide * kSamplesPerSide;
      const auto channel = [&](double total) {
        return static_cast<uint32_t>(std::lround(total / kSamples));
      };
      icon.argb[static_cast<size_t>(py) * size + px] =
          0xFF000000u | channel(sum.r) << 16 | channel(sum.g) << 8 | channel(sum.b);
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != kArgumentCount) {
    std::fprintf(stderr, "usage: make_icon ICON.png SIZE\n");
    return EXIT_FAILURE;
  }
  const int size = std::atoi(argv[2]);
  if (size < 1 || size > kLargestSize) {
    std::fprintf(stderr, "make_icon: the size must be 1 to %d\n", kLargestSize);
    return EXIT_FAILURE;
  }
  std::string error;
  if (!WritePng(argv[1], DrawIcon(size), error)) {
    std::fprintf(stderr, "make_icon: %s: %s\n", argv[1], error.c_str());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
