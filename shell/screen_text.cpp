#include "shell/screen_text.h"

#include "info/highlight.h"
#include "info/text_library.h"
#include "screen/video.h"
#include "screen/written_text.h"
#include "settings/panel.h"
#include "settings/panel_fields.h"
#include "shell/key_reader.h"
#include "shell/panel_entries.h"

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string ConsoleText() {
  std::string text;
  for (int row = 0; row < kTextRows; ++row) {
    std::string line;
    for (int column = 0; column < kTextColumns; ++column) {
      line += static_cast<char>(Video.cells[static_cast<size_t>(row * kTextColumns + column)].ch);
    }
    line = Trimmed(line);
    // Blank rows are dropped, so the result holds no empty lines.
    if (!line.empty()) text += (text.empty() ? "" : "\n") + line;
  }
  return text;
}

// The name line of the constellation the highlight mode shows, "" where it shows none.
std::string HighlightedName() {
  int16_t first = 0;
  int16_t last = 0;
  FindInfoLines(HighlightedConstellation(), first, last);
  return first > 0 ? Trimmed(std::string(InfoLineDisplayText(first))) : "";
}

// The panel's line under the status word: the highlighted constellation's name, else the field
// being edited (or edited last) with its value as typed; "" for neither.
std::string PanelLine() {
  const std::string highlighted =
      WaitingFor == KeyWait::kHighlighted ? HighlightedName() : std::string();
  if (!highlighted.empty()) return "highlighted: " + highlighted;
  if (CurrentField >= kFullFieldCount) return "";
  return std::string(FieldName(CurrentField)) + ": " + Trimmed(ShownFieldText(CurrentField));
}

std::string PanelText() {
  const std::string status = Trimmed(StatusWord);
  const std::string line = PanelLine();
  return status + (status.empty() || line.empty() ? "" : "\n") + line;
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
