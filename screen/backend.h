// What the platform layer needs from a display backend: present the adapter state, deliver
// keys, tell the time and sound the bell. The window backend and the headless test backend
// implement it; nothing else in the program knows which one runs.
#pragma once

#include <cstdint>
#include <string>

#include "screen/modes.h"

struct LocalTime {
  int year, month, day, dayOfWeek;  // dayOfWeek 0 = Sunday
  int hour, minute, second, hundredths;
  int utcOffsetS = 0;  // the zone's offset from UTC in seconds, east positive
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the visible page (or the text console) of Video as one frame. The platform layer
  // calls it only when that changed, at the points where the program would be seen (see
  // screen/show_screen.h). Every frame must be seen: Present returns no sooner than one display
  // refresh after the previous frame was shown, waiting if need be.
  virtual void Present() = 0;
  // Waits until a key arrives (pushed with PushKey/PushExtendedKey) or timeout_ms passes;
  // a negative timeout waits for ever.
  virtual void WaitForInput(int timeout_ms) = 0;
  // Waits as WaitForInput does, and ends too when the system clock is set (stepped), so a wait
  // for the clock's next minute can sleep until then. This one, for a backend that is not told
  // when the clock is set, ends at least every kClockSetPollMs, so a caller that reads the clock
  // again after it sees a step by then.
  virtual void WaitForInputOrClockSet(int timeout_ms);
  static constexpr int kClockSetPollMs = 50;
  // Takes any input that has arrived, without waiting.
  virtual void PollInput() = 0;
  virtual LocalTime Now() = 0;
  // Sounds the bell (a sound device may be opened at the first one).
  virtual void Beep() = 0;
  // Whether the bell can be heard; asked after Beep. Without sound the bell is a flash.
  virtual bool HasSound() { return true; }
  // Tells the user one line beside the picture: on standard error, or on the page.
  virtual void Tell(const std::string& line);
  // Driver registration succeeds unless a test says otherwise.
  virtual bool RegisterDriver(int /*order*/) { return true; }
  // The mode that autodetection finds.
  virtual ModeInfo DetectedMode() { return {kVga, 2, 640, 480, 15, 1}; }
};

void SetBackend(Backend* backend);
Backend& ActiveBackend();

// Key input as the keyboard BIOS delivers it: a character, or 0 followed by a scan code.
void PushKey(uint8_t ch);
void PushExtendedKey(uint8_t scan_code);
// Whether no key byte is waiting. A pointer press at the front of the buffer is turned into
// its keys first, so it is read against the state the keys before it left.
bool KeyBufferEmpty();
uint8_t PopKeyByte();
void ClearKeyBuffer();

// A press of the mouse button or a finger on the screen, at a pixel of the visible page (or
// the text console); clicks is 2 for the second press of a double click or tap.
struct PointerPress {
  int16_t x;
  int16_t y;
  uint8_t clicks;
  bool coarse;             // a finger: it lands less exactly than a mouse
  bool continued = false;  // read again after the keys it gave first
};
// The key bytes a press stands for where the program waits now (characters, and 0 followed by
// a scan code for extended keys). With `again` the press is read once more after them, marked
// continued, so that the state their first key leaves decides the rest.
struct PointerKeys {
  std::string bytes;
  bool again = false;
};
using PointerTranslator = PointerKeys (*)(const PointerPress& press);
// The program, which knows what a press means at each place, tells the platform layer how to
// turn it into keys; without that, presses are dropped.
void SetPointerTranslator(PointerTranslator translate);
// Queues a press behind the keys already waiting.
void PushPointerPress(const PointerPress& press);

// Thrown to end the program with an exit code from wherever it runs; caught by the entry.
struct ProgramEnd {
  int code;
};
[[noreturn]] void EndProgram(int code);
