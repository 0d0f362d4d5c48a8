/*
 * Draws graphics into the page buffers held in Video and keeps the state that drawing depends on:
 * mode, palette, clip, colour and cursor. InitGraph or SetGraphMode has to succeed before anything
 * is drawn, because entering a mode is what sizes the pages. Drawing goes to the active page and
 * sets the dirty flag only if that page is also the visible one; a later page flip sets it for the
 * rest. Text output is also noted in a separate record, which clearing and image copies must keep
 * in step with the pixels.
 */
#include "screen/graph.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "screen/backend.h"
#include "screen/fonts.h"
#include "screen/show_screen.h"
#include "screen/video.h"
#include "screen/written_text.h"

namespace {

// Holds a failure until GraphResult reads and resets it. A successful InitGraph resets it too, but
// a successful SetGraphMode leaves it as it was.
int16_t LastResult = grOk;

constexpr int kGlyphSize = 8;
constexpr ScreenArea kWholeScreen = {0, 0, INT16_MAX, INT16_MAX};

std::vector<uint8_t>& ActiveBuffer() {
  return Video.pages[Video.activePage];
}

// Drawing on the page being shown needs a new present.
void MarkChangedIfVisible() {
  if (Video.activePage == Video.visualPage) Video.dirty = true;
}

bool OnScreen(int x, int y) {
  return x >= 0 && y >= 0 && x < Video.mode.width && y < Video.mode.height;
}

// Both tests are needed: SetViewPort stores its rectangle unchecked, so the clip can reach beyond
// the page.
bool InClip(int x, int y) {
  return x >= Video.clip.left && x <= Video.clip.right && y >= Video.clip.top &&
         y <= Video.clip.bottom && OnScreen(x, y);
}

void Plot(int x, int y, uint8_t colour) {
  if (!InClip(x, y)) return;
  ActiveBuffer()[static_cast<size_t>(y) * Video.mode.width + x] = colour;
  MarkChangedIfVisible();
}

// Whether the 8 x 8 glyph box with its top left at (x, y) lies wholly inside the clip.
bool GlyphInClip(int x, int y) {
  // Two opposite corners are enough because clip and page are both upright rectangles. On a full
  // 640-pixel row, x = 632 passes (632 + 7 = 639) and 633 fails.
  return InClip(x, y) && InClip(x + kGlyphSize - 1, y + kGlyphSize - 1);
}

// Sets the glyph's pixels as DrawGlyphClipped would, without testing each one: on two-page
// displays every drawing writes the whole panel again.
void DrawGlyphUnclipped(const uint8_t (&glyph)[kGlyphSize], int x, int y, uint8_t colour) {
  bool drawn = false;
  for (int row = 0; row < kGlyphSize; ++row) {
    // Writes through a raw pointer with no bounds test, so the caller must have had true from
    // GlyphInClip for this position.
    uint8_t* line = ActiveBuffer().data() + static_cast<size_t>(y + row) * Video.mode.width + x;
    for (int column = 0; column < kGlyphSize; ++column) {
      if (glyph[row] & (0x80 >> column)) {
        line[column] = colour;
        drawn = true;
      }
    }
  }
  if (drawn) MarkChangedIfVisible();
}

// Sets those of the glyph's pixels that lie inside the clip.
void DrawGlyphClipped(const uint8_t (&glyph)[kGlyphSize], int x, int y, uint8_t colour) {
  for (int row = 0; row < kGlyphSize; ++row) {
    for (int column = 0; column < kGlyphSize; ++column) {
      if (glyph[row] & (0x80 >> column)) Plot(x + column, y + row, colour);
    }
  }
}

// The mask works as a limit when maxColour has all its low bits set: with 15, colour 17 becomes 1;
// with 1, each even colour becomes 0.
uint8_t MaskColour(int colour) {
  return static_cast<uint8_t>(colour & Video.mode.maxColour);
}

void FullClip() {
  Video.clip = {0, 0, static_cast<int16_t>(Video.mode.width - 1),
                static_cast<int16_t>(Video.mode.height - 1)};
}

// Starts from a clean state: blank pages, page 0 both active and visible, full clip and the
// highest colour. Whatever the program set before, its palette entries included, is lost even when
// the same mode is entered again.
void EnterMode(const ModeInfo& mode) {
  Video.mode = mode;
  const size_t size = static_cast<size_t>(mode.width) * mode.height;
  for (auto& page : Video.pages) page.assign(size, 0);
  Video.graphics = true;
  Video.activePage = 0;
  Video.visualPage = 0;
  if (mode.maxColour >= 15) {
    Video.palette = kStandardPalette;
  } else {
    Video.palette = {};
    // In modes with fewer than 16 colours entry 1 takes the standard colour 15 and the other
    // entries are black.
    Video.palette[1] = kStandardPalette[15];
  }
  Video.colour = static_cast<uint8_t>(mode.maxColour);
  Video.cursorX = 0;
  Video.cursorY = 0;
  FullClip();
  ForgetWrittenText(kWholeScreen);
  Video.dirty = true;
}

// Half width of the disc's row dy, for horizontal radius rx and vertical radius ry.
int DiscHalfWidth(int dy, int rx, int ry) {
  // A flat disc is a single row; handling it here avoids dividing by zero. The result -1 means an
  // empty row, which no column distance can satisfy in InDisc.
  if (ry == 0) return dy == 0 ? rx : -1;
  if (std::abs(dy) > ry) return -1;
  const double t = static_cast<double>(dy) / ry;
  // Ellipse equation solved for x: with both radii 10, row 6 gives 10 * sqrt(1 - 0.36) = 8.
  return static_cast<int>(std::lround(rx * std::sqrt(1.0 - t * t)));
}

bool InDisc(int dx, int dy, int rx, int ry) {
  return std::abs(dx) <= DiscHalfWidth(dy, rx, ry);
}

}  // namespace

int16_t RegisterBGIdriver(BgiDriver driver) {
  if (!ActiveBackend().RegisterDriver(static_cast<int>(driver))) {
    LastResult = grInvalidDriver;
    return grInvalidDriver;
  }
  return static_cast<int16_t>(driver);
}

// Failure is reported twice, through GraphResult and by overwriting driver with the error code;
// the previous mode then stays in force.
void InitGraph(int16_t& driver, int16_t& mode, const std::string& /*path*/) {
  if (driver == kDetect) {
    const ModeInfo detected = ActiveBackend().DetectedMode();
    if (detected.driver < 0) {
      LastResult = grNotDetected;
      driver = grNotDetected;
      return;
    }
    driver = detected.driver;
    mode = detected.mode;
  }
  // Of a detected mode only the driver and mode numbers are used; its size and colours come from
  // the table entry found here.
  const ModeInfo* info = FindMode(driver, mode);
  if (info == nullptr) {
    LastResult = grInvalidMode;
    driver = grInvalidMode;
    return;
  }
  LastResult = grOk;
  EnterMode(*info);
}

int16_t GraphResult() {
  const int16_t result = LastResult;
  LastResult = grOk;
  return result;
}

std::string GraphErrorMsg(int16_t code) {
  switch (code) {
    case grOk:
      return "no error";
    case grNotDetected:
      return "no graphics display found";
    case grInvalidDriver:
      return "display driver could not be registered";
    case grInvalidMode:
      return "graphics mode not offered by this driver";
    default:
      return "graphics error " + std::to_string(code);
  }
}

// Looks the mode up under the current driver. Since RestoreCrtMode keeps Video.mode, this also
// leads back from the console to graphics, with blank pages.
void SetGraphMode(int16_t mode) {
  const ModeInfo* info = FindMode(Video.mode.driver, mode);
  if (info == nullptr) {
    LastResult = grInvalidMode;
    return;
  }
  EnterMode(*info);
}

// Only the flag changes: the pages keep their pixels, but the console is what gets captured from
// now on.
void RestoreCrtMode() {
  Video.graphics = false;
  Video.dirty = true;
}

int16_t GetMaxX() {
  return static_cast<int16_t>(Video.mode.width - 1);
}

int16_t GetMaxY() {
  return static_cast<int16_t>(Video.mode.height - 1);
}

int16_t GetMaxColor() {
  return Video.mode.maxColour;
}

void SetRGBPalette(int16_t entry, int16_t red, int16_t green, int16_t blue) {
  if (entry < 0 || entry >= kPaletteSize) return;
  // Levels wrap at 6 bits rather than saturate: 64 becomes 0.
  Video.palette[entry] = {static_cast<uint8_t>(red & 63), static_cast<uint8_t>(green & 63),
                          static_cast<uint8_t>(blue & 63)};
  Video.dirty = true;
}

// A page the mode doesn't have is ignored without setting an error.
void SetActivePage(int16_t page) {
  if (page >= 0 && page < Video.mode.pages) Video.activePage = page;
}

// Showing the page already visible returns early, so it causes no needless present.
void SetVisualPage(int16_t page) {
  if (page < 0 || page >= Video.mode.pages || page == Video.visualPage) return;
  Video.visualPage = page;
  Video.dirty = true;
}

// Sets the clip only. Coordinates still count from the screen's top left, not from (x1, y1), and
// the cursor stays where it is.
void SetViewPort(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool /*clip*/) {
  Video.clip = {x1, y1, x2, y2};
}

// Clearing starts a new picture, a long step: the screen as it stands is seen meanwhile.
void ClearViewPort() {
  ShowScreen();
  // The fill below has no test per pixel, so the clip is first cut to the page. A clip wholly off
  // the screen leaves left > right or top > bottom, and the loop doesn't run.
  const int left = std::max<int>(Video.clip.left, 0);
  const int right = std::min<int>(Video.clip.right, Video.mode.width - 1);
  const int top = std::max<int>(Video.clip.top, 0);
  const int bottom = std::min<int>(Video.clip.bottom, Video.mode.height - 1);
  for (int y = top; y <= bottom && left <= right; ++y) {
    auto row = ActiveBuffer().begin() + static_cast<std::ptrdiff_t>(y) * Video.mode.width;
    std::fill(row + left, row + right + 1, 0);
  }
  ForgetWrittenText({Video.clip.left, Video.clip.top, Video.clip.right, Video.clip.bottom});
  MarkChangedIfVisible();
  MoveTo(0, 0);
}

void ClearDevice() {
  ShowScreen();
  // Clears the whole active page whatever the clip is, and leaves clip, colour and palette alone.
  std::fill(ActiveBuffer().begin(), ActiveBuffer().end(), 0);
  ForgetWrittenText(kWholeScreen);
  MarkChangedIfVisible();
  MoveTo(0, 0);
}

void SetColor(int16_t colour) {
  Video.colour = MaskColour(colour);
}

int16_t GetColor() {
  return Video.colour;
}

void PutPixel(int16_t x, int16_t y, int16_t colour) {
  Plot(x, y, MaskColour(colour));
}

int16_t GetPixel(int16_t x, int16_t y) {
  return ActivePixel(x, y);
}

// Bresenham's line in whole numbers for all directions, both ends included. dy is kept negative so
// that one error term serves both axes. From (0, 0) to (3, 1) the error starts at 2 and the pixels
// are (0, 0), (1, 0), (2, 1), (3, 1).
void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1;
  int y = y1;
  for (;;) {
    Plot(x, y, Video.colour);
    if (x == x2 && y == y2) break;
    // Taken once before either step, as both tests must see the same error; when both hold, the
    // line moves diagonally.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y += step_y;
    }
  }
}

// Draws a full disc whatever the angles. In a 640 x 350 mode a radius of 48 gives 35 rows above
// and below the centre; at 640 x 480 both radii are equal.
void PieSlice(int16_t x, int16_t y, int16_t /*start_angle*/, int16_t /*end_angle*/,
              int16_t radius) {
  const int rx = radius;
  // Pixels are shown on a 4:3 picture: the vertical radius in pixels that looks as long as rx.
  const int ry = static_cast<int>(
      std::lround(static_cast<double>(radius) * 4 * Video.mode.height / (3.0 * Video.mode.width)));
  const uint8_t fill = static_cast<uint8_t>(Video.mode.maxColour);
  // Only the rows and columns inside the clip are visited: a long lens makes large discs.
  const int first_dy = std::max(-ry, Video.clip.top - y);
  const int last_dy = std::min(ry, Video.clip.bottom - y);
  for (int dy = first_dy; dy <= last_dy; ++dy) {
    const int half = DiscHalfWidth(dy, rx, ry);
    const int first_dx = std::max(-half, Video.clip.left - x);
    const int last_dx = std::min(half, Video.clip.right - x);
    for (int dx = first_dx; dx <= last_dx; ++dx) {
      // A pixel is on the rim when one of its four neighbours lies outside the disc. The test
      // ignores the clip, so a disc cut off by it gets no outline along the cut.
      const bool edge = !InDisc(dx - 1, dy, rx, ry) || !InDisc(dx + 1, dy, rx, ry) ||
                        !InDisc(dx, dy - 1, rx, ry) || !InDisc(dx, dy + 1, rx, ry);
      Plot(x + dx, y + dy, edge ? Video.colour : fill);
    }
  }
}

void MoveTo(int16_t x, int16_t y) {
  Video.cursorX = x;
  Video.cursorY = y;
}

int16_t GetX() {
  return Video.cursorX;
}

int16_t GetY() {
  return Video.cursorY;
}

void OutText(const std::string& text) {
  // Must come before the loop, which moves the cursor away from the text's start.
  NoteWrittenText(Video.cursorX, Video.cursorY, text);
  for (const char c : text) {
    // The cast keeps characters above 127 from becoming negative indices where char is signed.
    const auto& glyph = kFont8x8[static_cast<uint8_t>(c)];
    if (GlyphInClip(Video.cursorX, Video.cursorY)) {
      DrawGlyphUnclipped(glyph, Video.cursorX, Video.cursorY, Video.colour);
    } else {
      DrawGlyphClipped(glyph, Video.cursorX, Video.cursorY, Video.colour);
    }
    // Advances even past clipped characters, so the next OutText continues behind the whole
    // string.
    Video.cursorX = static_cast<int16_t>(Video.cursorX + kGlyphSize);
  }
}

void SetTextStyle(int16_t /*font*/, int16_t /*direction*/, int16_t /*char_size*/) {
  // Only the 8 x 8 font, horizontal, size 1 exists.
}

// The corners may come in either order: (0, 0) to (9, 4) gives 4 + 10 * 5 = 54.
uint32_t ImageSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const uint32_t width = static_cast<uint32_t>(std::abs(x2 - x1) + 1);
  const uint32_t height = static_cast<uint32_t>(std::abs(y2 - y1) + 1);
  return 4 + width * height;  // a small header and one byte per pixel
}

SavedImage GetImage(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  SavedImage image;
  image.width = static_cast<int16_t>(x2 - x1 + 1);
  image.height = static_cast<int16_t>(y2 - y1 + 1);
  // Unlike ImageSize, reversed corners give an empty image, which PutImage draws as nothing.
  if (image.width <= 0 || image.height <= 0) return SavedImage{};
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      image.pixels[static_cast<size_t>(y) * image.width + x] = ActivePixel(x1 + x, y1 + y);
    }
  }
  return image;
}

// Replaces pixels outright, colour 0 included, whatever op says. Only the screen's edges limit it,
// not the clip.
void PutImage(int16_t x, int16_t y, const SavedImage& image, int16_t /*op*/) {
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      const int px = x + column;
      const int py = y + row;
      if (!OnScreen(px, py)) continue;
      ActiveBuffer()[static_cast<size_t>(py) * Video.mode.width + px] =
          image.pixels[static_cast<size_t>(row) * image.width + column];
    }
  }
  // Text under the image has been overwritten, so its record must go as well.
  ForgetWrittenText({x, y, static_cast<int16_t>(x + image.width - 1),
                     static_cast<int16_t>(y + image.height - 1)});
  MarkChangedIfVisible();
}
