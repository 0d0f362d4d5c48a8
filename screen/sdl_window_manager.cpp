#include "screen/sdl_window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The window an EWMH window manager names in the property, or None.
Window SupportingWindow(Display* display, Window window, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  Window named = None;
  if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &left, &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1) {
    named = *reinterpret_cast<Window*>(data);
  }
  if (data != nullptr) XFree(data);
  return named;
}

int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

// A running window manager names a window of its own on the root window, and that window names
// itself; a stale name left by one that has ended is a window that no longer exists, whose
// error is ignored here rather than ending the program.
bool X11WindowManagerRunning(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  XSync(display, False);
  const auto previous = XSetErrorHandler(IgnoreError);
  const Window named = SupportingWindow(display, DefaultRootWindow(display), check);
  const bool running = named != None && SupportingWindow(display, named, check) == named;
  XSync(display, False);
  XSetErrorHandler(previous);
  return running;
}

}  // namespace

bool WindowManagerRunning(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return true;
  if (info.subsystem == SDL_SYSWM_X11) return X11WindowManagerRunning(info.info.x11.display);
  return true;  // other systems always have a compositor that handles fullscreen
}
