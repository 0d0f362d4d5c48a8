#include "screen/backend.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <variant>

void Backend::Tell(const std::string& line) {
  std::fprintf(stderr, "zodivoro: %s\n", line.c_str());
}

namespace {
Backend* CurrentBackend = nullptr;
// Key bytes and pointer presses in the order they arrived.
std::deque<std::variant<uint8_t, PointerPress>> PendingInput;
PointerTranslator PointerTranslation = nullptr;

// Replaces the presses at the front of the input by the key bytes they stand for now.
void TranslateLeadingPresses() {
  while (!PendingInput.empty() && std::holds_alternative<PointerPress>(PendingInput.front())) {
    PointerPress press = std::get<PointerPress>(PendingInput.front());
    PendingInput.pop_front();
    if (PointerTranslation == nullptr) continue;
    const PointerKeys keys = PointerTranslation(press);
    // Read again only behind keys, so that the program acts before the press returns.
    if (keys.again && !keys.bytes.empty()) {
      press.continued = true;
      PendingInput.emplace_front(press);
    }
    for (auto byte = keys.bytes.rbegin(); byte != keys.bytes.rend(); ++byte) {
      PendingInput.emplace_front(static_cast<uint8_t>(*byte));
    }
  }
}
}  // namespace

void Backend::WaitForInputOrClockSet(int timeout_ms) {
  WaitForInput(timeout_ms < 0 ? kClockSetPollMs : std::min(timeout_ms, kClockSetPollMs));
}

void SetBackend(Backend* backend) {
  CurrentBackend = backend;
}

Backend& ActiveBackend() {
  return *CurrentBackend;
}

void PushKey(uint8_t ch) {
  PendingInput.emplace_back(ch);
}

void PushExtendedKey(uint8_t scan_code) {
  PendingInput.emplace_back(uint8_t{0});
  PendingInput.emplace_back(scan_code);
}

bool KeyBufferEmpty() {
  TranslateLeadingPresses();
  return PendingInput.empty();
}

uint8_t PopKeyByte() {
  TranslateLeadingPresses();
  const uint8_t byte = std::get<uint8_t>(PendingInput.front());
  PendingInput.pop_front();
  return byte;
}

void ClearKeyBuffer() {
  PendingInput.clear();
}

void SetPointerTranslator(PointerTranslator translate) {
  PointerTranslation = translate;
}

void PushPointerPress(const PointerPress& press) {
  PendingInput.emplace_back(press);
}

void EndProgram(int code) {
  throw ProgramEnd{code};
}
