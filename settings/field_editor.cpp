#include "settings/field_editor.h"

#include <algorithm>

#include "screen/crt.h"
#include "screen/graph.h"
#include "settings/panel.h"
#include "sky/colour.h"

namespace {

bool IsExitKey(const LoopKeys& keys, int16_t key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsDigit(int16_t key) {
  return key >= '0' && key <= '9';
}

// The characters a number field accepts.
bool IsFieldCharacter(int16_t key) {
  // A minus or blank is accepted at any position while typing; whether it makes sense there is
  // judged when an exit key arrives.
  return IsDigit(key) || key == '-' || key == ' ';
}

// Character of the text at a column counted from 1.
char& At(std::string& text, int column) {
  return text[static_cast<size_t>(column - 1)];
}

// Draws the character at column of text in that cell, blanking the cell first.
void ShowCell(const std::string& text, int column, int16_t row) {
  const auto cell = static_cast<int16_t>(column);
  WriteCells(text, cell, cell, cell, row);
}

// Removes the character before position (counted from 1 in the field) by moving the rest of
// the field one place left and blanking the last character, showing every changed cell.
void CloseUp(std::string& text, int16_t first, int16_t last, int16_t position, int16_t row) {
  // With first 5, last 8 and position 2, "1234" becomes "134 ": columns 7 and 8 move to 6 and 7,
  // and 8 is blanked.
  for (int column = first + position; column <= last; ++column) {
    At(text, column - 1) = At(text, column);
    ShowCell(text, column - 1, row);
  }
  At(text, last) = ' ';
  ShowCell(text, last, row);
}

// The working text of the number field being edited, and its row, for ShownRowText.
const std::string* TypedFieldText = nullptr;
int16_t TypedFieldRow = 0;

// Shows the working text in place of its row while the edit runs, however the edit ends.
class TypingShown {
 public:
  TypingShown(const std::string& working, int16_t row) {
    TypedFieldText = &working;
    TypedFieldRow = row;
  }
  ~TypingShown() { TypedFieldText = nullptr; }
  TypingShown(const TypingShown&) = delete;
  TypingShown& operator=(const TypingShown&) = delete;
};

}  // namespace

const std::string& ShownRowText(const std::string& row_text, int16_t row) {
  return TypedFieldText != nullptr && TypedFieldRow == row ? *TypedFieldText : row_text;
}

void EditNumberField(std::string& row_text, int16_t& key_code, int16_t first, int16_t last,
                     int16_t row, int32_t& value) {
  const auto width = static_cast<int16_t>(last - first + 1);
  std::string working = row_text;
  int16_t position = 1;
  MoveToCell(first, row);
  const TypingShown shown(working, row);
  for (;;) {
    ReadKeyCode(key_code);
    if (IsFieldCharacter(key_code)) {
      const int column = first + position - 1;
      At(working, column) = static_cast<char>(key_code);
      ShowCell(working, column, row);
      if (position < width) ++position;
    } else if (key_code == kKeyBackspace) {
      if (position > 1) {
        --position;
        CloseUp(working, first, last, position, row);
        MoveToCell(static_cast<int16_t>(first + position - 1), row);
      }
    } else if (key_code == kKeyEsc) {
      working = row_text;
      WriteCells(working, first, last, first, row);
    } else if (IsExitKey(NumberExitKeys, key_code)) {
      if (ParseFieldNumber(working, first, width, value)) break;
      Bell(CellsArea(first, last, row));
    }
  }
  row_text = working;
}

bool ParseFieldNumber(const std::string& text, int16_t first, int16_t width, int32_t& value) {
  // Both first and position count from 1, hence the 2: position 1 of a field starting at column 5
  // is text[3 + 1].
  const auto at = [&](int position) { return text[static_cast<size_t>(first + position - 2)]; };
  value = 0;
  const bool negative = at(1) == '-';
  bool blank_seen = false;  // a blank ends the number; only blanks may follow it
  // "-12 " gives -12, while "1 2" and " 12" fail because a digit follows a blank.
  for (int position = negative ? 2 : 1; position <= width; ++position) {
    const char c = at(position);
    if (blank_seen || c == ' ') {
      if (c != ' ') return false;
      blank_seen = true;
    } else if (IsDigit(c)) {
      value = value * 10 + (c - '0');
    } else {
      return false;
    }
  }
  if (negative) value = -value;
  return true;
}

void EditYesNoField(std::string& row_text, int16_t& key_code, int16_t column, int16_t row,
                    bool& flag) {
  const int16_t entry_colour = GetColor();
  char& letter = At(row_text, column);
  SetDrawColour(kEditingColour);
  ShowCell(row_text, column, row);
  // Sets flag from the letter already there, so leaving at once still returns a matching value;
  // any letter other than Y or y counts as no.
  flag = letter == 'Y' || letter == 'y';
  for (;;) {
    ReadKeyCode(key_code);
    if (key_code == 'Y' || key_code == 'y' || key_code == 'N' || key_code == 'n') {
      flag = key_code == 'Y' || key_code == 'y';
      letter = flag ? 'Y' : 'N';
      ShowCell(row_text, column, row);
    } else if (IsExitKey(YesNoExitKeys, key_code)) {
      // Redraws the letter in the colour found on entry, which also puts the drawing colour back
      // for the caller.
      SetDrawColour(entry_colour);
      ShowCell(row_text, column, row);
      return;
    }
  }
}

std::string FormatNumber(int32_t value, int16_t width) {
  // Widened before negating, because the magnitude of the lowest int32_t does not fit in int32_t.
  int64_t rest = value < 0 ? -static_cast<int64_t>(value) : value;
  const int sign_width = value < 0 ? 1 : 0;
  std::string text(static_cast<size_t>(std::max(width - sign_width, 0)), '0');
  // Fills from the right and drops digits that do not fit: 12345 in width 4 gives "2345", and -44
  // in width 5 gives "-0044".
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
    *digit = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  return value < 0 ? "-" + text : text;
}
