// The browser backend: presents the adapter state on the page's canvas, takes the page's keys,
// sounds the bell through Web Audio and reads the clock from Date. Waiting for a key sleeps
// (Asyncify) until a key arrives or the timeout passes, so the page is idle meanwhile.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/backend.h"
#include "screen/frame_image.h"

class WebBackend : public Backend {
 public:
  // Hands the key table to the page and starts listening to its keys.
  WebBackend();

  void Present() override;
  void WaitForInput(int timeout_ms) override;
  void PollInput() override;
  LocalTime Now() override;
  void Beep() override;

  // Replaces the canvas by the page that says the program has ended and offers a new start.
  void ShowEnded(int exit_code);

 private:
  FrameImage frame_;
  std::vector<uint32_t> rgba_;  // the frame in the canvas's byte order R, G, B, A
};
