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

// With the draw choice the help screen's key and D (unless a look at a constellation draws)
// wait in the key buffer, and the title's menu is answered (by autodetection unless a display
// was chosen).
void QueueDrawingKeys() {
  if (!StartUp.draw) return;
  if (StartUp.driverKey == 0) StartUp.driverKey = kDetectAnswer;
  PushKey(' ');
  if (StartUp.lookAt == 0) PushKey('D');  // a look at a constellation draws by itself
}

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
  // Keeps the last graphics screen up until a key, before text mode replaces it.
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
    QueueDrawingKeys();
    NightPicture = options.night;
    LoadTextLibrary();
    MainProgram();
    return kExitNormal;
  } catch (const ProgramEnd& end) {
    return end.code;
  }
}
