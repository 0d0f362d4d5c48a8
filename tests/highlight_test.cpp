// The highlight, name and info mode, run headless over a drawn sky (2000-01-01 22:00 from
// latitude 52, looking south at 45 degrees with 12 mm): the nearest-star choice, the highlighted
// pixels, the letters, the text window, the keys, and the picture given back afterwards.
#include "info/highlight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "astro/projection.h"
#include "constellations.h"
#include "graphics_fixture.h"
#include "info/nearest_constellation.h"
#include "info/text_library.h"
#include "screen/fonts.h"
#include "screen/scan_codes.h"
#include "screen/video.h"
#include "screen_reading.h"
#include "settings/settings.h"
#include "shell/key_reader.h"
#include "shell/sky_cursor.h"
#include "sky/camera.h"
#include "sky/draw_sky.h"
#include "sky/screen_stars.h"
#include "sky/star_catalogue.h"

namespace {

constexpr uint8_t kTextColour = 3;
constexpr uint8_t kLetterColour = 1;

using Page = std::vector<uint8_t>;
using Keys = std::vector<int16_t>;

// The visible page, row by row, down to end_row (exclusive; the whole screen when negative).
Page VisiblePage(int end_row = -1) {
  if (end_row < 0) end_row = ScreenHeight;
  Page page;
  for (int y = 0; y < end_row; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) page.push_back(VisiblePixel(x, y));
  }
  return page;
}

// Empty when the pages agree, else the first differing pixel and the number of differences.
std::string Differences(const Page& expected, const Page& actual) {
  int count = 0;
  std::string first;
  for (size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    if (expected[i] == actual[i]) continue;
    if (count++ == 0) {
      std::ostringstream where;  // a stream: g++ 12 warns wrongly on chained string sums at -O3
      where << "(" << i % ScreenWidth << ", " << i / ScreenWidth << ") is " << int{actual[i]}
            << ", not " << int{expected[i]};
      first = where.str();
    }
  }
  return count == 0 ? "" : first + "; " + std::to_string(count) + " pixels differ";
}

// Whether the pixels of the colour in the 8 x 8 block at (x, y) form exactly the glyph.
bool GlyphMatches(int x, int y, uint8_t character, uint8_t colour) {
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const bool set = (kFont8x8[character][row] & (0x80 >> column)) != 0;
      if (set != (VisiblePixel(x + column, y + row) == colour)) return false;
    }
  }
  return true;
}

// The expected text where the screen shows its glyphs in the colour from (x, y) on, '?' where not.
std::string TextShown(int x, int y, std::string_view expected, uint8_t colour) {
  std::string shown;
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto c = static_cast<uint8_t>(expected[i]);
    shown += GlyphMatches(x + 8 * static_cast<int>(i), y, c, colour) ? expected[i] : '?';
  }
  return shown;
}

int CountColour(int left, int top, int right, int bottom, uint8_t colour) {
  int count = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) count += VisiblePixel(x, y) == colour;
  }
  return count;
}

bool Visible(int i) {
  return static_cast<long double>(ScreenStarTable[i].screenX) != InvisibleMark;
}

// Makes the nearest-star search pick the constellation wherever the cursor is: of the table
// only its first star stays visible, at the top-left corner.
void ChooseByTable(int constellation) {
  for (ScreenStar& entry : ScreenStarTable.entries) entry.screenX = entry.screenY = InvisibleMark;
  ScreenStar& first = ScreenStarTable[FirstStarOf(constellation)];
  first.screenX = first.screenY = 0.0L;
}

void TypeKeys(HeadlessBackend& backend, const Keys& keys) {
  for (const int16_t key : keys) {
    key >= kExtendedKeyBase ? backend.Extended(static_cast<uint8_t>(key - kExtendedKeyBase))
                            : backend.Type(std::string(1, static_cast<char>(key)));
  }
}

class HighlightTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadTextLibrary(); }

  // A drawn sky with the cursor placed, hidden, at the picture centre.
  void StartDrawn(int16_t driver, int16_t mode) {
    StartBlank(driver, mode);
    DrawSky();
    PlaceCursor();
  }
  void StartBlank(int16_t driver, int16_t mode) {
    StartGraphicsScreen(backend_, driver, mode);
    ScreenStarTable = ScreenStarArray{};
  }
  // Moves the cursor block to (x, y) and draws its cross there.
  void ShowCursorAt(int16_t x, int16_t y) {
    CursorX = x;
    CursorY = y;
    SaveCursorBackground();
    DrawCursorCross();
  }
  void RunMode() {
    KeyCode = kKeyF2;
    CurrentField = 5;
    HighlightMode(CursorX, CursorY, KeyCode, CursorBackground);
  }
  HeadlessBackend backend_;
};

// ---- The nearest star ----

struct TableStar {
  int index;
  long double x, y;
  uint8_t constellation;
};

TEST_F(HighlightTest, NearestStarOnTheReferenceScale) {
  struct Case {
    const char* what;
    int16_t driver, mode, cursorX, cursorY;
    std::vector<TableStar> stars;  // all other entries invisible
    int16_t chosen;
  } cases[] = {
      {"no star visible: the first entry wins", 9, 2, 317, 208, {}, 1},
      {"the nearest visible star", 9, 2, 317, 208, {{5, 400, 300, 7}, {700, 321, 210, 9}}, 9},
      {"invisible entries never win", 9, 2, 0, 0, {{864, 635, 421, 12}}, 12},
      // On 350 lines the reference point is (320, 154); 7 rows down are 9.6 reference pixels,
      // 9 columns right only 9.
      {"scaled to 480 lines", 3, 1, 317, 152, {{100, 320, 161, 5}, {200, 329, 154, 6}}, 6},
      // On 400 lines 3 x 400 / 480 = 2.5 rounds away from zero to 3.
      {"halves round away", 8, 5, 317, 172, {{100, 320, 174, 5}, {200, 320, 175, 6}}, 6},
      {"tie: lower index wins", 9, 2, 317, 208, {{100, 330, 220, 60}, {200, 330, 220, 17}}, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartBlank(c.driver, c.mode);
    for (int i = 1; i <= StarCount; ++i) {
      ScreenStarTable[i] = {InvisibleMark, InvisibleMark, StarCatalogue[i].constellation};
    }
    for (const TableStar& s : c.stars) ScreenStarTable[s.index] = {s.x, s.y, s.constellation};
    EXPECT_EQ(NearestConstellation(c.cursorX, c.cursorY), c.chosen);
  }
  StartBlank(9, 2);
  EXPECT_EQ(NearestConstellation(317, 208), 0) << "before the first drawing";
}

TEST_F(HighlightTest, ArgoIsNeverChosen) {
  StartDrawn(9, 2);
  int argo_stars = 0;
  for (int i = FirstStarOf(kArgoConstellation); i <= StarCount; ++i) {
    if (!Visible(i)) continue;
    ++argo_stars;
    const auto x = static_cast<int16_t>(ScreenStarTable[i].screenX - 3);
    const auto y = static_cast<int16_t>(ScreenStarTable[i].screenY - 3);
    const int16_t chosen = NearestConstellation(x, y);
    EXPECT_TRUE(chosen == kCarina || chosen == kPuppis || chosen == kVela)
        << "star " << i << " gave " << chosen;
  }
  ASSERT_GT(argo_stars, 0) << "the drawing shows part of Argo";
}

// ---- Highlight and repaint ----

TEST_F(HighlightTest, HighlightedPixelsByClassThenTheNormalStars) {
  struct Look {
    int16_t belowMagnitude100;
    bool block;
    uint8_t colour;
  };
  const Look looks[] = {{280, true, 14}, {500, false, 14}, {600, false, 1}};
  struct Case {
    int16_t driver, mode;
    long double viewDirection;
    int constellation;  // together the two show every class of the catalogue
  } cases[] = {{9, 2, 180, kOrion}, {9, 2, 90, kSextans}, {1, 4, 180, kOrion}};
  int stars_per_look[3] = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "constellation " << c.constellation << " on " << c.driver << "/" << c.mode);
    StartBlank(c.driver, c.mode);
    Settings.ViewDirection = c.viewDirection;
    DrawSky();
    PlaceCursor();
    const Page before = VisiblePage();
    Page expected = before;
    int drawn = 0;
    for (int i = FirstStarOf(c.constellation); StarCatalogue[i].constellation == c.constellation;
         ++i) {
      if (!Visible(i)) continue;
      ++drawn;
      const Look* look = looks;
      while (StarCatalogue[i].magnitude100 >= look->belowMagnitude100) ++look;
      ++stars_per_look[look - looks];
      const uint8_t colour = ColourDisplay || look->colour <= 1 ? look->colour : 1;
      const auto x = static_cast<int>(ScreenStarTable[i].screenX);
      const auto y = static_cast<int>(ScreenStarTable[i].screenY);
      for (int dy = 0; dy <= (look->block ? 1 : 0); ++dy) {
        for (int dx = 0; dx <= (look->block ? 1 : 0); ++dx) {
          expected[static_cast<size_t>(y + dy) * ScreenWidth + x + dx] = colour;
        }
      }
    }
    ASSERT_GE(drawn, 2);
    ChooseByTable(c.constellation);
    backend_.Then([&] { EXPECT_EQ(Differences(expected, VisiblePage()), ""); });
    backend_.Type("\x1b");
    RunMode();
    EXPECT_EQ(Differences(before, VisiblePage()), "") << "normal stars after the mode";
  }
  for (const int stars : stars_per_look) EXPECT_GT(stars, 0);
}

// Settings edited after the drawing take effect at the next drawing: the highlight lands on
// the stars as drawn, and Esc gives the drawn picture back.
TEST_F(HighlightTest, EditsWithoutDrawingKeepTheHighlightOnTheDrawnStars) {
  const std::pair<const char*, void (*)()> edits[] = {
      {"focus 50", [] { Settings.Focus = 50; }},
      {"fish-eye lens", [] { Settings.LinearProjection = false; }},
      {"view height 60",
       [] {
         Settings.ViewHeight = 60;
         Settings.ViewHeightRad = DegToRad(60);
       }},
  };
  for (const auto& [what, edit] : edits) {
    SCOPED_TRACE(what);
    StartDrawn(9, 2);
    const Page drawn = VisiblePage();
    // Each star drawn is a block of at most 2 x 2 pixels from its table position.
    auto on_drawn_star = [](int x, int y) {
      for (int i = FirstStarOf(kOrion); StarCatalogue[i].constellation == kOrion; ++i) {
        if (!Visible(i)) continue;
        const int dx = x - static_cast<int>(ScreenStarTable[i].screenX);
        const int dy = y - static_cast<int>(ScreenStarTable[i].screenY);
        if (0 <= dx && dx <= 1 && 0 <= dy && dy <= 1) return true;
      }
      return false;
    };
    const int first = FirstStarOf(kOrion);
    ASSERT_TRUE(Visible(first));
    CursorX = static_cast<int16_t>(ScreenStarTable[first].screenX);
    CursorY = static_cast<int16_t>(ScreenStarTable[first].screenY);
    edit();
    backend_.Then([&] {
      const Page shown = VisiblePage();
      int changed = 0;
      for (size_t p = 0; p < shown.size(); ++p) {
        if (shown[p] == drawn[p]) continue;
        ++changed;
        const int x = static_cast<int>(p % ScreenWidth);
        const int y = static_cast<int>(p / ScreenWidth);
        EXPECT_TRUE(on_drawn_star(x, y)) << "highlight pixel at " << x << "," << y;
      }
      EXPECT_GT(changed, 0);
    });
    backend_.Type("\x1b");
    RunMode();
    EXPECT_EQ(Differences(drawn, VisiblePage()), "") << "the drawn picture after Esc";
  }
}

// ---- Letters and text window ----

TEST_F(HighlightTest, LettersBesideTheStarsButNotInTheLastEightColumns) {
  // Andromeda's beta, gamma and delta are drawn; delta lands in these columns.
  struct Case {
    long double viewDirection;
    int deltaX;
    bool deltaLettered;
  } cases[] = {{180, 634, false}, {180.4L, 632, false}, {180.5L, 631, true}};
  const int beta = FirstStarOf(kAndromeda) + 1;
  const int delta = beta + 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deltaX);
    StartBlank(9, 2);
    Settings.ViewDirection = c.viewDirection;
    DrawSky();
    ASSERT_EQ(static_cast<int>(ScreenStarTable[delta].screenX), c.deltaX);
    ShowCursorAt(static_cast<int16_t>(ScreenStarTable[beta].screenX - 3),
                 static_cast<int16_t>(ScreenStarTable[beta].screenY - 3));
    ASSERT_EQ(NearestConstellation(CursorX, CursorY), kAndromeda);
    int placed = 0;
    backend_.Type("h").Then([&] {
      for (int i = FirstStarOf(kAndromeda); StarCatalogue[i].constellation == kAndromeda; ++i) {
        if (!Visible(i)) continue;
        const auto x = static_cast<int>(ScreenStarTable[i].screenX);
        const auto y = static_cast<int>(ScreenStarTable[i].screenY);
        const uint8_t letter = StarCatalogue[i].letter;
        if (letter != kNoLetter && (i != delta || c.deltaLettered)) {
          ++placed;
          EXPECT_TRUE(GlyphMatches(x + 1, y + 1, letter, kLetterColour)) << "star " << i;
        } else {
          EXPECT_EQ(CountColour(x + 1, y + 1, x + 8, y + 8, kLetterColour), 0) << "star " << i;
        }
      }
    });
    backend_.Type("\x1b");
    RunMode();
    EXPECT_EQ(placed, c.deltaLettered ? 3 : 2);
  }
}

TEST_F(HighlightTest, WindowOnTheHalfAwayFromTheCursor) {
  struct Case {
    int16_t cursorX, windowX, otherX;
  } cases[] = {{317, 304, 0}, {324, 0, 304}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cursorX);
    StartDrawn(9, 2);
    ShowCursorAt(c.cursorX, CursorY);
    ChooseByTable(kOrion);
    int16_t first = 0;
    int16_t last = 0;
    FindInfoLines(kOrion, first, last);
    backend_.Type("g").Then([&] {
      EXPECT_EQ(TextShown(c.windowX, 0, InfoLineDisplayText(first), kTextColour),
                InfoLineDisplayText(first));
      EXPECT_NE(TextShown(c.otherX, 0, InfoLineDisplayText(first), kTextColour),
                InfoLineDisplayText(first));
    });
    backend_.Type("\x1b");
    RunMode();
  }
}

TEST_F(HighlightTest, NameThenAllLinesAtTheLineHeightOfTheScreen) {
  struct Case {
    int16_t driver, mode, lineHeight;
  } cases[] = {{9, 2, 15}, {3, 1, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lineHeight);
    StartDrawn(c.driver, c.mode);
    ChooseByTable(kAndromeda);  // 22 lines
    backend_.Type("g").Then([&] {
      EXPECT_EQ(TextShown(304, 0, InfoLineDisplayText(1), kTextColour), InfoLineDisplayText(1));
      EXPECT_EQ(CountColour(304, c.lineHeight, 639, 2 * c.lineHeight - 1, kTextColour), 0)
          << "the name display shows the header alone";
    });
    backend_.Type("h").Then([&] {
      for (int16_t line = 1; line <= 22; ++line) {
        EXPECT_EQ(TextShown(304, (line - 1) * c.lineHeight, InfoLineDisplayText(line), kTextColour),
                  InfoLineDisplayText(line))
            << "line " << line;
      }
      EXPECT_EQ(CountColour(0, 22 * c.lineHeight, 639, ScreenHeight - 1, kTextColour), 0);
    });
    backend_.Type("\x1b");
    RunMode();
  }
}

// ---- Keys and the picture given back ----

TEST_F(HighlightTest, DisplaysGiveThePictureBackPixelForPixel) {
  const Keys scripts[] = {
      {'g', kKeyEsc}, {'h', kKeyEsc}, {'G', 'H', kKeyEsc}, {kKeyF3, kKeyF4, kKeyUp}, {kKeyEsc},
  };
  for (const auto& [driver, mode] : {std::pair<int16_t, int16_t>{9, 2}, {3, 1}, {1, 4}}) {
    for (const Keys& keys : scripts) {
      SCOPED_TRACE(testing::Message() << driver << "/" << mode << ", " << keys.size() << " keys");
      StartDrawn(driver, mode);
      // Right of the centre the window covers all of Orion, its stars and overlapping letters.
      CursorX = 324;
      SaveCursorBackground();
      const Page before = VisiblePage();
      DrawCursorCross();
      ChooseByTable(kOrion);
      // Something is shown before every key after the first (on two colours the highlighted
      // stars look like the normal ones).
      TypeKeys(backend_, {keys.front()});
      for (size_t i = 1; i < keys.size(); ++i) {
        backend_.Then([&] { EXPECT_NE(Differences(before, VisiblePage()), ""); });
        TypeKeys(backend_, {keys[i]});
      }
      RunMode();
      EXPECT_EQ(Differences(before, VisiblePage()), "") << "the cross is gone as well";
      EXPECT_EQ(KeyCode, keys.back());
    }
  }
}

TEST_F(HighlightTest, KeysOfEachStageAndTheKeyLeftForTheLoop) {
  const Keys scripts[] = {
      {'x', 'd', kKeyF1, kKeyF2, kKeyTab, kKeyIns, kKeyEsc},   // ignored after highlighting
      {kKeyF3, kKeyF3, 'g', 'G', 'x', kKeyDown},               // name display: G again ignored
      {'g', kKeyF4, kKeyF3, kKeyF4, 'g', 'h', 'H', kKeyLeft},  // info display: G, H ignored
      {'h', kKeyRight},
      {kKeyEnd},
      {'g', kKeyEnd},
  };
  for (const Keys& keys : scripts) {
    SCOPED_TRACE(keys.back());
    StartDrawn(9, 2);
    ChooseByTable(kOrion);
    TypeKeys(backend_, keys);
    RunMode();
    EXPECT_EQ(KeyCode, keys.back());
    EXPECT_EQ(CurrentField, 0);
    EXPECT_TRUE(backend_.ScriptDone());
  }
}

TEST_F(HighlightTest, DelHidesThePanelThenEndsTheMode) {
  const Keys openings[] = {{}, {'g'}, {'h'}};
  for (const Keys& opening : openings) {
    SCOPED_TRACE(opening.size());
    StartDrawn(9, 2);
    ChooseByTable(kOrion);
    const int picture_rows = ScreenHeight - 3 * CellHeight;
    const Page before = VisiblePage(picture_rows);
    TypeKeys(backend_, opening);
    backend_.Extended(kScanDel);
    backend_.Then([&] {
      EXPECT_EQ(CellColour(1, 23), 0);
      EXPECT_EQ(CellColour(1, 25), 0);
      EXPECT_NE(Differences(before, VisiblePage(picture_rows)), "") << "still highlighted";
    });
    backend_.Type("h").Extended(kScanEnd).Extended(kScanIns);  // ignored until Ins
    RunMode();
    EXPECT_EQ(KeyCode, kKeyShiftTab);
    EXPECT_EQ(CurrentField, 0) << "the loop wraps to the last panel field";
    EXPECT_EQ(CellText(23, 1, 8), "latitude");
    EXPECT_EQ(Differences(before, VisiblePage(picture_rows)), "");
    EXPECT_TRUE(backend_.ScriptDone());
  }
}

TEST_F(HighlightTest, BeforeTheFirstDrawingNothingIsShown) {
  const Keys scripts[] = {{'g', 'h', kKeyEsc}, {kKeyF4, kKeyF3, kKeyDown}, {'x', kKeyEnd}};
  // Entry 0 lies outside the library: were it read, its text would show.
  const std::string outside = "00" + std::string(40, 'X');
  std::copy(outside.begin(), outside.end(), TextLibrary[0].chars.begin());
  TextLibrary[0].length = static_cast<uint8_t>(outside.size());
  for (const Keys& keys : scripts) {
    SCOPED_TRACE(keys.back());
    StartBlank(9, 2);
    PlaceCursor();
    DrawCursorCross();
    const Page before = VisiblePage();
    for (const int16_t key : keys) {
      backend_.Then([&] { EXPECT_EQ(Differences(before, VisiblePage()), ""); });
      TypeKeys(backend_, {key});
    }
    RunMode();
    EXPECT_EQ(Differences(before, VisiblePage()), "") << "the cross stays";
    EXPECT_EQ(KeyCode, keys.back());
    EXPECT_EQ(CurrentField, 0);
    EXPECT_TRUE(backend_.ScriptDone());
  }
  TextLibrary[0] = InfoLine{};
}

}  // namespace
