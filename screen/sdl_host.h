// What the window program needs from its host beyond SDL: a start-up that leaves the error
// line to the program, and ends from outside (display lost, terminal closed) with the codes the
// program documents.
#pragma once

#include <csignal>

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

// From now on SIGINT, SIGTERM and SIGHUP (Ctrl+C, a request to end, the terminal closing) end
// the process at once with exit_code in every state, also while it waits on a display that does
// not answer; a temporary file open at that moment is removed. SDL's own handlers, which only
// queue a quit event, are kept out, so call it before SDL starts.
void EndOnTerminationSignals(int exit_code);

// While it lives, a display that has not been opened within kDisplayAnswerSeconds (an X server
// that accepts the connection but does not answer) writes message and a line break on standard
// error and ends the process with exit_code. It counts with a timer signal (SIGALRM), not a
// thread: once a process has had a second thread, every character that libraries read through
// stdio takes a lock, and libX11 reads its Compose table a character at a time.
class DisplayAnswerBound {
 public:
  static constexpr int kDisplayAnswerSeconds = 5;
  DisplayAnswerBound(int exit_code, const char* message);
  ~DisplayAnswerBound();
  DisplayAnswerBound(const DisplayAnswerBound&) = delete;
  DisplayAnswerBound& operator=(const DisplayAnswerBound&) = delete;

 private:
  struct sigaction previous_ {};  // the action for SIGALRM before, put back at the end
};
