// A sleep on the window's X connection and the real-time clock at once: it ends for the
// window's events, when a time of the clock comes, or when the clock is set.
#pragma once

#include <SDL.h>

class ClockSetWait {
 public:
  ClockSetWait() = default;
  ClockSetWait(const ClockSetWait&) = delete;
  ClockSetWait& operator=(const ClockSetWait&) = delete;
  ~ClockSetWait() { Close(); }

  // For the window's display. Without X11 or a timer of the real-time clock it stays closed,
  // and Open() says false.
  bool Open(SDL_Window* window);
  void Close();
  bool IsOpen() const { return timerFd_ >= 0; }
  // From now on the timer ends the sleeps when timeout_ms (at least 1) have passed on the
  // real-time clock, or at once when the clock is set.
  void Arm(int timeout_ms);
  // Sleeps until the X connection has events, the timer ends (true) or sleep_ms pass
  // (negative: no limit); the timer's end is taken, so it is reported once.
  bool Sleep(int sleep_ms);

 private:
  int timerFd_ = -1;
  int connectionFd_ = -1;
  void* display_ = nullptr;  // the X display, as Xlib's Display*
};
