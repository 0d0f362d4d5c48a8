// What the window program needs from its host beyond SDL: a start-up that leaves the error
// line to the program, and ends from outside (display lost, terminal closed) with the codes the
// program documents.
#pragma once

// Sends standard error to /dev/null while it lives: libraries under SDL report what they try
// and reject there themselves.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;  // a copy of the real standard error, or -1 when it was left alone
};

// SDL_Init(SDL_INIT_VIDEO) with standard error silenced: video drivers that SDL tries and
// rejects print complaints of their own (a Wayland client without XDG_RUNTIME_DIR, for one),
// while the reason graphics failed is reported once, from SDL_GetError. Returns SDL_Init's result.
int InitVideoQuietly();

// From now on a broken connection to the X display (the server gone, or the window killed or
// destroyed from outside) writes message and a line break on standard error and ends the
// process with exit_code, instead of Xlib's messages and its exit code 1. Call it before SDL
// opens the display.
void EndOnDisplayLoss(int exit_code, const char* message);

// SIGHUP (the terminal closing) ends the program as SIGTERM does. Needs SDL's signal handlers,
// so call it after SDL has been initialised.
void EndOnHangupAsOnTerm();
