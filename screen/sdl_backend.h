// The window backend: presents the adapter state in an SDL window, reads the keyboard, and
// sounds the bell through SDL audio.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "screen/backend.h"
#include "screen/fit.h"
#include "screen/sdl_bell.h"
#include "screen/sharp_scale.h"
#include "screen/video.h"

class SdlBackend : public Backend {
 public:
  SdlBackend() = default;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;
  ~SdlBackend() override { Close(); }

  // Opens the window; on failure returns false with the reason in error.
  bool Open(std::string& error);
  void Close();

  void Present() override;
  void WaitForInput(int timeout_ms) override;
  void PollInput() override;
  LocalTime Now() override;
  void Beep() override;
  bool HasSound() override { return bell_.Heard(); }

 private:
  void HandleEvent(const SDL_Event& event);
  void CaptureFrame();
  void ShowFrame();
  void ToggleFullscreen();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* scaled_ = nullptr;  // the frame at its size in the window
  PixelSize scaled_size_{0, 0};
  SharpScaler scaler_;
  // The last presented frame at the adapter's size, as colour indices with their colours.
  std::vector<uint8_t> frame_;
  PixelSize frame_size_{0, 0};
  std::array<uint32_t, kPaletteSize> frame_colours_{};
  bool window_changed_ = false;
  // Fullscreen made by resizing the window where no window manager does it.
  bool own_fullscreen_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};

  std::chrono::steady_clock::time_point next_frame_{};
  std::chrono::nanoseconds refresh_interval_{};
  SdlBell bell_;
};
