// Tests of the drawing pass: where and how stars, the horizon line, the planets and the sun
// appear, the table of screen positions, the colour mapping of two-colour displays, the page
// flipping of two-page displays and the state left for the command loop.
#include "sky/draw_sky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "astro/arithmetic.h"
#include "astro/frames.h"
#include "astro/projection.h"
#include "astro/sun_planets.h"
#include "astro/time_scale.h"
#include "graphics_fixture.h"
#include "screen/graph.h"
#include "screen/show_screen.h"
#include "screen/video.h"
#include "screen_reading.h"
#include "settings/panel.h"
#include "settings/settings.h"
#include "shell/key_reader.h"
#include "sky/camera.h"
#include "sky/screen_stars.h"
#include "sky/star_catalogue.h"
#include "sky/star_shapes.h"

namespace {

constexpr int16_t kHorizonColour = 8;
constexpr int16_t kSunColour = 15;
constexpr int16_t kGreen = 2;

// The direction of a catalogue star, made from its record.
SkyVector DirectionOf(int star) {
  return EquatorialVector(DegToRad(StarCatalogue[star].decDegrees), StarCatalogue[star].raHours);
}

long double DegreesBetween(SkyVector a, SkyVector b) {
  return RadToDeg(AngleBetween(a, b));
}

struct Pixel {
  int x, y;
};

// A rectangle of pixels; empty when no pixel was added.
struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int count = 0;
  void Add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    ++count;
  }
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

using Page = std::vector<uint8_t>;

// The visible page's rows first..last.
Page VisibleRows(int first, int last) {
  Page rows;
  for (int y = first; y <= last; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) rows.push_back(VisiblePixel(x, y));
  }
  return rows;
}

Page VisiblePage() {
  return VisibleRows(0, ScreenHeight - 1);
}

// The first row of the settings panel (row 23).
int PanelTop() {
  return ScreenHeight - 3 * CellHeight;
}

class DrawSkyTest : public ::testing::Test {
 protected:
  // The graphics screen with the start-up settings on 1 January 2000 at 22:00.
  void Start(int16_t driver, int16_t mode) {
    backend_.SetClock(2000, 1, 1, 22, 0);
    StartGraphicsScreen(backend_, driver, mode);
  }
  static void View(long double direction, long double height, long double focus = 12) {
    Settings.ViewDirection = direction;
    Settings.ViewHeight = height;
    Settings.ViewHeightRad = DegToRad(height);
    Settings.Focus = focus;
  }
  static void Time(int16_t hour, int16_t minute) {
    Settings.Hour = hour;
    Settings.Minute = minute;
  }
  // Projects as the drawing pass does, with the frames of the last drawing.
  static bool ProjectsTo(SkyVector p, bool allow_below_horizon, Pixel& pixel) {
    Project(CurrentCamera(), p, allow_below_horizon);
    pixel = {ProjectedX, ProjectedY};
    return ProjectedVisible;
  }
  // The row of the horizon line of the last drawing, or -1 when it has none.
  static int HorizonRow() {
    Pixel horizon{};
    if (!Settings.LinearProjection || !ProjectsTo(ViewHorizontal, true, horizon)) return -1;
    return horizon.y;
  }
  // Draws with the planets and the sun left out, then with those switched on, and returns the
  // pixels of the second picture that differ from the first.
  static std::vector<Pixel> AddedPixels(bool planets, bool sun) {
    Settings.ShowPlanets = false;
    Settings.ShowSun = false;
    DrawSky();
    const Page without = VisiblePage();
    Settings.ShowPlanets = planets;
    Settings.ShowSun = sun;
    DrawSky();
    std::vector<Pixel> added;
    for (int y = 0; y < PanelTop(); ++y) {
      for (int x = 0; x < ScreenWidth; ++x) {
        if (VisiblePixel(x, y) != without[static_cast<size_t>(y) * ScreenWidth + x]) {
          added.push_back({x, y});
        }
      }
    }
    return added;
  }

  HeadlessBackend backend_;
};

TEST(StarClassTest, MagnitudeBoundaries) {
  const struct {
    int16_t magnitude100, starClass;
  } cases[] = {{-32768, 15}, {-143, 15}, {99, 15}, {100, 5}, {279, 5}, {280, 7},  {399, 7},
               {400, 4},     {499, 4},   {500, 8}, {599, 8}, {600, 0}, {32767, 0}};
  for (const auto& c : cases) EXPECT_EQ(StarClassOf(c.magnitude100), c.starClass) << c.magnitude100;
}

TEST_F(DrawSkyTest, StarAndPlanetShapes) {
  Start(9, 2);
  const struct {
    int16_t starClass;
    bool block;
    uint8_t colour;  // 0: nothing drawn
  } cases[] = {{15, true, 15}, {5, true, 5},  {7, false, 15},
               {4, false, 7},  {8, false, 4}, {14, true, 14},
               {1, false, 14}, {6, false, 1}, {StarClassOf(600), false, 0},
               {3, false, 0}};
  constexpr int16_t kX = 100;
  constexpr int16_t kY = 50;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.starClass);
    ClearDevice();
    DrawStar(kX, kY, c.starClass);
    for (int dy = -1; dy <= 2; ++dy) {
      for (int dx = -1; dx <= 2; ++dx) {
        const bool covered =
            (dx == 0 && dy == 0) || (c.block && dx >= 0 && dx <= 1 && dy >= 0 && dy <= 1);
        EXPECT_EQ(VisiblePixel(kX + dx, kY + dy), covered ? c.colour : 0) << dx << ", " << dy;
      }
    }
  }
  ClearDevice();
  DrawPlanet(kX, kY, 13);
  for (int dy = -1; dy <= 2; ++dy) {
    for (int dx = -1; dx <= 2; ++dx) {
      const bool covered = dx >= 0 && dx <= 1 && dy >= 0 && dy <= 1;
      EXPECT_EQ(VisiblePixel(kX + dx, kY + dy), covered ? 13 : 0) << dx << ", " << dy;
    }
  }
}

// How the five brightness classes look on the picture.
struct Look {
  int16_t starClass;
  bool block;  // 2 x 2 pixels, else one pixel
  uint8_t colour;
};
constexpr Look kLooks[] = {
    {15, true, 15}, {5, true, 5}, {7, false, 15}, {4, false, 7}, {8, false, 4}};

// Every star's table entry holds its projected pixel, and a star that lies apart from the
// others shows there in its class's shape and colour. Two views between them show all five
// brightness classes.
TEST_F(DrawSkyTest, StarsLandOnTheirProjectedPixels) {
  Start(9, 2);
  std::map<int16_t, int> checked;  // class -> stars whose pixels were checked
  const struct { long double direction, height; } views[] = {{180, 45}, {120, 30}};
  for (const auto& view : views) {
    SCOPED_TRACE(testing::Message() << "view " << view.direction << " / " << view.height);
    View(view.direction, view.height);
    Settings.ShowPlanets = false;
    DrawSky();
    const int horizon_row = HorizonRow();
    std::vector<Pixel> visible;
    std::vector<int> visible_star;
    for (int i = 1; i <= StarCount; ++i) {
      Pixel pixel{};
      const bool shown = ProjectsTo(DirectionOf(i), false, pixel);
      const long double expected_x = shown ? pixel.x : InvisibleMark;
      const long double expected_y = shown ? pixel.y : InvisibleMark;
      EXPECT_EQ(static_cast<long double>(ScreenStarTable[i].screenX), expected_x) << "star " << i;
      EXPECT_EQ(static_cast<long double>(ScreenStarTable[i].screenY), expected_y) << "star " << i;
      EXPECT_EQ(ScreenStarTable[i].constellation, StarCatalogue[i].constellation) << "star " << i;
      if (shown) {
        visible.push_back(pixel);
        visible_star.push_back(i);
      }
    }
    for (size_t k = 0; k < visible.size(); ++k) {
      const Pixel p = visible[k];
      const bool apart = std::none_of(visible.begin(), visible.end(), [&](const Pixel& q) {
        return &q != &visible[k] && std::abs(q.x - p.x) <= 2 && std::abs(q.y - p.y) <= 2;
      });
      if (!apart || (horizon_row >= 0 && p.y + 1 >= horizon_row)) continue;
      const int16_t star_class = StarClassOf(StarCatalogue[visible_star[k]].magnitude100);
      const auto look = std::find_if(std::begin(kLooks), std::end(kLooks),
                                     [&](const Look& l) { return l.starClass == star_class; });
      ASSERT_NE(look, std::end(kLooks)) << "catalogue star of class " << star_class;
      const bool block = look->block;
      const uint8_t colour = look->colour;
      SCOPED_TRACE(testing::Message() << "star " << visible_star[k] << " class " << star_class);
      EXPECT_EQ(VisiblePixel(p.x, p.y), colour);
      EXPECT_EQ(VisiblePixel(p.x + 1, p.y), block ? colour : 0);
      EXPECT_EQ(VisiblePixel(p.x, p.y + 1), block ? colour : 0);
      EXPECT_EQ(VisiblePixel(p.x + 1, p.y + 1), block ? colour : 0);
      ++checked[star_class];
    }
  }
  for (const int16_t star_class : {15, 5, 7, 4, 8}) {
    EXPECT_GT(checked[star_class], 0) << "no star of class " << star_class << " was checked";
  }
}

// Stars below the horizon, behind the camera, beyond the film radius or on the film outside
// the frame are all marked invisible; stars near the axis are shown.
TEST_F(DrawSkyTest, InvisibleStarsAreMarked) {
  Start(9, 2);
  std::map<std::string, int> seen;
  const struct { long double direction, height; } views[] = {{180, 45}, {120, 30}};
  for (const auto& view : views) {
    View(view.direction, view.height);
    DrawSky();
    for (int i = 1; i <= StarCount; ++i) {
      const SkyVector p = DirectionOf(i);
      const long double from_zenith = DegreesBetween(p, Zenith);
      const long double from_axis = DegreesBetween(p, ViewAxis);
      // At focus 12 the frame reaches 45 degrees from the axis upward and downward, its corners
      // 60.9 degrees, and the film radius 63.4 degrees.
      std::string kind;
      if (from_zenith > 90) {
        kind = "below the horizon";
      } else if (from_axis >= 90) {
        kind = "behind the camera";
      } else if (from_axis > 63.5) {
        kind = "beyond the film radius";
      } else if (from_axis > 61.2 && from_axis < 63.3) {
        kind = "outside the frame";
      } else if (from_axis < 44) {
        kind = "shown";
      } else {
        continue;
      }
      ++seen[kind];
      const bool shown = kind == "shown";
      SCOPED_TRACE(testing::Message() << "star " << i << " " << kind);
      EXPECT_EQ(ScreenStarTable[i].screenX == InvisibleMark, !shown);
      EXPECT_EQ(ScreenStarTable[i].screenY == InvisibleMark, !shown);
    }
  }
  for (const char* kind : {"below the horizon", "behind the camera", "beyond the film radius",
                           "outside the frame", "shown"}) {
    EXPECT_GT(seen[kind], 0) << kind;
  }
}

TEST_F(DrawSkyTest, HorizonLine) {
  const struct {
    const char* name;
    bool linear;
    long double height, focus;
    bool line;
  } cases[] = {{"linear", true, 20, 12, true},
               {"fish-eye", false, 20, 12, false},
               {"view height 90", true, 90, 12, false},
               {"horizon beyond the film", true, 45, 50, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(9, 2);
    View(180, c.height, c.focus);
    Settings.LinearProjection = c.linear;
    Settings.ShowPlanets = false;
    Settings.ShowSun = false;
    DrawSky();
    const int row = HorizonRow();
    EXPECT_EQ(row >= 0, c.line);
    for (int x = 0; row >= 0 && x < ScreenWidth; ++x) {
      const bool on_line = x > PictureLeft && x < PictureRight;
      EXPECT_EQ(VisiblePixel(x, row), on_line ? kHorizonColour : 0) << x;
    }
    int line_pixels = 0;
    for (int y = 0; y < PanelTop(); ++y) {
      for (int x = 0; x < ScreenWidth; ++x) line_pixels += VisiblePixel(x, y) == kHorizonColour;
    }
    EXPECT_EQ(line_pixels, c.line ? PictureRight - PictureLeft - 1 : 0) << "only the line";
    EXPECT_EQ(Video.clip.left, 0);
    EXPECT_EQ(Video.clip.top, 0);
    EXPECT_EQ(Video.clip.right, ScreenWidth - 1) << "the whole screen again";
    EXPECT_EQ(Video.clip.bottom, ScreenHeight - 1) << "the whole screen again";
  }
}

// Jupiter rising onto the horizon row, and the sun setting through it: with the line, nothing of
// them is drawn below it; with the fish-eye lens there is no line and no cut.
TEST_F(DrawSkyTest, PlanetsAndSunStopAtTheHorizonLine) {
  const struct {
    const char* name;
    int16_t hour, minute;
    long double direction, height, focus;
    bool planets, sun;
  } cases[] = {{"Jupiter", 1, 25, 283, 10, 12, true, false},
               {"the setting sun", 15, 52, 230, 5, 50, false, true}};
  for (const auto& c : cases) {
    for (const bool linear : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (linear ? " linear" : " fish-eye"));
      Start(9, 2);
      Time(c.hour, c.minute);
      View(c.direction, c.height, c.focus);
      Settings.LinearProjection = linear;
      const std::vector<Pixel> added = AddedPixels(c.planets, c.sun);
      Settings.LinearProjection = true;
      Pixel horizon{};
      ASSERT_TRUE(ProjectsTo(ViewHorizontal, true, horizon));
      const auto below = std::count_if(added.begin(), added.end(),
                                       [&](const Pixel& p) { return p.y > horizon.y; });
      const auto on_or_above = static_cast<long>(added.size()) - below;
      EXPECT_GT(on_or_above, 0);
      if (linear) {
        EXPECT_EQ(below, 0);
      } else {
        EXPECT_GT(below, 0);
      }
    }
  }
}

// Without the horizon line the projection alone keeps planets below the horizon off the
// picture: Mars, below the horizon, would land on the fish-eye film.
TEST_F(DrawSkyTest, FishEyeLeavesOutPlanetsBelowTheHorizon) {
  Start(9, 2);
  Time(1, 25);
  View(283, 10);
  Settings.LinearProjection = false;
  const std::vector<Pixel> added = AddedPixels(true, false);
  EXPECT_FALSE(added.empty());
  int below_on_film = 0;
  std::vector<Pixel> blocks;
  for (int slot = 1; slot <= 8; ++slot) {
    const SkyVector planet =
        PlanetVector(PlanetLetter[slot], Settings.Day, Settings.Month, Settings.Year);
    Pixel pixel{};
    if (ProjectsTo(planet, false, pixel)) blocks.push_back(pixel);
    if (DegreesBetween(planet, Zenith) > 90 && ProjectsTo(planet, true, pixel)) ++below_on_film;
  }
  EXPECT_GT(below_on_film, 0);
  for (const Pixel& p : added) {
    const bool in_a_block = std::any_of(blocks.begin(), blocks.end(), [&](const Pixel& b) {
      return p.x >= b.x && p.x <= b.x + 1 && p.y >= b.y && p.y <= b.y + 1;
    });
    EXPECT_TRUE(in_a_block) << p.x << ", " << p.y;
  }
}

// The sun's disc at noon, looking at it: all in colour 15, round, of radius
// trunc(0.3 degrees x PixelsPerMmX x Focus) + 1 but at least 2.
TEST_F(DrawSkyTest, SunDisc) {
  const struct {
    long double focus;
    int radius;
  } cases[] = {{12, 2}, {1, 2}, {50, 5}, {100, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "focus " << c.focus);
    Start(9, 2);
    Time(12, 0);
    View(180, 15, c.focus);
    const std::vector<Pixel> added = AddedPixels(false, true);
    Pixel sun{};
    ASSERT_TRUE(ProjectsTo(SunVector(SiderealDayCount), true, sun));
    Box disc;
    for (const Pixel& p : added) {
      disc.Add(p.x, p.y);
      EXPECT_EQ(VisiblePixel(p.x, p.y), kSunColour);
    }
    EXPECT_EQ(disc.Width(), 2 * c.radius + 1);
    EXPECT_EQ(disc.Height(), 2 * c.radius + 1) << "round on 640 x 480";
    EXPECT_EQ((disc.left + disc.right) / 2, sun.x);
    EXPECT_EQ((disc.top + disc.bottom) / 2, sun.y);
  }
}

// The sun at sunset, 5 degrees under the view axis at focus 50 (radius 5): drawn while its
// centre is less than 90.5 degrees from the zenith, so at 15:52 and 15:54 but not at 15:55 and
// 15:56. With the fish-eye lens the whole disc shows; the horizon line cuts it.
TEST_F(DrawSkyTest, SunAtSunset) {
  const struct {
    int16_t minute;
    long double belowHorizon;  // degrees, of the sun's centre
    bool linear;
    int rows;  // rows of the disc shown, 0 for none
  } cases[] = {{48, -0.276L, false, 11}, {52, 0.197L, false, 11}, {54, 0.435L, false, 11},
               {55, 0.555L, false, 0},   {56, 0.675L, false, 0},  {48, -0.276L, true, 10},
               {52, 0.197L, true, 3},    {54, 0.435L, true, 0},   {56, 0.675L, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "15:" << c.minute << (c.linear ? " linear" : " fish-eye"));
    Start(9, 2);
    Time(15, c.minute);
    View(230, 5, 50);
    Settings.LinearProjection = c.linear;
    Box disc;
    for (const Pixel& p : AddedPixels(false, true)) disc.Add(p.x, p.y);
    EXPECT_EQ(disc.count == 0 ? 0 : disc.Height(), c.rows);
    EXPECT_NEAR(DegreesBetween(Zenith, SunVector(SiderealDayCount)) - 90, c.belowHorizon, 0.001);
  }
}

// One page: only the area above the panel is cleared; the panel stays as it was, but for the
// status field.
TEST_F(DrawSkyTest, OnePageClearsAboveThePanel) {
  Start(9, 2);
  SetViewPort(0, 0, static_cast<int16_t>(ScreenWidth - 1), static_cast<int16_t>(PanelTop() - 1),
              true);
  for (int y = 0; y < PanelTop(); ++y) {
    for (int x = 0; x < ScreenWidth; ++x)
      PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), 3);
  }
  SetViewPort(0, 0, static_cast<int16_t>(ScreenWidth - 1), static_cast<int16_t>(ScreenHeight - 1),
              true);
  WriteStatus("drawing", kGreen);
  const Page panel = VisibleRows(PanelTop(), ScreenHeight - 1);
  DrawSky();
  EXPECT_EQ(Video.visualPage, 0);
  EXPECT_EQ(PageCounter, 0);
  int left_over = 0;
  for (int y = 0; y < PanelTop(); ++y) {
    for (int x = 0; x < ScreenWidth; ++x) left_over += VisiblePixel(x, y) == 3;
  }
  EXPECT_EQ(left_over, 0);
  const Page panel_after = VisibleRows(PanelTop(), ScreenHeight - 1);
  const int status_left = CellLeft(kStatusColumn);
  for (size_t i = 0; i < panel.size(); ++i) {
    const int x = static_cast<int>(i % ScreenWidth);
    const int y = PanelTop() + static_cast<int>(i / ScreenWidth);
    if (y < CellTop(24) && x >= status_left) continue;
    EXPECT_EQ(panel_after[i], panel[i]) << x << ", " << y;
  }
}

// A drawing looks the same whatever was on the screen before it.
TEST_F(DrawSkyTest, DrawingDoesNotDependOnThePictureBefore) {
  const struct { int16_t driver, mode; } modes[] = {{9, 2}, {3, 1}};
  for (const auto& m : modes) {
    SCOPED_TRACE(testing::Message() << "mode " << m.driver << "/" << m.mode);
    Start(m.driver, m.mode);
    Time(12, 0);
    View(180, 15);
    DrawSky();
    const Page alone = VisiblePage();
    Start(m.driver, m.mode);
    View(90, 30, 30);
    DrawSky();
    Time(12, 0);
    View(180, 15);
    if (PagingAvailable) DrawSky();  // back on the page of the first start
    DrawSky();
    EXPECT_TRUE(VisiblePage() == alone);
  }
}

// Two pages: each drawing goes to the hidden page, which is shown only when complete; the
// panel rows are written again there.
TEST_F(DrawSkyTest, TwoPagesShowOnlyFinishedPictures) {
  Start(3, 1);
  const int picture_last_row = PictureBottom;
  std::vector<Page> shown;
  backend_.onPresent = [&] {
    shown.push_back(VisibleRows(0, picture_last_row));
    EXPECT_EQ(CellText(24, 1, 80), PanelRow24);
    EXPECT_EQ(CellColour(1, 24), 7);
    EXPECT_EQ(CellText(25, 1, 80), PanelRow25);
    EXPECT_EQ(CellText(23, 1, 73), PanelRow23.substr(0, 73));
  };
  Page before = VisibleRows(0, picture_last_row);
  const struct {
    int16_t hour;
    int visualPage;
    int32_t pageCounter;
  } drawings[] = {{22, 1, 1}, {23, 0, 2}, {0, 1, 3}};
  for (const auto& d : drawings) {
    SCOPED_TRACE(testing::Message() << "drawing " << d.pageCounter);
    Time(d.hour, 0);
    shown.clear();
    DrawSky();
    ShowScreen();  // as at the key wait that follows every drawing
    EXPECT_EQ(Video.visualPage, d.visualPage);
    EXPECT_EQ(Video.activePage, d.visualPage) << "the cursor and panel go to the shown page";
    EXPECT_EQ(PageCounter, d.pageCounter);
    const Page finished = VisibleRows(0, picture_last_row);
    EXPECT_FALSE(finished == before);
    ASSERT_FALSE(shown.empty());
    for (const Page& frame : shown) EXPECT_TRUE(frame == before || frame == finished);
    EXPECT_TRUE(shown.back() == finished);
    EXPECT_EQ(CellText(23, 74, 80), "ready  ");
    before = finished;
  }
}

// Each planet is drawn in the colour of its table row, the one the help legend shows for it.
TEST_F(DrawSkyTest, EachPlanetIsDrawnInItsTableColour) {
  Start(9, 2);
  Time(12, 0);
  View(180, 15);
  Settings.ShowSun = false;
  DrawSky();
  std::vector<Pixel> blocks(kPlanetCount + 1, Pixel{-9, -9});
  for (int slot = 1; slot <= kPlanetCount; ++slot) {
    Pixel pixel{};
    const SkyVector planet =
        PlanetVector(PlanetLetter[slot], Settings.Day, Settings.Month, Settings.Year);
    if (ProjectsTo(planet, false, pixel)) blocks[slot] = pixel;
  }
  int checked = 0;
  for (int slot = 1; slot <= kPlanetCount; ++slot) {
    const Pixel b = blocks[slot];
    const bool overlapped = std::any_of(blocks.begin() + 1, blocks.end(), [&](const Pixel& o) {
      return &o != &blocks[slot] && std::abs(o.x - b.x) <= 1 && std::abs(o.y - b.y) <= 1;
    });
    if (b.x < 0 || overlapped) continue;
    ++checked;
    const int colour = PlanetElements[slot - 1].colour;
    EXPECT_EQ(VisiblePixel(b.x, b.y), colour) << PlanetElements[slot - 1].name;
    EXPECT_EQ(VisiblePixel(b.x + 1, b.y + 1), colour) << PlanetElements[slot - 1].name;
  }
  EXPECT_GE(checked, 4);
}

// Where two planets share a pixel, the one of the lower slot is drawn last and shows. On 14 July
// 1991 at noon the model puts Venus and Mars on one pixel, Mercury and Jupiter on another.
TEST_F(DrawSkyTest, ThePlanetOfTheLowerSlotShowsWhereTwoShareAPixel) {
  Start(9, 2);
  Settings.Day = 14;
  Settings.Month = 7;
  Settings.Year = 1991;
  Time(12, 0);
  Settings.ShowSun = false;
  DrawSky();
  struct Case {
    int front, behind;  // slots
  } cases[] = {{1, 3}, {2, 4}};
  for (const Case& c : cases) {
    Pixel front{};
    Pixel behind{};
    ASSERT_TRUE(ProjectsTo(PlanetVector(PlanetLetter[c.front], 14, 7, 1991), false, front));
    ASSERT_TRUE(ProjectsTo(PlanetVector(PlanetLetter[c.behind], 14, 7, 1991), false, behind));
    ASSERT_EQ(front.x, behind.x);
    ASSERT_EQ(front.y, behind.y);
    EXPECT_EQ(VisiblePixel(front.x, front.y), PlanetColour[c.front])
        << PlanetElements[c.front - 1].name << " over " << PlanetElements[c.behind - 1].name;
  }
}

// Two colours: every colour above 1 is drawn as colour 1, which masking alone would turn to 0
// for the even ones (the horizon's 8, Venus's 14, Uranus's 2, the status text's 2).
TEST_F(DrawSkyTest, TwoColourDisplayDrawsEverythingInColourOne) {
  Start(1, 4);
  ASSERT_FALSE(ColourDisplay);
  Time(12, 0);
  View(180, 15);
  DrawSky();
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const uint8_t colour = VisiblePixel(x, y);
      ASSERT_LE(colour, 1) << x << ", " << y;
    }
  }
  const int row = HorizonRow();
  ASSERT_GE(row, 0);
  for (int x = PictureLeft + 1; x < PictureRight; ++x) EXPECT_EQ(VisiblePixel(x, row), 1) << x;
  int planets = 0;
  for (int slot = 1; slot <= 8; ++slot) {
    Pixel planet{};
    if (!ProjectsTo(PlanetVector(PlanetLetter[slot], Settings.Day, Settings.Month, Settings.Year),
                    false, planet)) {
      continue;
    }
    ++planets;
    EXPECT_EQ(VisiblePixel(planet.x, planet.y), 1) << PlanetLetter[slot];
  }
  EXPECT_GE(planets, 4);
  Pixel sun{};
  ASSERT_TRUE(ProjectsTo(SunVector(SiderealDayCount), true, sun));
  EXPECT_EQ(VisiblePixel(sun.x, sun.y), 1);
  for (int i = 1; i <= StarCount; ++i) {
    if (ScreenStarTable[i].screenX == InvisibleMark) continue;
    EXPECT_EQ(VisiblePixel(static_cast<int>(ScreenStarTable[i].screenX),
                           static_cast<int>(ScreenStarTable[i].screenY)),
              1)
        << "star " << i;
  }
  EXPECT_EQ(CellText(23, 74, 80), "ready  ");
  EXPECT_EQ(CellColour(kStatusColumn, 23), 1);
}

TEST_F(DrawSkyTest, EndsWithReadyAndTheLatitudeField) {
  const struct {
    int16_t driver, mode;
    uint8_t colour;
  } cases[] = {{9, 2, kGreen}, {3, 1, kGreen}, {1, 4, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.driver << "/" << c.mode);
    Start(c.driver, c.mode);
    KeyCode = 'D';
    CurrentField = 7;
    DrawSky();
    EXPECT_EQ(CellText(23, 74, 80), "ready  ");
    EXPECT_EQ(CellColour(kStatusColumn, 23), c.colour);
    EXPECT_EQ(KeyCode, kKeyShiftTab);
    EXPECT_EQ(CurrentField, 1);
  }
}

}  // namespace
