#include "screen/backend.h"

#include <deque>

namespace {
Backend* CurrentBackend = nullptr;
std::deque<uint8_t> PendingKeyBytes;
}  // namespace

void SetBackend(Backend* backend) {
  CurrentBackend = backend;
}

Backend& ActiveBackend() {
  return *CurrentBackend;
}

void PushKey(uint8_t ch) {
  PendingKeyBytes.push_back(ch);
}

void PushExtendedKey(uint8_t scan_code) {
  PendingKeyBytes.push_back(0);
  PendingKeyBytes.push_back(scan_code);
}

bool KeyBufferEmpty() {
  return PendingKeyBytes.empty();
}

uint8_t PopKeyByte() {
  const uint8_t byte = PendingKeyBytes.front();
  PendingKeyBytes.pop_front();
  return byte;
}

void ClearKeyBuffer() {
  PendingKeyBytes.clear();
}

void EndProgram(int code) {
  throw ProgramEnd{code};
}
