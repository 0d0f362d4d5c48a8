#include "screen/sdl_clock_wait.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>

#include "screen/clock_units.h"

bool ClockSetWait::Open(SDL_Window* window) {
  Close();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  timerFd_ = timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
  display_ = info.info.x11.display;
  connectionFd_ = ConnectionNumber(info.info.x11.display);
  return IsOpen();
}

void ClockSetWait::Close() {
  if (timerFd_ >= 0) close(timerFd_);
  timerFd_ = -1;
  connectionFd_ = -1;
  display_ = nullptr;
}

void ClockSetWait::Arm(int timeout_ms) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const int64_t end_ns = static_cast<int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec +
                         static_cast<int64_t>(timeout_ms) * kNanosecondsPerMs;
  itimerspec timer{};
  timer.it_value.tv_sec = static_cast<time_t>(end_ns / kNanosecondsPerSecond);
  timer.it_value.tv_nsec = static_cast<long>(end_ns % kNanosecondsPerSecond);
  timerfd_settime(timerFd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &timer, nullptr);
}

bool ClockSetWait::Sleep(int sleep_ms) {
  // Events Xlib has already read wait in its queue, not on the connection; requests not yet
  // sent go out first, as the window must show them before the sleep.
  if (XEventsQueued(static_cast<Display*>(display_), QueuedAfterFlush) > 0) return false;
  pollfd watched[] = {{connectionFd_, POLLIN, 0}, {timerFd_, POLLIN, 0}};
  if (poll(watched, 2, sleep_ms) <= 0 || (watched[1].revents & POLLIN) == 0) return false;
  // A read takes the timer's end; after a clock set it fails with ECANCELED, which is taken too.
  uint64_t expirations = 0;
  const ssize_t got = read(timerFd_, &expirations, sizeof(expirations));
  static_cast<void>(got);
  return true;
}
