/*
 * Keeps one list of the written texts with at most one entry per start pixel; rewriting a place
 * changes its text but not its position in the list.
 */
#include "screen/written_text.h"

#include <algorithm>

namespace {

std::vector<WrittenText> Lines;

}  // namespace

const std::vector<WrittenText>& WrittenTexts() {
  return Lines;
}

void NoteWrittenText(int16_t x, int16_t y, const std::string& text) {
  // Such a short text also leaves a longer one noted at the same place untouched.
  if (text.size() < 2) return;
  for (WrittenText& line : Lines) {
    if (line.x == x && line.y == y) {
      line.text = text;
      return;
    }
  }
  Lines.push_back({x, y, text});
}

void ForgetWrittenText(const ScreenArea& area) {
  std::erase_if(Lines, [&area](const WrittenText& line) {
    return line.x >= area.left && line.x <= area.right && line.y >= area.top &&
           line.y <= area.bottom;
  });
}
