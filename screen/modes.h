// The graphics modes our drivers offer.
#pragma once

#include <array>

#include "screen/video.h"

// Driver numbers as the program knows them.
constexpr int16_t kDetect = 0;
constexpr int16_t kCga = 1;
constexpr int16_t kEga = 3;
constexpr int16_t kHercMono = 7;
constexpr int16_t kAtt400 = 8;
constexpr int16_t kVga = 9;
constexpr int16_t kPc3270 = 10;

inline constexpr std::array<ModeInfo, 9> kModes = {{
    {kEga, 0, 640, 200, 15, 2},
    {kEga, 1, 640, 350, 15, 2},
    {kVga, 0, 640, 200, 15, 2},
    {kVga, 1, 640, 350, 15, 2},
    {kVga, 2, 640, 480, 15, 1},
    {kCga, 4, 640, 200, 1, 1},
    {kHercMono, 0, 720, 348, 1, 2},
    {kAtt400, 5, 640, 400, 1, 1},
    {kPc3270, 0, 720, 350, 1, 1},
}};
