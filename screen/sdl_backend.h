// The window backend: presents the adapter state in an SDL window, reads the keyboard, and
// sounds the bell through SDL audio.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "screen/backend.h"
#include "screen/frame_image.h"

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

 private:
  void HandleEvent(const SDL_Event& event);
  void Render();
  void ToggleFullscreen();
  // The picture key: saves what the window shows and reports it in the title for a while.
  void SavePicture();
  void RestoreTitleWhenDue();
  void OpenAudio();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* source_ = nullptr;     // the adapter picture at its own size
  SDL_Texture* prescaled_ = nullptr;  // enlarged by whole factors, nearest neighbour
  int source_w_ = 0, source_h_ = 0;
  int prescaled_w_ = 0, prescaled_h_ = 0;
  bool targets_supported_ = false;
  FrameImage frame_;
  SDL_AudioDeviceID audio_ = 0;
  int audio_rate_ = 0;
  Uint32 last_present_ms_ = 0;
  Uint32 frame_interval_ms_ = 16;
  bool window_changed_ = true;
  bool title_reporting_ = false;  // the title reports the picture key until title_restore_ms_
  Uint32 title_restore_ms_ = 0;
};
