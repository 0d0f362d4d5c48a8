// The bell as a short tone through SDL audio. The sound device is opened at the first bell,
// so start-up never waits for it, and quietly: a machine without one is no error.
#pragma once

#include <SDL.h>

class SdlBell {
 public:
  SdlBell() = default;
  SdlBell(const SdlBell&) = delete;
  SdlBell& operator=(const SdlBell&) = delete;
  ~SdlBell() { Close(); }

  // Queues the tone; a bell while several are still queued is dropped.
  void Ring();
  // Whether a sound device is open (after the first Ring).
  bool Heard() const { return device_ != 0; }
  void Close();

 private:
  void Open();

  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
  int rateHz_ = 0;
};
