// One sky drawing in WebAssembly: the same drawing as BM_DrawSkyOnePage of draw_sky_bench,
// timed in chromium (or under node). A browser's clock is coarse, so each figure is the mean of
// a batch of drawings. Built by the web build; bench/web_bench.mjs runs it in a page.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "sky/draw_sky.h"
#include "tests/graphics_fixture.h"

namespace {
constexpr int kWarmUpDrawings = 20;
constexpr int kBatches = 20;
constexpr int kDrawingsPerBatch = 100;
}  // namespace

int main() {
  HeadlessBackend backend;
  backend.SetClock(2000, 1, 1, 22, 0);
  StartGraphicsScreen(backend, 9, 2);
  for (int i = 0; i < kWarmUpDrawings; ++i) DrawSky();
  std::vector<double> ms;
  for (int batch = 0; batch < kBatches; ++batch) {
    const double start = emscripten_get_now();
    for (int i = 0; i < kDrawingsPerBatch; ++i) DrawSky();
    ms.push_back((emscripten_get_now() - start) / kDrawingsPerBatch);
  }
  std::sort(ms.begin(), ms.end());
  std::printf(
      "DrawSky in WebAssembly (640 x 480): median %.3f ms, min %.3f ms over %d batches of %d\n",
      ms[ms.size() / 2], ms.front(), kBatches, kDrawingsPerBatch);
  return 0;
}
