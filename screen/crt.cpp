#include "screen/crt.h"

#include <algorithm>

#include "screen/backend.h"
#include "screen/clock_units.h"
#include "screen/show_screen.h"
#include "screen/video.h"
#include "screen/visual_bell.h"

namespace {

int MsOfDay(const LocalTime& t) {
  return t.hour * kMsPerHour + t.minute * kMsPerMinute + t.second * kMsPerSecond +
         t.hundredths * kMsPerHundredth;
}

// Shows the screen, then waits with the backend's wait for what is left of timeout_ms after
// the presenting (a negative rest is no wait, not one for ever); whether a key is waiting.
bool PresentAndWait(int timeout_ms, void (Backend::*wait)(int)) {
  if (KeyBufferEmpty()) {
    const int started_ms = MsOfDay(ActiveBackend().Now());
    ShowScreen();
    const int presenting_ms = (MsOfDay(ActiveBackend().Now()) - started_ms + kMsPerDay) % kMsPerDay;
    (ActiveBackend().*wait)(std::max(0, timeout_ms - presenting_ms));
  }
  return !KeyBufferEmpty();
}

void NextRow() {
  Video.textColumn = 1;
  if (Video.textRow < kTextRows) ++Video.textRow;
}

void PutChar(uint8_t ch) {
  TextCell& cell = Video.cells[(Video.textRow - 1) * kTextColumns + (Video.textColumn - 1)];
  cell.ch = ch;
  cell.attr = Video.textAttr;
  if (Video.textColumn < kTextColumns) {
    ++Video.textColumn;
  } else if (Video.textRow < kTextRows) {
    NextRow();
  }
}

}  // namespace

void ClrScr() {
  for (TextCell& cell : Video.cells) cell = {' ', Video.textAttr};
  Video.textColumn = 1;
  Video.textRow = 1;
  Video.dirty = true;
}

void GotoXY(int16_t column, int16_t row) {
  if (column < 1 || column > kTextColumns || row < 1 || row > kTextRows) return;
  Video.textColumn = column;
  Video.textRow = row;
  Video.dirty = true;
}

void TextColor(int16_t colour) {
  Video.textAttr = static_cast<uint8_t>((Video.textAttr & 0x70) | (colour & 0x0F));
}

void TextBackground(int16_t colour) {
  Video.textAttr = static_cast<uint8_t>((Video.textAttr & 0x0F) | ((colour & 0x07) << 4));
}

void Write(const std::string& text) {
  for (const char c : text) {
    switch (c) {
      case '\n':
        NextRow();
        break;
      case '\r':
        Video.textColumn = 1;
        break;
      case '\a':
        Bell();
        break;
      default:
        PutChar(static_cast<uint8_t>(c));
    }
  }
  Video.dirty = true;
}

void WriteLn(const std::string& text) {
  Write(text + "\n");
}

char ReadKey() {
  while (KeyBufferEmpty()) {
    ShowScreen();
    ActiveBackend().WaitForInput(-1);
  }
  return static_cast<char>(PopKeyByte());
}

// A poll takes no time: what the program shows at it lasts only until its next step, so
// nothing is presented here.
bool KeyPressed() {
  if (KeyBufferEmpty()) ActiveBackend().PollInput();
  return !KeyBufferEmpty();
}

// The time the screen takes to present counts toward the wait, so a wait meant to end at a
// given time (the next minute) ends then.
bool WaitForKey(int timeout_ms) {
  return PresentAndWait(timeout_ms, &Backend::WaitForInput);
}

bool WaitForKeyOrClockSet(int timeout_ms) {
  return PresentAndWait(timeout_ms, &Backend::WaitForInputOrClockSet);
}

void Bell() {
  Bell({0, 0, static_cast<int16_t>(Video.mode.width - 1),
        static_cast<int16_t>(Video.mode.height - 1)});
}

void Bell(const ScreenArea& area) {
  ActiveBackend().Beep();
  if (!ActiveBackend().HasSound()) FlashInverted(area);
}
