// Entry point: opens the window and runs the program in it.
#include <cstdio>
#include <string>

#include "screen/sdl_backend.h"
#include "screen/sdl_host.h"
#include "shell/exit_codes.h"
#include "shell/program.h"

int main(int /*argc*/, char* /*argv*/[]) {
  EndOnDisplayLoss(kExitGraphicsError, "Graphics error: display connection lost");
  SdlBackend window;
  std::string error;
  if (!window.Open(error)) {
    std::fprintf(stderr, "Graphics error: %s\n", error.c_str());
    return kExitGraphicsError;
  }
  SetBackend(&window);
  const int code = RunProgram();
  window.Close();
  return code;
}
