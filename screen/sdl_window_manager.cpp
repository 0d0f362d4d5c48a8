#include "screen/sdl_window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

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

// _NET_FRAME_EXTENTS on the window, read as left, right, top and bottom, if it is set.
std::optional<FrameExtents> FrameProperty(Display* display, Window window, Atom extents) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::optional<FrameExtents> frame;
  if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                         &left, &data) == Success &&
      type == XA_CARDINAL && format == 32 && count == 4) {
    const auto* sides = reinterpret_cast<const long*>(data);  // Xlib's form of 32-bit items
    frame = FrameExtents{static_cast<int>(sides[0]), static_cast<int>(sides[1]),
                         static_cast<int>(sides[2]), static_cast<int>(sides[3])};
  }
  if (data != nullptr) XFree(data);
  return frame;
}

// The frame the window manager will put around the window before it is shown: asked for with
// _NET_REQUEST_FRAME_EXTENTS, whose answer is the property; none if no answer comes in time.
FrameExtents X11FrameBeforeShowing(Display* display, Window window) {
  constexpr Uint32 kAnswerWaitMs = 250;
  constexpr Uint32 kPollMs = 5;
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(display);
  const Uint32 start_ms = SDL_GetTicks();
  do {
    if (const auto frame = FrameProperty(display, window, extents)) return *frame;
    SDL_Delay(kPollMs);
  } while (SDL_GetTicks() - start_ms < kAnswerWaitMs);
  return {0, 0, 0, 0};
}

FrameExtents FrameBeforeShowing(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
      !X11WindowManagerRunning(info.info.x11.display)) {
    return {0, 0, 0, 0};
  }
  return X11FrameBeforeShowing(info.info.x11.display, info.info.x11.window);
}

// The frame SDL knows once the window is shown, where it knows one; else the one announced.
FrameExtents FrameWhenShown(SDL_Window* window, const FrameExtents& announced) {
  FrameExtents frame{0, 0, 0, 0};
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
      frame.left + frame.right + frame.top + frame.bottom == 0) {
    return announced;
  }
  return frame;
}

}  // namespace

// Sized and placed before it is shown, with the frame the window manager announces; once shown,
// placed again if the frame or the place it got differ.
void PlaceFirstWindow(SDL_Window* window, const WindowChoice& choice) {
  SDL_Rect usable{0, 0, kPreferredWindow.w, kPreferredWindow.h};  // if the desktop is unknown
  SDL_GetDisplayUsableBounds(0, &usable);
  const FrameExtents frame = FrameBeforeShowing(window);
  const PixelRect before = ChosenWindowPlace(choice, usable.w, usable.h, frame);
  SDL_SetWindowSize(window, before.w, before.h);
  // Until the window is shown SDL knows no frame, and the window manager places the frame's
  // top left where the window is asked to go.
  SDL_SetWindowPosition(window, usable.x + before.x - frame.left, usable.y + before.y - frame.top);
  SDL_ShowWindow(window);
  const PixelRect shown =
      ChosenWindowPlace(choice, usable.w, usable.h, FrameWhenShown(window, frame));
  PixelRect got{0, 0, 0, 0};
  SDL_GetWindowPosition(window, &got.x, &got.y);
  SDL_GetWindowSize(window, &got.w, &got.h);
  if (got.w != shown.w || got.h != shown.h) SDL_SetWindowSize(window, shown.w, shown.h);
  if (got.x != usable.x + shown.x || got.y != usable.y + shown.y) {
    SDL_SetWindowPosition(window, usable.x + shown.x, usable.y + shown.y);
  }
}

bool WindowManagerRunning(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return true;
  if (info.subsystem == SDL_SYSWM_X11) return X11WindowManagerRunning(info.info.x11.display);
  return true;  // other systems always have a compositor that handles fullscreen
}
