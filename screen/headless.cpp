/*
 * Plays a script, held as a queue of items, to the program through the same key buffer a real
 * backend would fill. The builder calls append items and return the backend, so they chain; waits
 * and polls consume items from the front, running any checks they meet before going on. Time is a
 * simulated count of milliseconds that moves only when the test sets it, at a present, or as waits
 * use up idle items, so nothing really sleeps.
 */
#include "screen/headless.h"

#include <algorithm>
#include <ctime>

#include "screen/clock_units.h"

HeadlessBackend::HeadlessBackend() {
  SetClock(2000, 1, 1, 22, 0);
}

HeadlessBackend& HeadlessBackend::Type(const std::string& characters) {
  for (const char c : characters) {
    script_.push_back({Item::kKey, static_cast<uint8_t>(c), {}, 0, nullptr});
  }
  return *this;
}

HeadlessBackend& HeadlessBackend::Extended(uint8_t scan_code) {
  script_.push_back({Item::kExtended, scan_code, {}, 0, nullptr});
  return *this;
}

HeadlessBackend& HeadlessBackend::Press(const PointerPress& press) {
  script_.push_back({Item::kPress, 0, press, 0, nullptr});
  return *this;
}

HeadlessBackend& HeadlessBackend::Then(std::function<void()> check) {
  script_.push_back({Item::kCheck, 0, {}, 0, std::move(check)});
  return *this;
}

HeadlessBackend& HeadlessBackend::Idle(int waits) {
  script_.push_back({Item::kIdle, 0, {}, waits, nullptr});
  return *this;
}

HeadlessBackend& HeadlessBackend::IdleFor(int ms) {
  script_.push_back({Item::kIdleFor, 0, {}, ms, nullptr});
  return *this;
}

void HeadlessBackend::SetClock(int year, int month, int day, int hour, int minute, int second,
                               int millisecond) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  // The fields are read as UTC whatever the machine's zone, so runs agree everywhere; utcOffsetS
  // is only reported by Clock and never shifts the time.
  clockMs_ = static_cast<int64_t>(timegm(&fields)) * kMsPerSecond + millisecond;
}

LocalTime HeadlessBackend::Clock() const {
  const std::time_t seconds = static_cast<std::time_t>(clockMs_ / kMsPerSecond);
  const int hundredths = static_cast<int>(clockMs_ % kMsPerSecond) / kMsPerHundredth;
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_wday, fields.tm_hour,
          fields.tm_min,         fields.tm_sec,     hundredths,     utcOffsetS};
}

void HeadlessBackend::Present() {
  ++presentCount;
  // The clock moves before the callback, which therefore sees the time after the refresh.
  clockMs_ += presentMs;
  if (onPresent) onPresent();
}

void HeadlessBackend::RunChecks() {
  while (!script_.empty() && script_.front().kind == Item::kCheck) {
    // The check is moved out and its item removed before it runs, so it may itself append to the
    // script or wait for input.
    const std::function<void()> check = std::move(script_.front().check);
    script_.pop_front();
    check();
  }
}

bool HeadlessBackend::DeliverKey() {
  if (script_.empty()) return false;
  const Item item = script_.front();
  if (item.kind == Item::kKey) {
    PushKey(item.code);
  } else if (item.kind == Item::kExtended) {
    PushExtendedKey(item.code);
  } else if (item.kind == Item::kPress) {
    PushPointerPress(item.press);
  } else {
    // Idle items and checks stay in the script; removing them is up to the callers.
    return false;
  }
  script_.pop_front();
  return true;
}

void HeadlessBackend::WaitForInput(int timeout_ms) {
  RunChecks();
  if (timeout_ms >= 0 && !script_.empty() && script_.front().kind == Item::kIdleFor) {
    Item& idle = script_.front();
    // The wait takes the shorter of the timeout and the idle time left. With IdleFor(100), a first
    // wait of 60 leaves 40; a second wait of 60 advances the clock by 40, ends the item and
    // delivers the next key.
    const int passed_ms = std::min(timeout_ms, idle.count);
    clockMs_ += passed_ms;
    idle.count -= passed_ms;
    if (idle.count > 0) return;
    script_.pop_front();
    RunChecks();
    // When both run out together the wait has simply timed out, so the key is left for the next
    // call.
    if (passed_ms < timeout_ms) DeliverKey();
    return;
  }
  if (timeout_ms >= 0 && !script_.empty() && script_.front().kind == Item::kIdle) {
    clockMs_ += timeout_ms;
    // The count drops before the test, so Idle(0) still uses up one wait, as Idle(1) does.
    if (--script_.front().count <= 0) script_.pop_front();
    return;
  }
  // A wait without a time limit passes over idle items (and runs the checks between them).
  while (!script_.empty() &&
         (script_.front().kind == Item::kIdle || script_.front().kind == Item::kIdleFor)) {
    // Only IdleFor has a length to add to the clock; a plain idle item takes its time from a
    // timeout, and here there is none.
    if (script_.front().kind == Item::kIdleFor) clockMs_ += script_.front().count;
    script_.pop_front();
    RunChecks();
  }
  // By now checks and idle items are gone from the front, so this fails only on an empty script,
  // and then ends the program for timed waits too. Without that, a program waiting in a loop would
  // hang the test.
  if (!DeliverKey()) EndProgram(kScriptExhausted);
}

void HeadlessBackend::PollInput() {
  RunChecks();
  // A poll takes no time, so it leaves IdleFor untouched; a timed or endless wait is needed to get
  // past it.
  if (!script_.empty() && script_.front().kind == Item::kIdleFor) return;
  if (!script_.empty() && script_.front().kind == Item::kIdle) {
    if (--script_.front().count <= 0) script_.pop_front();
    return;
  }
  DeliverKey();
}
