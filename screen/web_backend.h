// The browser backend: presents the adapter state on the page's canvas, which the browser
// scales to the page's device pixels, takes the page's keys, sounds the bell through Web Audio
// and reads the clock from Date. Waiting for a key sleeps (Asyncify) until a key arrives, the
// timeout passes or the page asks for something (a saved picture), so the page is idle meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/backend.h"
#include "screen/frame_image.h"

// The arguments the page hands the program (its address's options), each whole: argv would end
// one at its first NUL, which a link's %00 puts there.
std::vector<std::string> WebPageArguments();

class WebBackend : public Backend {
 public:
  // Hands the key table to the page and starts listening to its keys.
  WebBackend();

  void Present() override;
  void WaitForInput(int timeout_ms) override;
  void PollInput() override;
  LocalTime Now() override;
  void Beep() override;
  // The line goes beside the picture.
  void Tell(const std::string& line) override;

  // Sleeps while the page is hidden, so that nothing moves on unseen.
  void PauseWhileHidden();
  // The page's text mirror of the screen; text is in code page 437, lines apart by '\n'.
  void ShowText(const std::string& text);
  // Adds a key, by its KeyboardEvent name, to the key bar of the graphics screen, after the
  // typing keys and the keys added before.
  void AddBarKey(const std::string& name, const std::string& label);
  // Writes the options into the page's address (replacing its history entry).
  void ShowLink(const std::vector<std::string>& options);
  // Hands the page's form the panel's entries as text; at every wait for a key, since the form
  // gives its next entry there.
  void ShowPanel(const std::string& entries);
  // Gives the page the names its find control lists: each "value\tlabel".
  void OfferNames(const std::vector<std::string>& names);
  // Says on the page that the address's options cannot be taken, in the line that names why;
  // the keys are the page's from then on, for its link to start without them.
  void ShowOptionError(const std::string& line);
  // Replaces the canvas by the page that says the program has ended and offers a new start.
  void ShowEnded(int exit_code);

 private:
  void KeepFrame();
  void DrawKept();
  void ServeRequests();
  void SavePicture();

  IndexedFrame frame_;  // its palette in the canvas's byte order R, G, B, A
  // The frames the program may present beyond the one the page shows, each waiting to be shown.
  static constexpr int kFramesAhead = 3;
  // The pixels of the frames waiting and of the one presented last, in that order, in turn.
  std::array<std::vector<uint32_t>, kFramesAhead + 1> rgba_;
  std::size_t slot_ = 0;
  std::string text_;  // the text shown last
};
