#include "shell/screen_text.h"

#include "screen/video.h"
#include "screen/written_text.h"
#include "settings/panel.h"
#include "settings/panel_fields.h"
#include "shell/key_reader.h"

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells first..last (counted from 1) of a row string, blanks around them dropped.
std::string Cells(const std::string& row, int first, int last) {
  if (static_cast<int>(row.size()) < first) return "";
  return Trimmed(row.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1)));
}

std::string ConsoleText() {
  std::string text;
  for (int row = 0; row < kTextRows; ++row) {
    std::string line;
    for (int column = 0; column < kTextColumns; ++column) {
      line += static_cast<char>(Video.cells[static_cast<size_t>(row * kTextColumns + column)].ch);
    }
    line = Trimmed(line);
    if (!line.empty()) text += (text.empty() ? "" : "\n") + line;
  }
  return text;
}

std::string PanelText() {
  const std::string status = Trimmed(StatusWord);
  if (CurrentField >= kFullFieldCount) return status;
  const PanelField& field = kPanelFields[CurrentField];
  std::string text = status;
  if (!text.empty()) text += '\n';
  text += field.label;
  text += ": ";
  text += Cells(PanelRowText(field.row), field.first, field.last);
  return text;
}

}  // namespace

std::string ScreenText() {
  if (!Video.graphics) return ConsoleText();
  std::string text;
  for (const WrittenText& line : WrittenTexts()) {
    if (!text.empty()) text += '\n';
    text += Trimmed(line.text);
  }
  return text.empty() ? PanelText() : text;
}
