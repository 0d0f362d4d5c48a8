/*
 * Clears the globals that one run leaves behind, so that RunProgram can be called again in the
 * same process. It must run before the start-up choices are stored and keys are queued, because it
 * empties both StartUp and the key buffer. A global added to the program needs its reset here too,
 * or the next run starts with the old value.
 */
#include "shell/program_state.h"

#include "astro/frames.h"
#include "astro/projection.h"
#include "astro/time_scale.h"
#include "screen/backend.h"
#include "screen/video.h"
#include "settings/panel.h"
#include "settings/settings.h"
#include "settings/start_options.h"
#include "shell/display.h"
#include "shell/key_reader.h"
#include "shell/look_at.h"
#include "shell/sky_cursor.h"
#include "sky/camera.h"
#include "sky/screen_stars.h"

namespace {

void ResetDisplayState() {
  GraphDriver = GraphMode = 0;
  ColourDisplay = PagingAvailable = false;
  ScreenWidth = ScreenHeight = CellWidth = CellHeight = 0;
  PictureHeight = PictureLeft = PictureRight = PictureTop = PictureBottom = 0;
  PictureCentreX = PictureCentreY = PixelsPerMmX = PixelsPerMmY = 0.0L;
  // Slot 0 is cleared along with the planets' slots 1..8.
  for (int slot = 0; slot <= kPlanetCount; ++slot) {
    PlanetLetter[slot] = 0;
    PlanetColour[slot] = 0;
  }
  PageCounter = 0;
}

}  // namespace

void ResetProgramState() {
  ResetVideo();
  ClearKeyBuffer();
  ResetDisplayState();
  Settings = SettingsRecord{};
  StartUp = StartOptions{};
  KeyCode = 0;
  CurrentField = 0;
  WaitingFor = KeyWait::kAnyKey;
  PanelRow23.clear();
  PanelRow24.clear();
  PanelRow25.clear();
  StatusWord.clear();
  CursorX = CursorY = CursorHeight = 0;
  CursorCrossShown = false;
  CursorBackground = SavedImage{};
  ScreenStarTable = ScreenStarArray{};
  SiderealDayCount = EarthAngle = 0.0L;
  Zenith = NorthPoint = EastPoint = ViewHorizontal = ViewAxis = SkyVector{};
  ProjectedX = ProjectedY = 0;
  ProjectedVisible = false;
  DrawnCamera = ProjectionCamera{};
  // The last look is private to its own file, so it is cleared through a call.
  ForgetLookAt();
}
