// Entry point: reads the command line, then opens the window and runs the program in it, or
// draws one picture into a file.
#include <cstdio>
#include <string>
#include <vector>

#include "screen/sdl_backend.h"
#include "screen/sdl_host.h"
#include "shell/command_line.h"
#include "shell/exit_codes.h"
#include "shell/program.h"
#include "shell/render.h"

namespace {

int RunInWindow(const StartOptions& options) {
  EndOnTerminationSignals(kExitNormal);
  EndOnDisplayLoss(kExitGraphicsError, "Graphics error: display connection lost");
  SdlBackend window;
  std::string error;
  bool opened = false;
  {
    // The inner block ends this bound as soon as Open returns, so it covers opening the window and
    // not the run that follows.
    const DisplayAnswerBound bound(kExitGraphicsError,
                                   "Graphics error: the display does not answer");
    opened = window.Open(error);
  }
  if (!opened) {
    std::fprintf(stderr, "Graphics error: %s\n", error.c_str());
    return kExitGraphicsError;
  }
  // RunProgram works through this pointer, so window has to live until it returns; a failed Open
  // leaves before this point.
  SetBackend(&window);
  // A ProgramEnd thrown inside the program comes back here as a plain code, so Close still runs.
  const int code = RunProgram(options);
  window.Close();
  return code;
}

}  // namespace

int main(int argc, char* argv[]) {
  const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case CommandLine::kHelp:
      std::fputs(HelpText().c_str(), stdout);
      return kExitNormal;
    case CommandLine::kVersion:
      std::fputs(VersionText().c_str(), stdout);
      return kExitNormal;
    case CommandLine::kUsageError:
      std::fprintf(stderr, "%s\n", line.error.c_str());
      return kExitUsage;
    case CommandLine::kRender:
      return RenderPicture(line.start, line.renderPath, line.renderScale);
    // Only kRun leaves the switch; the other actions return from inside it, so help, version and
    // rendering do not open a window.
    case CommandLine::kRun:
      break;
  }
  return RunInWindow(line.start);
}
