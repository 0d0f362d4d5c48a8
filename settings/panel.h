// The settings panel: three text rows at the bottom of the graphics screen, kept in three row
// strings, and the text-cell output that writes every text of the graphics screen.
#pragma once

#include <cstdint>
#include <string>

#include "astro/real.h"
#include "screen/video.h"

extern std::string PanelRow23;
extern std::string PanelRow24;
extern std::string PanelRow25;
// The row string of panel row 23, 24 or 25 (a row past 24 is row 25).
std::string& PanelRowText(int16_t row);

extern const std::string LocationTemplate;
extern const std::string TimeLabel;
extern const std::string FocusTemplate;
extern const std::string CameraRowTemplate;
extern const std::string AnimationRowTemplate;
extern const std::string KeyHelpRow;

// The panel's rows are the grid's last three.
constexpr int16_t kFirstPanelRow = 23;
// Status field: row 23, columns 74..80.
constexpr int16_t kStatusColumn = 74;
constexpr int16_t kStatusRow = kFirstPanelRow;
constexpr int16_t kStatusWidth = 7;

// Writes characters first..last (counted from 1) of text into the cells column, column + 1, ...
// of row, in the current colour, blanking each cell first.
void WriteCells(const std::string& text, int16_t first, int16_t last, int16_t column, int16_t row);
// The pixels of the cells first_column..last_column of a row.
ScreenArea CellsArea(int16_t first_column, int16_t last_column, int16_t row);
// Moves the graphics position to the top-left pixel of a cell; rows align to the screen foot.
void MoveToCell(int16_t column, int16_t row);
struct CellPlace {
  int16_t column;
  int16_t row;
};
// The cell that holds the pixel (x, y) of the graphics screen; the lines above the grid give
// row 0.
CellPlace CellAt(int16_t x, int16_t y);

std::string TwoDigitText(int16_t n);
std::string PadText3(int32_t n);
std::string PadText5(int32_t n);
std::string RealPadText5(Real x);

// Row 23 from the date and time of the settings, with the template latitude and focus texts.
std::string BuildRow23();
// The three row strings from the settings and the templates; row 25 shows the animation
// fields when the display has two pages, else the key help.
void BuildPanelRows();
// Writes the panel rows from the row strings, row 23 up to column 77.
void DrawSettingsPanel();
// Writes one panel row, or all three, in full from the row strings in the current colour.
void WritePanelRow(const std::string& row_text, int16_t row);
void WritePanelRows();
void RefreshDateTimeCells();
// The status word written last ("drawing", "ready  ", ...), empty before the first.
extern std::string StatusWord;
// Writes a status word (seven characters) in the given colour.
void WriteStatus(const std::string& word, int16_t colour);
// Writes "ready  ", the word that ends a drawing or an animation.
void WriteReady();
// The Del command: hides the panel rows until Ins or Esc, then hands the latitude field back to
// the command loop.
void RemoveLines();
