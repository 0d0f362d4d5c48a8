// Cost of one complete sky drawing, against a reference of one long double sine, cosine and
// arc tangent per catalogue star. Goal: a drawing takes at most twice the reference.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "sky/draw_sky.h"
#include "sky/star_catalogue.h"
#include "tests/graphics_fixture.h"

namespace {

// The graphics screen with the start-up settings on 1 January 2000 at 22:00.
void DrawOnMode(benchmark::State& state, int16_t driver, int16_t mode) {
  HeadlessBackend backend;
  backend.SetClock(2000, 1, 1, 22, 0);
  StartGraphicsScreen(backend, driver, mode);
  for (auto _ : state) {
    DrawSky();
    benchmark::ClobberMemory();
  }
}

// 640 x 480, one page: the picture is cleared and drawn on the visible page.
void BM_DrawSkyOnePage(benchmark::State& state) {
  DrawOnMode(state, 9, 2);
}
BENCHMARK(BM_DrawSkyOnePage);

// 640 x 350, two pages: the hidden page is cleared and the panel rows are written again.
void BM_DrawSkyTwoPages(benchmark::State& state) {
  DrawOnMode(state, 3, 1);
}
BENCHMARK(BM_DrawSkyTwoPages);

// The reference: one long double sine, cosine and arc tangent per catalogue star, of the
// polar angles of directions spread evenly over the sphere.
void BM_SinCosAtanPerStar(benchmark::State& state) {
  std::vector<long double> angles;
  for (int i = 0; i < StarCount; ++i) {
    angles.push_back(std::acos(1 - (2 * i + 1) / static_cast<long double>(StarCount)));
  }
  for (auto _ : state) {
    for (const long double angle : angles) {
      benchmark::DoNotOptimize(std::sin(angle));
      benchmark::DoNotOptimize(std::cos(angle));
      benchmark::DoNotOptimize(std::atan(angle));
    }
  }
}
BENCHMARK(BM_SinCosAtanPerStar);

}  // namespace
