/*
 * Runs a loop around KeyCode, which holds the next command. A pass hands it by reference to a
 * field, cursor or highlight routine, which can leave the following key there; a key that fits no
 * case makes the loop read a new one. The settings decide whether the draw command makes one
 * picture or runs an animation.
 */
#include "shell/command_loop.h"

#include "info/highlight.h"
#include "settings/animation.h"
#include "settings/field_navigation.h"
#include "settings/panel.h"
#include "settings/settings.h"
#include "settings/start_options.h"
#include "shell/command_keys.h"
#include "shell/display.h"
#include "shell/key_reader.h"
#include "shell/look_at.h"
#include "shell/sky_cursor.h"
#include "sky/colour.h"
#include "sky/draw_sky.h"

namespace {

constexpr int16_t kDrawingColour = 6;

void Draw() {
  // Real time wins when both settings are on.
  if (Settings.RealTime) {
    RunRealTime();
  } else if (Settings.AutomaticSteps) {
    RunAutomaticSteps();
  } else {
    DrawPicture();
  }
  PlaceCursor();
}

}  // namespace

void DrawPicture() {
  WriteStatus("drawing", kDrawingColour);
  DrawSky();
}

void CommandLoop() {
  bool running = true;
  ReturnToLatitudeField();
  PlaceCursor();
  // The look's highlight leaves its last key in KeyCode, so the first pass acts on that key.
  if (StartUp.lookAt > 0) LookAt(StartUp.lookAt);
  while (running) {
    SetDefaultColour();
    switch (CommandOf(KeyCode)) {
      case Command::kNextField:
        PagingAvailable ? NextFieldFull(CurrentField, KeyCode)
                        : NextFieldReduced(CurrentField, KeyCode);
        break;
      case Command::kPreviousField:
        PagingAvailable ? PreviousFieldFull(CurrentField, KeyCode)
                        : PreviousFieldReduced(CurrentField, KeyCode);
        break;
      case Command::kDraw:
        Draw();
        break;
      case Command::kHighlight:
        HighlightMode(CursorX, CursorY, KeyCode, CursorBackground);
        break;
      case Command::kMoveCursor:
        MoveCursor(CursorX, CursorY, KeyCode, CursorBackground);
        break;
      case Command::kExit:
        running = false;
        break;
      case Command::kHidePanel:
        RestoreCursorBackground();
        RemoveLines();
        PlaceCursor();
        break;
      default:
        // Set before the read, because PointerKeysNow turns a press into keys by this value.
        WaitingFor = KeyWait::kCommand;
        ReadKeyCode(KeyCode);
    }
  }
  // The caller's next read takes any key, so a press must stop counting as a field or cursor
  // command.
  CursorBackground = SavedImage{};
  WaitingFor = KeyWait::kAnyKey;
}
