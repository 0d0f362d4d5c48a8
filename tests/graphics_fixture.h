// Starts the graphics screen with the settings panel on a headless backend, without the title
// and help screens, for tests of the parts that run inside the command loop.
#pragma once

#include "screen/graph.h"
#include "screen/headless.h"
#include "settings/panel.h"
#include "shell/display.h"
#include "shell/program_state.h"
#include "shell/startup.h"

inline void StartGraphicsScreen(HeadlessBackend& backend, int16_t driver, int16_t mode) {
  ResetProgramState();
  SetBackend(&backend);
  InitialSettings();
  GraphDriver = driver;
  GraphMode = mode;
  InitGraph(GraphDriver, GraphMode, "");
  MeasureScreen();
  SetPaletteColours();
  FillPlanetLetters();
  FillPlanetColours();
  BuildPanelRows();
  DrawSettingsPanel();
}
