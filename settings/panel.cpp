/*
 * Keeps the panel as three row strings and paints them cell by cell on the graphics screen. The
 * strings are the master copy: they are built from the settings and templates, edited through
 * PanelRowText, and then painted, so a string must change before its cells are drawn. A
 * character's position in its string is also its screen column, which is why every replacement has
 * to keep the row's length. Painting uses the current drawing colour, which callers set first.
 */
#include "settings/panel.h"

#include <algorithm>
#include <cmath>

#include "screen/graph.h"
#include "settings/field_navigation.h"
#include "settings/panel_fields.h"
#include "settings/settings.h"
#include "shell/command_keys.h"
#include "shell/display.h"
#include "shell/key_reader.h"
#include "sky/colour.h"

std::string PanelRow23;
std::string PanelRow24;
std::string PanelRow25;

std::string& PanelRowText(int16_t row) {
  if (row == 23) return PanelRow23;
  if (row == 24) return PanelRow24;
  return PanelRow25;
}

const std::string LocationTemplate = "latitude  52        date  ";
const std::string TimeLabel = "   time ";
const std::string FocusTemplate = "          focus  12           ";
const std::string CameraRowTemplate =
    "view direction 180  view height  45     linear projection Y    sun Y   planets Y";
const std::string AnimationRowTemplate =
    "automatic steps N  realtime N  years 0    months 0  days 0   hours 0  minutes 0 ";
const std::string KeyHelpRow =
    "D,F1=draw \x18\x19\x1a\x1b=cursor  F,F2=highlight  G,F3=name  H,F4=info Esc=restore End=exit";

namespace {
constexpr char kSolidBlock = '\xdb';
constexpr char kReadyWord[] = "ready  ";
constexpr int16_t kReadyColour = 2;

int16_t CellLeftPixel(int16_t column) {
  return static_cast<int16_t>((column - 1) * CellWidth);
}

int16_t CellTopPixel(int16_t row) {
  // Counts up from the foot: the last row starts one cell height above it, and any spare lines
  // stay above the grid.
  return static_cast<int16_t>(ScreenHeight - CellHeight * (kCellRows + 1 - row));
}

std::string PadTo(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Copies the first characters of text into the field's cells of row 23, as many as it has.
void PutFieldText(const PanelField& field, const std::string& text) {
  const auto width = static_cast<size_t>(FieldWidth(field));
  // A longer text is cut, but a shorter one would pull the rest of the row left, so callers pad to
  // the field's width first.
  PanelRow23.replace(static_cast<size_t>(field.first - 1), width, text.substr(0, width));
}
}  // namespace

void MoveToCell(int16_t column, int16_t row) {
  MoveTo(CellLeftPixel(column), CellTopPixel(row));
}

CellPlace CellAt(int16_t x, int16_t y) {
  // Rounds up, so 1 to CellHeight lines from the foot give 1 and one line more gives 2.
  const int rows_from_foot = (ScreenHeight - y + CellHeight - 1) / CellHeight;  // 1 for row 25
  return {static_cast<int16_t>(x / CellWidth + 1),
          static_cast<int16_t>(std::max(0, kCellRows + 1 - rows_from_foot))};
}

ScreenArea CellsArea(int16_t first_column, int16_t last_column, int16_t row) {
  return {CellLeftPixel(first_column), CellTopPixel(row),
          static_cast<int16_t>(CellLeftPixel(static_cast<int16_t>(last_column + 1)) - 1),
          static_cast<int16_t>(CellTopPixel(row) + CellHeight - 1)};
}

void WriteCells(const std::string& text, int16_t first, int16_t last, int16_t column, int16_t row) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  // Kept because the block that erases each cell is drawn in colour 0, and the character needs the
  // caller's colour again.
  const int16_t colour = GetColor();
  const int count = last - first + 1;
  for (int i = 1; i <= count; ++i) {
    const auto cell_column = static_cast<int16_t>(column + i - 1);
    MoveToCell(cell_column, row);
    SetColor(0);
    OutText(std::string(1, kSolidBlock));
    SetColor(colour);
    // Writing the block moved the graphics position on, so the cell is addressed again.
    MoveToCell(cell_column, row);
    // first and i both count from 1, hence the 2; a position past the end of text gives a blank,
    // so a short text still clears its cells.
    const size_t index = static_cast<size_t>(first + i - 2);
    OutText(std::string(1, index < text.size() ? text[index] : ' '));
  }
}

std::string TwoDigitText(int16_t n) {
  // n must be in 0..99; 7 gives "07".
  if (n < 10) return std::string("0") + static_cast<char>('0' + n);
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

std::string PadText3(int32_t n) {
  // Pads but never cuts: -180 stays four characters long.
  return PadTo(std::to_string(n), 3);
}

std::string PadText5(int32_t n) {
  return PadTo(std::to_string(n), 5);
}

std::string RealPadText5(Real x) {
  return PadText5(static_cast<int32_t>(std::round(x)));
}

std::string BuildRow23() {
  // The pieces must keep their lengths to match kPanelFields: the 26 characters of
  // LocationTemplate put the day at column 27, and a year over five characters would shift the
  // time and focus.
  return LocationTemplate + TwoDigitText(Settings.Day) + "/" + TwoDigitText(Settings.Month) + "/" +
         PadText5(Settings.Year) + TimeLabel + TwoDigitText(Settings.Hour) + ":" +
         TwoDigitText(Settings.Minute) + FocusTemplate;
}

void BuildPanelRows() {
  PanelRow23 = BuildRow23();
  PanelRow24 = CameraRowTemplate;
  PanelRow25 = PagingAvailable ? AnimationRowTemplate : KeyHelpRow;
}

void DrawSettingsPanel() {
  SetDefaultColour();
  WriteCells(PanelRow23, 1, 77, 1, 23);
  WritePanelRow(PanelRow24, 24);
  WritePanelRow(PanelRow25, 25);
}

void WritePanelRow(const std::string& row_text, int16_t row) {
  WriteCells(row_text, 1, static_cast<int16_t>(row_text.size()), 1, row);
}

void WritePanelRows() {
  WritePanelRow(PanelRow23, 23);
  WritePanelRow(PanelRow24, 24);
  WritePanelRow(PanelRow25, 25);
}

void RefreshDateTimeCells() {
  SetDefaultColour();
  PanelRow23 = BuildRow23();
  // The rebuilt row holds the template's latitude and focus, so the current ones are put back in
  // the string; only the date and time cells are repainted.
  PutFieldText(kPanelFields[kLatitudeField], PadText3(Settings.Latitude));
  PutFieldText(kPanelFields[kFocusField], RealPadText5(Settings.Focus));
  for (const uint8_t field : {kDayField, kMonthField, kYearField, kHourField, kMinuteField}) {
    const PanelField& f = kPanelFields[field];
    WriteCells(PanelRow23, f.first, f.last, f.first, f.row);
  }
}

std::string StatusWord;

void WriteStatus(const std::string& word, int16_t colour) {
  // The word is kept here and not in PanelRow23, so rebuilding that row leaves it alone.
  StatusWord = word;
  SetDrawColour(colour);
  WriteCells(word, 1, kStatusWidth, kStatusColumn, kStatusRow);
}

void WriteReady() {
  WriteStatus(kReadyWord, kReadyColour);
}

void RemoveLines() {
  const int16_t colour = GetColor();
  SetDrawColour(0);
  // Painting in colour 0 hides the texts while the row strings stay intact for the repaint below.
  WritePanelRows();
  WaitingFor = KeyWait::kLinesRemoved;
  do {
    ReadKeyCode(KeyCode);
  } while (CommandOf(KeyCode) != Command::kShowPanel && CommandOf(KeyCode) != Command::kRestore);
  SetDefaultColour();
  WritePanelRows();
  // Replaces the key that ended the wait, so the command loop sees Shift-Tab instead.
  ReturnToLatitudeField();
  SetDrawColour(colour);
}
