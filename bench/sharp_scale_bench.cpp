// Cost of scaling one adapter picture to the window, for the two-page mode in the default
// 1280 x 960 window and the one-page mode at whole factors. With the drawing, it is most of
// the CPU a picture of the automatic steps costs (goal: at most a quarter of a core at 60
// pictures a second, about 4 ms a picture in all).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "screen/sharp_scale.h"

namespace {

void Scale(benchmark::State& state, int source_w, int source_h, int dest_w, int dest_h) {
  IndexedFrame picture{
      source_w, source_h, std::vector<uint8_t>(static_cast<size_t>(source_w) * source_h), {}};
  for (size_t i = 0; i < picture.indices.size(); ++i) {
    picture.indices[i] = static_cast<uint8_t>(i * 7 % 16);
  }
  for (size_t i = 0; i < picture.colours.size(); ++i) {
    picture.colours[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x111111u);
  }
  std::vector<uint32_t> window(static_cast<size_t>(dest_w) * dest_h);
  SharpScaler scaler;
  for (auto _ : state) {
    scaler.Scale(picture, window.data(), dest_w, dest_h, dest_w);
    benchmark::ClobberMemory();
  }
}

void BM_Scale640x350To1280x960(benchmark::State& state) {
  Scale(state, 640, 350, 1280, 960);
}
BENCHMARK(BM_Scale640x350To1280x960);

void BM_Scale640x480To1280x960(benchmark::State& state) {
  Scale(state, 640, 480, 1280, 960);
}
BENCHMARK(BM_Scale640x480To1280x960);

}  // namespace
