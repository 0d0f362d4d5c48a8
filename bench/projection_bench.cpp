// Cost of projecting one drawing's worth of stars, against a reference of one long double
// sine, cosine and arc tangent per star. Goal: the projection takes at most twice the
// reference.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "astro/arithmetic.h"
#include "astro/frames.h"
#include "astro/projection.h"
#include "astro/time_scale.h"
#include "astro/vectors.h"
#include "settings/settings.h"

namespace {

constexpr int kStarCount = 864;

// Directions spread evenly over the sphere (a Fibonacci lattice).
std::vector<SkyVector> SpreadDirections() {
  std::vector<SkyVector> directions;
  const long double golden_turn = kPi * (3 - std::sqrt(5.0L));
  for (int i = 0; i < kStarCount; ++i) {
    const long double sin_dec = 1 - (2 * i + 1) / static_cast<long double>(kStarCount);
    const long double ra = std::fmod(i * golden_turn, 2 * kPi) * 12 / kPi;
    directions.push_back(EquatorialVector(std::asin(sin_dec), ra));
  }
  return directions;
}

// The camera of a drawing with the start-up view: latitude 52, south, 45 degrees high, 12 mm,
// on a 640 x 480 picture.
ProjectionCamera StartUpCamera(bool linear) {
  Settings.Year = 2000;
  const long double latitude = DegToRad(52);
  SiderealDayCount = SiderealDays(1, 1, 22, 0);
  EarthAngle = EarthAngleOf(SiderealDayCount);
  Zenith = ZenithVector(latitude, EarthAngle, 1, 1, 2000);
  HorizonFrame(latitude, 1, 1, 2000, Zenith, NorthPoint, EastPoint);
  ViewHorizontal = RotateDeg(NorthPoint, EastPoint, 180);
  ViewAxis = RotateDeg(ViewHorizontal, Zenith, 45);
  return PrepareCamera({ViewHorizontal, Zenith, ViewAxis, linear, 319.5L, 210.5L, 629.0L / 36,
                        -419.0L / 24, 4, 635, 0, 421, 12, DegToRad(45)});
}

void ProjectDirections(benchmark::State& state, bool linear, bool allow_below_horizon) {
  const std::vector<SkyVector> directions = SpreadDirections();
  const ProjectionCamera camera = StartUpCamera(linear);
  for (auto _ : state) {
    for (const SkyVector& p : directions) {
      Project(camera, p, allow_below_horizon);
      benchmark::DoNotOptimize(ProjectedX);
      benchmark::DoNotOptimize(ProjectedY);
      benchmark::DoNotOptimize(ProjectedVisible);
    }
  }
  state.SetItemsProcessed(state.iterations() * kStarCount);
}

// The drawing pass's star loop.
void BM_Project864(benchmark::State& state) {
  ProjectDirections(state, true, false);
}
BENCHMARK(BM_Project864);

// Every direction passes the horizon test: the most work per direction.
void BM_Project864AllowBelowHorizon(benchmark::State& state) {
  ProjectDirections(state, true, true);
}
BENCHMARK(BM_Project864AllowBelowHorizon);

void BM_Project864FishEye(benchmark::State& state) {
  ProjectDirections(state, false, false);
}
BENCHMARK(BM_Project864FishEye);

// The reference: one long double sine, cosine and arc tangent per direction.
void BM_SinCosAtan864(benchmark::State& state) {
  std::vector<long double> angles;
  for (const SkyVector& p : SpreadDirections()) angles.push_back(std::acos(p.z));
  for (auto _ : state) {
    for (long double angle : angles) {
      benchmark::DoNotOptimize(std::sin(angle));
      benchmark::DoNotOptimize(std::cos(angle));
      benchmark::DoNotOptimize(std::atan(angle));
    }
  }
  state.SetItemsProcessed(state.iterations() * kStarCount);
}
BENCHMARK(BM_SinCosAtan864);

}  // namespace
