#include "shell/program.h"

#include "info/text_library.h"
#include "screen/backend.h"
#include "screen/crt.h"
#include "screen/graph.h"
#include "screen/night_colours.h"
#include "screen/video.h"
#include "settings/panel.h"
#include "shell/command_loop.h"
#include "shell/display.h"
#include "shell/exit_codes.h"
#include "shell/key_reader.h"
#include "shell/pointer_keys.h"
#include "shell/program_state.h"
#include "shell/startup.h"
#include "shell/text_screens.h"

namespace {

void MainProgram() {
  SetUpGraphics();
  int16_t key = 0;
  ReadKeyCode(key);
  TextColor(Black);
  ClrScr();
  TextColor(LightGray);
  SetGraphMode(GraphMode);
  SetPaletteColours();
  DrawSettingsPanel();
  CommandLoop();
  ReadKeyCode(key);
  RestoreCrtMode();
  ShowClosingScreen();
  ReadKeyCode(key);
  ClrScr();
}

}  // namespace

int RunProgram(const StartOptions& options) {
  try {
    ResetProgramState();
    SetPointerTranslator(PointerKeysNow);
    StartUp = options;
    NightPicture = options.night;
    LoadTextLibrary();
    MainProgram();
    return kExitNormal;
  } catch (const ProgramEnd& end) {
    return end.code;
  }
}
