// Cost of scaling one adapter picture to the window, for the two-page mode in the default
// 1280 x 960 window and the one-page mode at whole factors, by the vector path and the
// portable one, beside the floor: filling the same window memory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "screen/sharp_scale.h"

namespace {

constexpr int kWindowW = 1280;
constexpr int kWindowH = 960;

void Scale(benchmark::State& state, int source_w, int source_h, int dest_w, int dest_h,
           ScalerPath path = ScalerPath::kFastest) {
  IndexedFrame picture{
      source_w, source_h, std::vector<uint8_t>(static_cast<size_t>(source_w) * source_h), {}};
  for (size_t i = 0; i < picture.indices.size(); ++i) {
    picture.indices[i] = static_cast<uint8_t>(i * 7 % 16);
  }
  for (size_t i = 0; i < picture.colours.size(); ++i) {
    picture.colours[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x111111u);
  }
  std::vector<uint32_t> window(static_cast<size_t>(dest_w) * dest_h);
  SharpScaler scaler(path);
  for (auto _ : state) {
    scaler.Scale(picture, window.data(), dest_w, dest_h, dest_w);
    benchmark::ClobberMemory();
  }
}

void BM_Scale640x350To1280x960(benchmark::State& state) {
  Scale(state, 640, 350, kWindowW, kWindowH);
}
BENCHMARK(BM_Scale640x350To1280x960);

void BM_Scale640x480To1280x960(benchmark::State& state) {
  Scale(state, 640, 480, kWindowW, kWindowH);
}
BENCHMARK(BM_Scale640x480To1280x960);

void BM_Scale640x350To1280x960Portable(benchmark::State& state) {
  Scale(state, 640, 350, kWindowW, kWindowH, ScalerPath::kPortable);
}
BENCHMARK(BM_Scale640x350To1280x960Portable);

void BM_Scale640x480To1280x960Portable(benchmark::State& state) {
  Scale(state, 640, 480, kWindowW, kWindowH, ScalerPath::kPortable);
}
BENCHMARK(BM_Scale640x480To1280x960Portable);

// The floor: every byte of the window written once by memset.
void BM_Memset1280x960(benchmark::State& state) {
  std::vector<uint32_t> window(static_cast<size_t>(kWindowW) * kWindowH);
  int value = 0;
  for (auto _ : state) {
    std::memset(window.data(), ++value & 0xFF, window.size() * sizeof(uint32_t));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memset1280x960);

}  // namespace
