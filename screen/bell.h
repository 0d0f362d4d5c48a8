// The bell: a short square-wave beep, faded in and out so that it starts without a click.
#pragma once

constexpr int kBellFrequencyHz = 800;
constexpr int kBellDurationMs = 100;
constexpr int kBellRampMs = 4;
constexpr double kBellAmplitude = 0.2;  // of full scale
