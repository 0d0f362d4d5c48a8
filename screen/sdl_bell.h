// The bell as a short tone through SDL audio. The sound device is opened at the first bell,
// so start-up never waits for it, and quietly: a machine without one is no error. It is closed
// again when the bell has played out, so that nothing runs while the program waits.
#pragma once

#include <SDL.h>

class SdlBell {
 public:
  SdlBell() = default;
  SdlBell(const SdlBell&) = delete;
  SdlBell& operator=(const SdlBell&) = delete;
  ~SdlBell() { Close(); }

  // Queues the tone, opening the device where none is open; a bell while several are still
  // queued is dropped.
  void Ring();
  // Whether a sound device is open (after a Ring).
  bool Heard() const { return device_ != 0; }
  // Milliseconds until the tones have played out and the device can be closed, 0 or more;
  // -1 while no device is open.
  int MsUntilSilent() const;
  // Closes the device once its tones have played out: while it is open a thread of SDL's wakes
  // for every buffer, silent or not. The next bell opens it again.
  void CloseWhenSilent();
  void Close();

 private:
  void Open();

  SDL_AudioDeviceID device_ = 0;
  bool unavailable_ = false;  // no device could be opened: the bell is not tried again
  int rateHz_ = 0;
  Uint32 silentAtMs_ = 0;  // SDL_GetTicks when the last tone has played out
};
