#include "screen/sdl_host.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

int DisplayLossExitCode = 0;
const char* DisplayLossMessage = "";

// Xlib calls this when the connection breaks; it must not return, and nothing of the program
// may run on a display that is gone, so it ends the process here with async-safe calls only.
[[noreturn]] void EndForLostDisplay() {
  const ssize_t written = write(STDERR_FILENO, DisplayLossMessage, std::strlen(DisplayLossMessage));
  const ssize_t ended = write(STDERR_FILENO, "\n", 1);
  static_cast<void>(written + ended);
  _exit(DisplayLossExitCode);
}

int OnDisplayConnectionLost(Display* /*display*/) {
  EndForLostDisplay();
}

// A request that fails and that SDL does not expect (its own checks install handlers of their
// own): a window destroyed from outside. Xlib's default would print the request and exit with 1.
int OnUnexpectedRequestError(Display* /*display*/, XErrorEvent* /*error*/) {
  EndForLostDisplay();
}

void RaiseTerm(int /*signal*/) {
  std::raise(SIGTERM);
}

}  // namespace

QuietStandardError::QuietStandardError() {
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved >= 0 && null >= 0 && dup2(null, STDERR_FILENO) >= 0) {
    saved_ = saved;
  } else if (saved >= 0) {
    close(saved);
  }
  if (null >= 0) close(null);
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

int InitVideoQuietly() {
  const QuietStandardError quiet;
  return SDL_Init(SDL_INIT_VIDEO);
}

void EndOnDisplayLoss(int exit_code, const char* message) {
  DisplayLossExitCode = exit_code;
  DisplayLossMessage = message;
  XSetIOErrorHandler(OnDisplayConnectionLost);
  XSetErrorHandler(OnUnexpectedRequestError);
}

void EndOnHangupAsOnTerm() {
  struct sigaction hangup {};
  hangup.sa_handler = RaiseTerm;
  sigemptyset(&hangup.sa_mask);
  sigaction(SIGHUP, &hangup, nullptr);
}
