// The headless backend with what a fuzzed session needs: a clock that reads second 60 or steps
// back an hour on request, a count of the keys consumed, a bound on the work done without
// waiting for a key, and the screen invariants checked at every key wait.
#pragma once

#include "screen/headless.h"

class SessionBackend : public HeadlessBackend {
 public:
  // Until the program next reads input, the clock reads second 60 of the current minute, as in
  // a leap second.
  void ReadLeapSecondNext() { leap_second_next_ = true; }
  // The clock goes back by an hour, as at the end of summer time.
  void StepClockBack();

  long keys_consumed = 0;

  LocalTime Now() override;
  void Present() override;
  void WaitForInput(int timeout_ms) override;
  void PollInput() override;

 private:
  void CountKey();

  bool leap_second_next_ = false;
  int presents_without_input_ = 0;
  int empty_polls_ = 0;
};

// Aborts with the message when the condition fails.
void Require(bool condition, const char* message);
