#include "screen/sdl_host.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "screen/temporary_file.h"

namespace {

int DisplayLossExitCode = 0;
const char* DisplayLossMessage = "";
volatile std::sig_atomic_t TerminationExitCode = 0;
constexpr int kTerminationSignals[] = {SIGINT, SIGTERM, SIGHUP};
int UnansweredExitCode = 0;
const char* UnansweredMessage = "";
int UnansweredErrorFd = -1;  // a copy of standard error, which SDL's start-up silences

// Writes the message and a line break to fd and ends the process, with async-safe calls only.
[[noreturn]] void EndWithMessage(int fd, const char* message, int exit_code) {
  const ssize_t written = write(fd, message, std::strlen(message));
  const ssize_t ended = write(fd, "\n", 1);
  static_cast<void>(written + ended);
  _exit(exit_code);
}

// Xlib calls this when the connection breaks; it must not return, and nothing of the program
// may run on a display that is gone, so it ends the process here.
[[noreturn]] void EndForLostDisplay() {
  EndWithMessage(STDERR_FILENO, DisplayLossMessage, DisplayLossExitCode);
}

void EndAtOnce(int /*signal*/) {
  RemoveOpenTemporaryFile();
  _exit(TerminationExitCode);
}

void EndForUnansweredDisplay(int /*signal*/) {
  EndWithMessage(UnansweredErrorFd, UnansweredMessage, UnansweredExitCode);
}

// Arms (seconds > 0) or stops (0) the one-shot real-time timer that raises SIGALRM.
void SetAlarm(int seconds) {
  itimerval timer{};
  timer.it_value.tv_sec = seconds;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

int OnDisplayConnectionLost(Display* /*display*/) {
  EndForLostDisplay();
}

// A request that fails and that SDL does not expect (its own checks install handlers of their
// own): a window destroyed from outside. Xlib's default would print the request and exit with 1.
// SDL wakes its event wait with an event sent over a connection of its own to the window that
// waited, which can be gone by then (seen as a BadWindow at the end of a run on a busy machine):
// a failed send says nothing of the program's window, so it is passed over.
int OnUnexpectedRequestError(Display* /*display*/, XErrorEvent* error) {
  if (error->request_code == X_SendEvent) return 0;
  EndForLostDisplay();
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

void EndOnTerminationSignals(int exit_code) {
  TerminationExitCode = exit_code;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = EndAtOnce;
  sigfillset(&action.sa_mask);
  for (const int signal_number : kTerminationSignals) sigaction(signal_number, &action, nullptr);
}

DisplayAnswerBound::DisplayAnswerBound(int exit_code, const char* message) {
  UnansweredExitCode = exit_code;
  UnansweredMessage = message;
  UnansweredErrorFd = dup(STDERR_FILENO);
  struct sigaction action {};
  action.sa_handler = EndForUnansweredDisplay;
  sigfillset(&action.sa_mask);
  sigaction(SIGALRM, &action, &previous_);
  sigset_t alarm_only;  // a mask inherited from the parent must not hold the alarm back
  sigemptyset(&alarm_only);
  sigaddset(&alarm_only, SIGALRM);
  sigprocmask(SIG_UNBLOCK, &alarm_only, nullptr);
  SetAlarm(kDisplayAnswerSeconds);
}

DisplayAnswerBound::~DisplayAnswerBound() {
  SetAlarm(0);
  sigaction(SIGALRM, &previous_, nullptr);
  if (UnansweredErrorFd >= 0) close(UnansweredErrorFd);
  UnansweredErrorFd = -1;
}
