// A backend without a window, for tests: keys come from a script, the clock is set by the
// test, and the screen is read from Video.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "screen/backend.h"

// Exit code when the program waits for a key the script does not have.
constexpr int kScriptExhausted = 99;

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();

  // Script: characters, extended keys, pointer presses, checks run when the program next waits or
  // polls for a key, and polls or timed waits that see no key (a timed wait advances the clock by
  // its timeout). IdleFor lets the clock run that many milliseconds in timed waits, however many
  // they are, with no key for the polls meanwhile; a wait that reaches its end there sees the
  // next key at once.
  HeadlessBackend& Type(const std::string& characters);
  HeadlessBackend& Extended(uint8_t scan_code);
  HeadlessBackend& Press(const PointerPress& press);
  HeadlessBackend& Then(std::function<void()> check);
  HeadlessBackend& Idle(int waits);
  HeadlessBackend& IdleFor(int ms);
  bool ScriptDone() const { return script_.empty(); }

  void SetClock(int year, int month, int day, int hour, int minute, int second = 0,
                int millisecond = 0);
  LocalTime Clock() const;

  int bellCount = 0;
  bool soundDevice = true;  // false: the bell is shown as a flash
  int presentCount = 0;
  int presentMs = 0;      // the clock's advance at each present, as a display refresh takes time
  int failingDriver = 0;  // registration order that fails, 0 for none
  int utcOffsetS = 0;     // the clock's zone: its offset from UTC in seconds, east positive
  ModeInfo detectedMode{9, 2, 640, 480, 15, 1};
  std::function<void()> onPresent;  // called at every present, with Video as presented

  void Present() override;
  void WaitForInput(int timeout_ms) override;
  void PollInput() override;
  LocalTime Now() override { return Clock(); }
  void Beep() override { ++bellCount; }
  bool HasSound() override { return soundDevice; }
  bool RegisterDriver(int order) override { return order != failingDriver; }
  ModeInfo DetectedMode() override { return detectedMode; }

 private:
  struct Item {
    enum Kind { kKey, kExtended, kPress, kCheck, kIdle, kIdleFor } kind;
    uint8_t code = 0;
    PointerPress press{};
    int count = 0;  // waits of kIdle, milliseconds of kIdleFor
    std::function<void()> check;
  };
  void RunChecks();
  bool DeliverKey();

  std::deque<Item> script_;
  int64_t clockMs_ = 0;  // milliseconds since the epoch, read as UTC fields
};
