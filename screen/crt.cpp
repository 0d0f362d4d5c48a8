#include "screen/crt.h"

#include <algorithm>

#include "screen/backend.h"
#include "screen/video.h"

namespace {

void NextRow() {
  Video.text_column = 1;
  if (Video.text_row < kTextRows) ++Video.text_row;
}

void PutChar(uint8_t ch) {
  TextCell& cell = Video.cells[(Video.text_row - 1) * kTextColumns + (Video.text_column - 1)];
  cell.ch = ch;
  cell.attr = Video.text_attr;
  if (Video.text_column < kTextColumns) {
    ++Video.text_column;
  } else if (Video.text_row < kTextRows) {
    NextRow();
  }
}

}  // namespace

void ClrScr() {
  for (TextCell& cell : Video.cells) cell = {' ', Video.text_attr};
  Video.text_column = 1;
  Video.text_row = 1;
  Video.dirty = true;
}

void GotoXY(int16_t column, int16_t row) {
  if (column < 1 || column > kTextColumns || row < 1 || row > kTextRows) return;
  Video.text_column = column;
  Video.text_row = row;
  Video.dirty = true;
}

void TextColor(int16_t colour) {
  Video.text_attr = static_cast<uint8_t>((Video.text_attr & 0x70) | (colour & 0x0F));
}

void TextBackground(int16_t colour) {
  Video.text_attr = static_cast<uint8_t>((Video.text_attr & 0x0F) | ((colour & 0x07) << 4));
}

void Write(const std::string& text) {
  for (const char c : text) {
    switch (c) {
      case '\n':
        NextRow();
        break;
      case '\r':
        Video.text_column = 1;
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
    ActiveBackend().Present();
    ActiveBackend().WaitForInput(-1);
  }
  return static_cast<char>(PopKeyByte());
}

bool KeyPressed() {
  if (KeyBufferEmpty()) {
    ActiveBackend().Present();
    ActiveBackend().PollInput();
  }
  return !KeyBufferEmpty();
}

bool WaitForKey(int timeout_ms) {
  if (KeyBufferEmpty()) {
    ActiveBackend().Present();
    ActiveBackend().WaitForInput(std::max(timeout_ms, 0));  // a negative wait is none, not for ever
  }
  return !KeyBufferEmpty();
}

void Bell() {
  ActiveBackend().Beep();
}
