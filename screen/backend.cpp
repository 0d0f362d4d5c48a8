#include "screen/backend.h"

#include <deque>

namespace {
Backend* g_backend = nullptr;
std::deque<uint8_t> g_keys;
}  // namespace

void SetBackend(Backend* backend) {
  g_backend = backend;
}

Backend& ActiveBackend() {
  return *g_backend;
}

void PushKey(uint8_t ch) {
  g_keys.push_back(ch);
}

void PushExtendedKey(uint8_t scan_code) {
  g_keys.push_back(0);
  g_keys.push_back(scan_code);
}

bool KeyBufferEmpty() {
  return g_keys.empty();
}

uint8_t PopKeyByte() {
  const uint8_t byte = g_keys.front();
  g_keys.pop_front();
  return byte;
}

void ClearKeyBuffer() {
  g_keys.clear();
}

void EndProgram(int code) {
  throw ProgramEnd{code};
}
