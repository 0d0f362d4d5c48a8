// The window backend: presents the adapter state in an SDL window, reads the keyboard, and
// sounds the bell through SDL audio.
#pragma once

#include <SDL.h>

#include <chrono>
#include <string>
#include <vector>

#include "screen/backend.h"
#include "screen/fit.h"
#include "screen/frame_image.h"
#include "screen/sdl_bell.h"
#include "screen/sdl_clock_wait.h"
#include "screen/sharp_scale.h"

class SdlBackend : public Backend {
 public:
  SdlBackend() = default;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;
  ~SdlBackend() override { Close(); }

  // Opens the window as the choice asks; on failure returns false with the reason in error.
  bool Open(const WindowChoice& choice, std::string& error);
  void Close();

  void Present() override;
  void WaitForInput(int timeout_ms) override;
  void WaitForInputOrClockSet(int timeout_ms) override;
  void PollInput() override;
  LocalTime Now() override;
  void Beep() override;
  bool HasSound() override { return bell_.Heard(); }

 private:
  void HandleEvent(const SDL_Event& event);
  void ShowFrame();
  bool ShowFrameOnSurface();
  void ShowFrameThroughTexture();
  void ToggleFullscreen();
  // The picture key: saves what the window shows and reports it in the title for a while.
  void SavePicture();
  void ToggleNightPicture();
  void RestoreTitleWhenDue();
  // Handles the events that have come, without waiting, and what has fallen due.
  void TakeEvents();
  // Milliseconds until something falls due (the title's restoring, the bell's closing), 0 or
  // more; -1 for nothing.
  int MsToNextChore() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool softwareRenderer_ = false;  // SDL's software renderer: frames go into the window surface
  SDL_Texture* scaled_ = nullptr;  // the frame at its size in the window, for other renderers
  PixelSize scaledSize_{0, 0};
  SharpScaler scaler_;
  IndexedFrame frame_;  // the last presented frame at the adapter's size
  // What the window surface shows, to find the rows a frame changes: the frame, the surface
  // (null while it must be drawn whole) and the picture's place in it.
  IndexedFrame shown_;
  SDL_Surface* shownSurface_ = nullptr;
  PixelRect shownRect_{0, 0, 0, 0};
  std::vector<SDL_Rect> changedRects_;  // the parts of the surface sent to the display
  bool windowChanged_ = false;
  // Fullscreen made by resizing the window where no window manager does it.
  bool ownFullscreen_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};
  bool titleReporting_ = false;  // the title reports the picture key until titleRestoreMs_
  Uint32 titleRestoreMs_ = 0;

  std::chrono::steady_clock::time_point nextFrame_{};
  std::chrono::nanoseconds refreshInterval_{};
  SdlBell bell_;
  ClockSetWait clockWait_;
};
