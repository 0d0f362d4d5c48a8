/*
 * Takes the program from launch to the help screen. SetUpGraphics fixes the order: drivers are
 * registered, settings get their first values, the user chooses a driver, and the graphics mode is
 * entered to measure the screen before text mode returns. The choice travels from ChooseDriver to
 * InitGraph in GraphDriver and GraphMode, and MeasureScreen leaves its results in globals that
 * later drawing reads. A failed registration or a failed InitGraph ends the program through
 * FailStartup.
 */
#include "shell/startup.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "astro/projection.h"
#include "astro/vectors.h"
#include "screen/backend.h"
#include "screen/crt.h"
#include "screen/graph.h"
#include "screen/modes.h"
#include "settings/panel.h"
#include "settings/settings.h"
#include "settings/start_options.h"
#include "settings/system_clock.h"
#include "shell/display.h"
#include "shell/exit_codes.h"
#include "shell/key_reader.h"
#include "shell/text_screens.h"

namespace {

struct DriverEntry {
  BgiDriver driver;
  const char* name;
};
constexpr DriverEntry kDrivers[] = {{BgiDriver::kCga, "CGA"},
                                    {BgiDriver::kEgaVga, "EGA/VGA"},
                                    {BgiDriver::kHerc, "Herc"},
                                    {BgiDriver::kAtt, "AT&T"},
                                    {BgiDriver::kPc3270, "PC 3270"}};

constexpr int16_t kTitleColumn = 20;

int16_t CellHeightOf(int16_t screen_height) {
  return static_cast<int16_t>(screen_height / kCellRows);
}

// A start-up failure: one line on the console (and on standard error, since the window
// closes with the program), then the end with the exit code.
[[noreturn]] void FailStartup(const std::string& line, int exit_code) {
  Write(line + "\n");
  std::fprintf(stderr, "%s\n", line.c_str());
  EndProgram(exit_code);
}

}  // namespace

void InitialSettings() {
  CopyClockToSettings(ReadClock());
  Settings.Latitude = 52;
  Settings.Focus = 12.0L;
  Settings.ViewDirection = 180.0L;
  Settings.ViewHeight = 45.0L;
  // The radian copies are computed from the degrees set just above, so they must come after them.
  Settings.ViewHeightRad = DegToRad(Settings.ViewHeight);
  Settings.LatitudeRad = DegToRad(Settings.Latitude);
  PageCounter = 0;
  Settings.LinearProjection = true;
  Settings.ShowSun = true;
  Settings.ShowPlanets = true;
  Settings.AutomaticSteps = false;
  Settings.RealTime = false;
}

void MeasureScreen() {
  // GetMaxX and GetMaxY return the last column and row, counted from 0, so 639 means a width of
  // 640.
  ScreenWidth = static_cast<int16_t>(GetMaxX() + 1);
  ScreenHeight = static_cast<int16_t>(GetMaxY() + 1);
  // A highest colour of 15 means sixteen colours; with fewer, the colour mapping draws everything
  // above 1 as colour 1.
  ColourDisplay = GetMaxColor() >= 15;
  PagingAvailable = ModeHasTwoPages(GraphDriver, GraphMode);
  CellHeight = CellHeightOf(ScreenHeight);
  CellWidth = static_cast<int16_t>(ScreenWidth / kCellColumns);
  const PictureGeometry g = ComputePictureGeometry(ScreenWidth, ScreenHeight);
  PictureHeight = g.height;
  PictureLeft = g.left;
  PictureRight = g.right;
  PictureTop = g.top;
  PictureBottom = g.bottom;
  PictureCentreX = g.centreX;
  PictureCentreY = g.centreY;
  PixelsPerMmX = g.pixelsPerMmX;
  PixelsPerMmY = g.pixelsPerMmY;
}

PictureGeometry ComputePictureGeometry(int16_t screen_width, int16_t screen_height) {
  const int16_t cell_height = CellHeightOf(screen_height);
  const auto picture_width = static_cast<int16_t>(std::lround(screen_width * 63.0L / 64));
  // A 640 x 480 screen gives 420 rows and 640 x 350 gives 306 (306.25 rounded), before the limit
  // below.
  auto height = static_cast<int16_t>(std::lround(screen_width * 21.0L * screen_height / 15360));
  const auto above_panel = static_cast<int16_t>(screen_height - 3 * cell_height);
  // Three cell rows at the bottom stay free for the panel, even if the picture must become lower
  // for it.
  if (above_panel < height) height = above_panel;
  PictureGeometry g{};
  g.height = height;
  g.left = static_cast<int16_t>((screen_width - picture_width - 2) / 2);
  // Left and right lie just outside the picture. At 640 pixels the picture is 630 wide, left is 4
  // and right is 635, so it fills columns 5 to 634.
  g.right = static_cast<int16_t>(g.left + picture_width + 1);
  g.top = 0;
  g.bottom = static_cast<int16_t>(height + 1);
  g.centreX = (g.left + g.right) / 2.0L;
  g.centreY = (height + 1) / 2.0L;
  g.pixelsPerMmX = (g.right - g.left - 2) / kFilmWidthMm;
  // Negative because rows count downwards while film heights count upwards: 420 rows give -419
  // over the film's height.
  g.pixelsPerMmY = (1 - height) / kFilmHeightMm;
  return g;
}

void RegisterDrivers() {
  for (const DriverEntry& entry : kDrivers) {
    if (RegisterBGIdriver(entry.driver) < 0) {
      FailStartup(std::string(entry.name) + ": " + GraphErrorMsg(GraphResult()),
                  kExitDriverRegistration);
    }
  }
}

void ShowTitleScreen() {
  const struct {
    int16_t row;
    const char* text;
  } lines[] = {
      {5, "Z O D I V O R O    the sky of every place and age"},
      {11, "Indicate the kind of monitor driver you want, press"},
      {13, "    1      for EGA-driver (with automatic steps)"},
      {15, "    2      for VGA-driver (without steps)"},
      {17, "    3      for autodetection"},
      {24, "News and updates: see the Zodivoro home page."},
  };
  for (const auto& line : lines) {
    GotoXY(kTitleColumn, line.row);
    WriteLn(line.text);
  }
}

void ChooseDriver() {
  TextColor(Black);
  TextBackground(Black);
  ClrScr();
  TextColor(LightGray);
  ShowTitleScreen();
  int16_t key = StartUp.driverKey;
  // A driver key from the start options takes the place of the key press; 0 means none was given.
  if (key == 0) ReadKeyCode(key);
  if (key == '1') {
    GraphDriver = kEga;
    GraphMode = 1;
  } else if (key == '2') {
    GraphDriver = kVga;
    GraphMode = 2;
  } else {
    // Every key other than 1 and 2 ends up here, not just 3.
    GraphDriver = kDetect;
    GraphMode = 0;
  }
}

void SetPaletteColours() {
  if (!ColourDisplay) return;
  SetRGBPalette(4, 31, 31, 31);
  SetRGBPalette(5, 54, 54, 54);
  SetRGBPalette(1, 40, 40, 0);
}

void SetUpGraphics() {
  RegisterDrivers();
  InitialSettings();
  ClrScr();
  FillPlanetLetters();
  ChooseDriver();
  InitGraph(GraphDriver, GraphMode, "");
  if (GraphResult() != grOk) {
    GotoXY(10, 25);
    // By the BGI convention InitGraph leaves its error code in GraphDriver as well, and
    // GraphResult is reset once read, so the message is looked up from GraphDriver.
    FailStartup("Graphics error: " + GraphErrorMsg(GraphDriver), kExitGraphicsError);
  }
  SetPaletteColours();
  // Must run before RestoreCrtMode, while the driver can still report the graphics mode's size and
  // colours.
  MeasureScreen();
  BuildPanelRows();
  EnterStartFields();
  RestoreCrtMode();
  TextColor(Black);
  ClrScr();
  TextColor(LightGray);
  ShowHelpScreen();
  FillPlanetColours();
}
