/*
 * Holds the help text and writes the two full text screens. Rows and columns on screen count from
 * 1 and the line arrays from 0, hence the shifts by one. Each screen ends with a prompt in row 25,
 * but neither waits for the key; that is left to the caller. ShowClosingScreen clears the screen
 * itself, while ShowHelpScreen writes over what is there, so its caller clears first.
 */
#include "shell/text_screens.h"

#include <string>

#include "astro/sun_planets.h"
#include "screen/crt.h"

// Code page 437: \xf8 degree sign, \xfe small square, \x18..\x1b the arrows up, down, right, left.
const std::array<std::string_view, kHelpRows> kHelpLines = {
    "     This program can show you all the constellations form every position on",
    "earth at any time between 9999 BC and 99999 AD. You can highlight a special",
    "constellation and ask for more information about it.",
    "     The pictures are drawn as if they were photographed with an ideal camera.",
    "",
    "                               You can adjust:",
    "Latitude of the place on earth                          (-90 to 90\xf8)",
    "Date                 (day/month/year, the years form -9999 to 99999)",
    "Time                                                   (hour/minute)",
    "Focus of your lens                                              (mm)",
    "View Direction        (0-360: North=0, East=90, South=180, West=270)",
    "View Height                     (0-180, 0=view direction, 90=zenith)",
    "Linear Projection                       (Y=ideal camera, N=fish-eye)",
    "Sun                                                     (Y=draw sun)",
    "Planets                                             (Y=draw planets)",
    "The colours of the planets:  Functions of special keys:",
    "\xfe    Mercury                 F1 = Draw stars;  F2 = Highlight constellation",
    "\xfe    Venus                   F3 = Name;        F4 = Info constellation",
    "\xfe    Mars                    Tab, Enter = Next field; Shift-Tab = Previous field",
    "\xfe    Jupiter                 Backspace, Space, Esc = Correct field",
    "\xfe    Saturn                  Del = Remove lines",
    "\xfe    Uranus                  Esc, Ins = Restore lines",
    "\xfe    Neptune                 \x18\x19\x1a\x1b = Move cursor +",
    "\xfe    Pluto                   End = Exit",
    "                          Press any key to continue.",
};

namespace {
// The same character opens the legend lines in kHelpLines, so writing it again changes only its
// colour.
constexpr char kPlanetSquare = '\xfe';
// Row 17 is kHelpLines[16], the Mercury line; a line added or removed above it moves the legend,
// and this number with it.
constexpr int16_t kFirstLegendRow = 17;
constexpr int16_t kLastLegendRow = kFirstLegendRow + kPlanetCount - 1;
constexpr char kExitPrompt[] = "                            Press any key to exit.";

// The colour of the planet the legend lists in the row.
int16_t LegendColour(int16_t row) {
  for (const PlanetElementsRow& planet : PlanetElements) {
    if (planet.legendRow == row) return planet.colour;
  }
  // A row no planet claims gets the colour of the surrounding text.
  return LightGray;
}
}  // namespace

void ShowHelpScreen() {
  for (int16_t row = 1; row <= 24; ++row) {
    GotoXY(1, row);
    Write(std::string(kHelpLines[row - 1]));
  }
  // The second pass touches column 1 alone, so the names beside the squares stay light grey.
  for (int16_t row = kFirstLegendRow; row <= kLastLegendRow; ++row) {
    GotoXY(1, row);
    TextColor(LegendColour(row));
    Write(std::string(1, kPlanetSquare));
  }
  TextColor(LightGray);
  GotoXY(1, 25);
  // Written last so that the cursor rests behind the prompt, and without a line end, which in the
  // bottom row would scroll the screen.
  Write(std::string(kHelpLines[24]));
}

void ShowClosingScreen() {
  TextColor(Black);
  TextBackground(Black);
  ClrScr();
  TextColor(LightGray);
  for (int16_t line = 1; line <= kClosingLineCount; ++line) {
    // Entry 0 goes to row 2 and entry 22 to row 24; row 1 stays blank.
    GotoXY(1, static_cast<int16_t>(line + 1));
    Write(std::string(kClosingLines[line - 1]));
  }
  GotoXY(1, 25);
  Write(kExitPrompt);
  GotoXY(80, 25);
}
