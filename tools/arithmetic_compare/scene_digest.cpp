// Draws scenes through the whole program on the headless backend and prints, per scene, its
// options and a digest of the screen shown after D and of the screen-star table. It is built
// twice, with the double and with the long double astronomy; compare.py holds the two outputs to
// each other line by line.
//
//   scene_digest FIRST COUNT   scenes FIRST .. FIRST + COUNT - 1, one line each
//   scene_digest --dump N      scene N in full: every pixel, then every table entry
//   scene_digest --projections the edge cases of the projection: one line per direction
//
// Scene N is the same scene in every run: the first ones are the fixed edge cases, the rest are
// drawn at random from N over the whole range every panel field takes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "astro/frames.h"
#include "astro/projection.h"
#include "astro/time_scale.h"
#include "astro/vectors.h"
#include "screen/frame_image.h"
#include "screen/headless.h"
#include "screen/scan_codes.h"
#include "settings/panel_fields.h"
#include "settings/settings.h"
#include "settings/start_options.h"
#include "shell/program.h"
#include "sky/screen_stars.h"

namespace {

struct Scene {
  StartOptions options;
  std::string text;  // the options as a command line would give them
};

// splitmix64: a well-mixed 64-bit value for each input.
uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

class Draw {
 public:
  explicit Draw(uint64_t seed) : state_(seed) {}
  // Returns an integer in lo..hi.
  int64_t Between(int64_t lo, int64_t hi) {
    state_ = Mix(state_);
    return lo + static_cast<int64_t>(state_ % static_cast<uint64_t>(hi - lo + 1));
  }
  bool Coin() { return Between(0, 1) == 1; }

 private:
  uint64_t state_;
};

void AddField(Scene& scene, uint8_t field, int64_t value, const char* name) {
  const std::string text = std::to_string(value);
  scene.options.fields.push_back({field, text});
  scene.text += std::string(" ") + name + "=" + text;
}

void AddSwitch(Scene& scene, uint8_t field, bool on, const char* name) {
  scene.options.fields.push_back({field, on ? "Y" : "N"});
  scene.text += std::string(" ") + name + "=" + (on ? "Y" : "N");
}

void SetDisplay(Scene& scene, bool ega) {
  scene.options.driverKey = ega ? '1' : '2';
  scene.text = ega ? "ega" : "vga";
}

// The fixed edge cases: the lens at the zenith, the nadir and the horizon, focus 0, 1, -1 and
// the field's extremes, at the calendar's extremes and the reference date, on both lenses and
// both displays.
constexpr int64_t kEdgeHeights[] = {90, -90, 0, 180, 999, -99};
constexpr int64_t kEdgeFocus[] = {0, 1, -1, 12, 99999, -9999};
constexpr int64_t kEdgeYears[] = {1999, -9999, 99999, 0};
constexpr int kEdgeCount = 6 * 6 * 4 * 2 * 2;

Scene EdgeScene(int n) {
  Scene scene;
  SetDisplay(scene, n % 2 == 0);
  const bool linear = (n / 2) % 2 == 0;
  const int64_t year = kEdgeYears[(n / 4) % 4];
  const int64_t focus = kEdgeFocus[(n / 16) % 6];
  const int64_t height = kEdgeHeights[(n / 96) % 6];
  AddField(scene, kLatitudeField, year == 1999 ? 90 : 52, "latitude");
  AddField(scene, kDayField, 23, "day");
  AddField(scene, kMonthField, 9, "month");
  AddField(scene, kYearField, year, "year");
  AddField(scene, kHourField, 0, "hour");
  AddField(scene, kMinuteField, 0, "minute");
  AddField(scene, kFocusField, focus, "focus");
  AddField(scene, kViewDirectionField, 180, "direction");
  AddField(scene, kViewHeightField, height, "height");
  AddSwitch(scene, kLinearProjectionField, linear, "linear");
  AddSwitch(scene, kSunField, true, "sun");
  AddSwitch(scene, kPlanetsField, true, "planets");
  return scene;
}

// A focal length: usually one a camera has, else anywhere in the field's range.
int64_t RandomFocus(Draw& draw) {
  switch (draw.Between(0, 3)) {
    case 0:
      return draw.Between(-9999, 99999);
    case 1:
      return draw.Between(-60, 60);
    default:
      return draw.Between(1, 200);
  }
}

Scene RandomScene(uint64_t n) {
  Draw draw(n);
  Scene scene;
  SetDisplay(scene, draw.Coin());
  const bool usual = draw.Coin();  // the usual ranges, else the fields' whole ranges
  AddField(scene, kLatitudeField, usual ? draw.Between(-90, 90) : draw.Between(-99, 999),
           "latitude");
  AddField(scene, kDayField, draw.Between(-9, 99), "day");
  AddField(scene, kMonthField, draw.Between(-9, 99), "month");
  AddField(scene, kYearField, usual ? draw.Between(-3000, 3000) : draw.Between(-9999, 99999),
           "year");
  AddField(scene, kHourField, draw.Between(-9, 99), "hour");
  AddField(scene, kMinuteField, draw.Between(-9, 99), "minute");
  AddField(scene, kFocusField, RandomFocus(draw), "focus");
  AddField(scene, kViewDirectionField, usual ? draw.Between(0, 359) : draw.Between(-99, 999),
           "direction");
  AddField(scene, kViewHeightField, usual ? draw.Between(-10, 90) : draw.Between(-99, 999),
           "height");
  AddSwitch(scene, kLinearProjectionField, draw.Coin(), "linear");
  AddSwitch(scene, kSunField, draw.Coin(), "sun");
  AddSwitch(scene, kPlanetsField, draw.Coin(), "planets");
  return scene;
}

Scene SceneNumber(uint64_t n) {
  return n < kEdgeCount ? EdgeScene(static_cast<int>(n)) : RandomScene(n);
}

// The time and the frames of the drawing, each stored real exactly: where two screens differ,
// these show which stored value the arithmetic changed first.
struct DrawingState {
  long double siderealDays;  // before it is stored
  double siderealDayCount, earthAngle;
  SkyVector zenith, northPoint, eastPoint, viewHorizontal, viewAxis;
};

struct Drawn {
  IndexedFrame frame;
  ScreenStarArray table;
  DrawingState state;
};

// Runs the program past the help screen, draws once with D and keeps what is shown.
Drawn DrawScene(const Scene& scene) {
  Drawn drawn;
  HeadlessBackend backend;
  backend.Type(" ").Type("D").Then([&] {
    CaptureFrame(drawn.frame);
    drawn.table = ScreenStarTable;
    drawn.state = {SiderealDays(Settings.Month, Settings.Day, Settings.Hour, Settings.Minute),
                   static_cast<double>(SiderealDayCount),
                   static_cast<double>(EarthAngle),
                   Zenith,
                   NorthPoint,
                   EastPoint,
                   ViewHorizontal,
                   ViewAxis};
  });
  backend.Extended(kScanEnd).Type("  ");
  SetBackend(&backend);
  RunProgram(scene.options);
  SetBackend(nullptr);
  return drawn;
}

// FNV-1a over bytes.
uint64_t Digest(const void* data, size_t size, uint64_t hash = 0xCBF29CE484222325ULL) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ULL;
  return hash;
}

uint64_t TableDigest(const ScreenStarArray& table) {
  uint64_t hash = Digest(nullptr, 0);
  for (const ScreenStar& star : table.entries) {
    const double xy[2] = {static_cast<double>(star.screenX), static_cast<double>(star.screenY)};
    hash = Digest(xy, sizeof xy, hash);
    hash = Digest(&star.constellation, 1, hash);
  }
  return hash;
}

void PrintDigests(uint64_t first, uint64_t count) {
  for (uint64_t n = first; n < first + count; ++n) {
    const Scene scene = SceneNumber(n);
    const Drawn drawn = DrawScene(scene);
    std::printf("%llu %016llx %016llx %s\n", static_cast<unsigned long long>(n),
                static_cast<unsigned long long>(
                    Digest(drawn.frame.indices.data(), drawn.frame.indices.size())),
                static_cast<unsigned long long>(TableDigest(drawn.table)), scene.text.c_str());
  }
}

void Dump(uint64_t n) {
  const Scene scene = SceneNumber(n);
  const Drawn drawn = DrawScene(scene);
  std::printf("scene %s\n", scene.text.c_str());
  const DrawingState& state = drawn.state;
  std::printf("state SiderealDays %La\nstate SiderealDayCount %a\nstate EarthAngle %a\n",
              state.siderealDays, state.siderealDayCount, state.earthAngle);
  const std::pair<const char*, SkyVector> vectors[] = {{"Zenith", state.zenith},
                                                       {"NorthPoint", state.northPoint},
                                                       {"EastPoint", state.eastPoint},
                                                       {"ViewHorizontal", state.viewHorizontal},
                                                       {"ViewAxis", state.viewAxis}};
  for (const auto& [name, v] : vectors) {
    std::printf("state %s %a %a %a\n", name, static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  }
  for (int y = 0; y < drawn.frame.height; ++y) {
    for (int x = 0; x < drawn.frame.width; ++x) {
      std::printf("pixel %d %d %u\n", x, y, drawn.frame.indices[y * drawn.frame.width + x]);
    }
  }
  for (int i = 1; i <= StarCount; ++i) {
    std::printf("star %d %.17g %.17g %u\n", i, static_cast<double>(drawn.table[i].screenX),
                static_cast<double>(drawn.table[i].screenY), drawn.table[i].constellation);
  }
}

// The projection's own edge cases on the 640 x 480 picture, looking along y with z up: the
// axis on a half pixel, directions at exactly 90 degrees from the axis, on the film radius and
// on the centres of the pixels of the picture's edges, for both lenses and several focal
// lengths.
void PrintProjections() {
  const SkyVector ahead{0, 1, 0};
  const SkyVector up{0, 0, 1};
  const SkyVector right{1, 0, 0};
  std::vector<SkyVector> directions = {ahead, right, up, {0.866L, 0, 0.5L}, {-1, 0, 0}};
  for (const AstroReal degrees : {63.3L, 63.6L, 68.6L, 68.9L, 89.9L, 90.0L, 90.1L}) {
    directions.push_back(RotateDeg(ahead, right, degrees));
    directions.push_back(RotateDeg(ahead, up, -degrees));
  }
  for (const int x : {4, 5, 320, 634, 635}) {
    for (const int y : {0, 1, 210, 420, 421}) {
      const AstroReal right_mm = (x - 319.5L) / (629.0L / 36);
      const AstroReal up_mm = (y - 210.5L) / (-419.0L / 24);
      const AstroReal length = std::sqrt(right_mm * right_mm + up_mm * up_mm + 144);
      directions.push_back({right_mm / length, 12 / length, up_mm / length});
    }
  }
  for (const bool linear : {true, false}) {
    for (const AstroReal focus : {0.0L, 12.0L, -12.0L, 1.0L, 99999.0L}) {
      const ProjectionCamera camera =
          PrepareCamera({ahead, up, ahead, linear, 319.5L, 210.5L, 629.0L / 36, -419.0L / 24, 4,
                         635, 0, 421, focus, 0});
      for (size_t i = 0; i < directions.size(); ++i) {
        ProjectedX = ProjectedY = -1;
        ProjectedVisible = false;
        Project(camera, directions[i], true);
        std::printf("lens %d focus %g direction %zu: %d %d %d\n", linear ? 1 : 0,
                    static_cast<double>(focus), i, ProjectedX, ProjectedY,
                    ProjectedVisible ? 1 : 0);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) {
    Dump(std::strtoull(argv[2], nullptr, 10));
  } else if (argc == 2 && std::strcmp(argv[1], "--projections") == 0) {
    PrintProjections();
  } else if (argc == 3) {
    PrintDigests(std::strtoull(argv[1], nullptr, 10), std::strtoull(argv[2], nullptr, 10));
  } else {
    std::fprintf(stderr, "usage: scene_digest FIRST COUNT | --dump N | --projections\n");
    return 64;
  }
  return 0;
}
