#include "session_backend.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen/video.h"
#include "settings/field_editor.h"
#include "settings/panel.h"
#include "shell/display.h"
#include "tests/screen_reading.h"

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kLeapSecond = 60;
constexpr int kLeapHundredths = 50;
// Pictures shown without reading input, and polls of an exhausted script, before a run counts
// as hung: far more than any drawing, animation step or display needs.
constexpr int kMaxPresentsWithoutInput = 64;
constexpr int kMaxEmptyPolls = 2000;
constexpr char kNoCharacter = '?';  // what CellChar reads from pixels that form no glyph

bool ScreenGeometryIntact() {
  if (!Video.graphics) return true;
  const size_t pixels = static_cast<size_t>(Video.mode.width) * Video.mode.height;
  for (const std::vector<uint8_t>& page : Video.pages) {
    if (page.size() != pixels) return false;
  }
  const ScreenArea& c = Video.clip;
  return 0 <= c.left && c.left <= c.right && c.right < Video.mode.width && 0 <= c.top &&
         c.top <= c.bottom && c.bottom < Video.mode.height;
}

// The row string as its 80 cells, blank past its end.
std::string RowCells(const std::string& row) {
  std::string cells = row.substr(0, kTextColumns);
  cells.resize(kTextColumns, ' ');
  return cells;
}

// A number may show in another form than its row string holds (a typed leading zero or a lone
// minus stays on the screen after the date cells are refreshed); the run of text around the
// column, on the screen and in the string, must then read as the same number.
bool SameNumberAround(const std::string& shown, const std::string& held, int index) {
  auto text_at = [&](int i) { return shown[i] != ' ' || held[i] != ' '; };
  int first = index;
  int last = index;
  while (first > 0 && text_at(first - 1)) --first;
  while (last + 1 < kTextColumns && text_at(last + 1)) ++last;
  const int16_t width = static_cast<int16_t>(last - first + 1);
  int32_t a = 0;
  int32_t b = 0;
  return ParseFieldNumber(shown.substr(first, width), 1, width, a) &&
         ParseFieldNumber(held.substr(first, width), 1, width, b) && a == b;
}

// Every panel cell shows what its row string holds, except the status word, which lives in the
// cells only, and the field being edited, whose typed text (green, or blanks) is stored when
// the edit ends. Hiding the panel blanks it; the letters of the info display may cover cells
// with pixels that form no character.
bool PanelShowsRowStrings() {
  if (!Video.graphics || ScreenHeight == 0) return true;
  const std::string* rows[] = {&PanelRow23, &PanelRow24, &PanelRow25};
  for (int row = kFirstPanelRow; row <= kCellRows; ++row) {
    const std::string shown = CellText(row, 1, kTextColumns);
    const std::string held = RowCells(*rows[row - kFirstPanelRow]);
    for (int column = 1; column <= kTextColumns; ++column) {
      const int i = column - 1;
      if (row == kStatusRow && column >= kStatusColumn) continue;
      if (shown[i] == held[i] || shown[i] == ' ' || shown[i] == kNoCharacter) continue;
      if (CellColour(column, row) == kEditingColour) continue;
      if (!SameNumberAround(shown, held, i)) return false;
    }
  }
  return true;
}

}  // namespace

void Require(bool condition, const char* message) {
  if (condition) return;
  std::fprintf(stderr, "session fault: %s\n", message);
  std::abort();
}

void SessionBackend::StepClockBack() {
  const LocalTime t = Clock();
  SetClock(t.year, t.month, t.day, t.hour, t.minute, t.second - kSecondsPerHour);
}

LocalTime SessionBackend::Now() {
  LocalTime t = Clock();
  if (leap_second_next_) {
    t.second = kLeapSecond;
    t.hundredths = kLeapHundredths;
  }
  return t;
}

void SessionBackend::Present() {
  HeadlessBackend::Present();
  Require(++presents_without_input_ <= kMaxPresentsWithoutInput,
          "pictures shown without reading input");
}

void SessionBackend::CountKey() {
  presents_without_input_ = 0;
  if (!KeyBufferEmpty()) ++keys_consumed;
}

void SessionBackend::WaitForInput(int timeout_ms) {
  Require(ScreenGeometryIntact(), "screen pages or clipping outside the screen");
  Require(PanelShowsRowStrings(), "panel cells differ from the panel row strings");
  leap_second_next_ = false;  // a leap second lasts until the next reading of input
  HeadlessBackend::WaitForInput(timeout_ms);
  CountKey();
}

void SessionBackend::PollInput() {
  leap_second_next_ = false;
  HeadlessBackend::PollInput();
  if (ScriptDone() && KeyBufferEmpty()) {
    Require(++empty_polls_ <= kMaxEmptyPolls, "animation never stops without keys");
  }
  CountKey();
}
