#include "screen/night_colours.h"

#include <cmath>

bool NightPicture = false;

namespace {

constexpr double kFullChannel = 255;
// sRGB's transfer curve and the luminance weights of its primaries (ITU-R BT.709).
constexpr double kLinearLimit = 0.04045;
constexpr double kLinearSlope = 12.92;
constexpr double kCurveOffset = 0.055;
constexpr double kCurveGamma = 2.4;
constexpr double kRedWeight = 0.2126;
constexpr double kGreenWeight = 0.7152;
constexpr double kBlueWeight = 0.0722;
constexpr uint32_t kAlphaBits = 0xFF000000u;

// Returns the linear light 0..1 of an sRGB channel of 0..255.
double Linear(uint32_t channel) {
  const double encoded = channel / kFullChannel;
  return encoded <= kLinearLimit
             ? encoded / kLinearSlope
             : std::pow((encoded + kCurveOffset) / (1 + kCurveOffset), kCurveGamma);
}

// Returns the sRGB channel 0..255 of linear light 0..1.
uint32_t Encoded(double linear) {
  const double encoded =
      linear <= kLinearLimit / kLinearSlope
          ? linear * kLinearSlope
          : (1 + kCurveOffset) * std::pow(linear, 1 / kCurveGamma) - kCurveOffset;
  return static_cast<uint32_t>(std::lround(encoded * kFullChannel));
}

}  // namespace

uint32_t NightColour(uint32_t argb) {
  const double luminance = kRedWeight * Linear((argb >> 16) & 0xFFu) +
                           kGreenWeight * Linear((argb >> 8) & 0xFFu) +
                           kBlueWeight * Linear(argb & 0xFFu);
  return (argb & kAlphaBits) | (Encoded(luminance) << 16);
}
