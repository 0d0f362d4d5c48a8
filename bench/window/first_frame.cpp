// Starts a command and prints the milliseconds from its start until the X screen first shows
// a lit pixel (the screen must be black before), then ends the command.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kLitLevel = 40;  // of 255, per colour component
constexpr int kPollUs = 1000;
constexpr double kGiveUpMs = 60000;
constexpr int kEndGraceMs = 2000;

bool AnyLit(XImage* image) {
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      if (((pixel >> 16) & 0xFF) > kLitLevel || ((pixel >> 8) & 0xFF) > kLitLevel ||
          (pixel & 0xFF) > kLitLevel) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_frame COMMAND [ARG...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  const Window root = DefaultRootWindow(display);
  XWindowAttributes screen;
  XGetWindowAttributes(display, root, &screen);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  double elapsed_ms = 0;
  for (;;) {
    XImage* image = XGetImage(display, root, 0, 0, screen.width, screen.height, AllPlanes, ZPixmap);
    const bool lit = image != nullptr && AnyLit(image);
    if (image != nullptr) XDestroyImage(image);
    elapsed_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (lit || elapsed_ms > kGiveUpMs) break;
    usleep(kPollUs);
  }
  // Some programs take their time to end or stay (DOSBox): after a grace they are killed.
  kill(child, SIGTERM);
  for (int waited_ms = 0; waitpid(child, nullptr, WNOHANG) == 0; waited_ms += kPollUs / 1000) {
    if (waited_ms == kEndGraceMs) kill(child, SIGKILL);
    usleep(kPollUs);
  }
  std::printf("%.1f\n", elapsed_ms);
  return elapsed_ms > kGiveUpMs ? 1 : 0;
}
