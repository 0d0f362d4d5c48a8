#include "info/constellation_text.h"

#include <algorithm>
#include <string>

#include "info/mode_keys.h"
#include "info/text_library.h"
#include "shell/command_keys.h"
#include "shell/display.h"
#include "shell/key_reader.h"
#include "sky/colour.h"

namespace {

constexpr int16_t kWindowColumns = 42;  // text cells: two digits' room plus 40 of text
constexpr int16_t kMaxTextLineHeight = 15;
constexpr int16_t kTextColour = 3;

enum class DisplayKind { kName, kInfo };

// Where the constellation's lines go: the window's left pixel (its top is row 0), the pixels
// from one line to the next, and the library lines first..last (0 and 0 when there are none).
struct TextWindow {
  int16_t TextWindowX;
  int16_t TextLineHeight;
  int16_t first;
  int16_t last;
};

TextWindow PlaceTextWindow(int16_t cursor_x, int16_t chosen) {
  TextWindow window{};
  window.TextWindowX = cursor_x <= PictureCentreX
                           ? static_cast<int16_t>(ScreenWidth - kWindowColumns * CellWidth)
                           : int16_t{0};
  window.TextLineHeight = std::min(CellHeight, kMaxTextLineHeight);
  FindInfoLines(chosen, window.first, window.last);
  return window;
}

int16_t WindowRight(const TextWindow& window) {
  return static_cast<int16_t>(window.TextWindowX + kWindowColumns * CellWidth - 1);
}

// Writes the displayed part of library line `line` on text row `row` (0 = top) of the window.
void WriteLine(const TextWindow& window, int16_t line, int16_t row) {
  MoveTo(window.TextWindowX, static_cast<int16_t>(row * window.TextLineHeight));
  OutText(std::string(InfoLineDisplayText(line)));
}

// Without a chosen constellation there is no line of the library to show.
bool HasLines(const TextWindow& window) {
  return window.first > 0;
}

void ShowName(const TextWindow& window) {
  if (HasLines(window)) WriteLine(window, window.first, 0);
}

void ShowAllLines(const TextWindow& window) {
  if (!HasLines(window)) return;
  for (int16_t line = window.first; line <= window.last; ++line) {
    WriteLine(window, line, static_cast<int16_t>(line - window.first));
  }
}

// Reads keys until a leaving key, or an info key too when the info display may still follow.
void WaitForDisplayKey(int16_t& key_code, bool info_follows) {
  WaitingFor = info_follows ? KeyWait::kNameShown : KeyWait::kInfoShown;
  do {
    ReadKeyCode(key_code);
  } while (!IsLeavingKey(key_code) && !(info_follows && IsInfoKey(key_code)));
  if (CommandOf(key_code) == Command::kHidePanel) RemoveLinesInMode(key_code);
}

}  // namespace

void ShowConstellationText(int16_t cursor_x, int16_t chosen, StarLetterList& letters,
                           int16_t& key_code) {
  const TextWindow window = PlaceTextWindow(cursor_x, chosen);
  const auto lines = static_cast<int16_t>(window.last - window.first + 1);
  // Both images are taken before anything is drawn; the first line goes first on release.
  const SavedImage whole_window = GetImage(window.TextWindowX, 0, WindowRight(window),
                                           static_cast<int16_t>(lines * window.TextLineHeight - 1));
  const SavedImage first_line = GetImage(window.TextWindowX, 0, WindowRight(window),
                                         static_cast<int16_t>(window.TextLineHeight - 1));
  const int16_t colour = GetColor();
  SetDrawColour(kTextColour);

  DisplayKind kind = DisplayKind::kName;
  if (IsNameKey(key_code)) {
    ShowName(window);
    WaitForDisplayKey(key_code, true);
  }
  if (IsInfoKey(key_code)) {
    kind = DisplayKind::kInfo;
    DrawStarLetters(letters);
    ShowAllLines(window);
    WaitForDisplayKey(key_code, false);
  }

  if (kind == DisplayKind::kName) {
    PutImage(window.TextWindowX, 0, first_line, CopyPut);
  } else {
    PutImage(window.TextWindowX, 0, whole_window, CopyPut);
    RestoreStarLetters(letters);
  }
  SetDrawColour(colour);
}
