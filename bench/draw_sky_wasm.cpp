// One sky drawing in WebAssembly, where long double is IEEE quad evaluated in software: the
// same drawing as BM_DrawSkyOnePage of draw_sky_bench, timed under node (the engine of
// chromium). Built by the web build; bench/web_bench.mjs runs it.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "sky/draw_sky.h"
#include "tests/graphics_fixture.h"

namespace {
constexpr int kWarmUpDrawings = 20;
constexpr int kTimedDrawings = 200;
}  // namespace

int main() {
  HeadlessBackend backend;
  backend.SetClock(2000, 1, 1, 22, 0);
  StartGraphicsScreen(backend, 9, 2);
  for (int i = 0; i < kWarmUpDrawings; ++i) DrawSky();
  std::vector<double> ms;
  for (int i = 0; i < kTimedDrawings; ++i) {
    const double start = emscripten_get_now();
    DrawSky();
    ms.push_back(emscripten_get_now() - start);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("DrawSky in WebAssembly (640 x 480): median %.3f ms, min %.3f ms over %d\n",
              ms[ms.size() / 2], ms.front(), kTimedDrawings);
  return 0;
}
