/*
 * Reads a key as one code: a first byte of 0 announces a scan code, which moves to 128 and above.
 */
#include "shell/key_reader.h"

#include "screen/crt.h"

int16_t KeyCode;
uint8_t CurrentField;
KeyWait WaitingFor = KeyWait::kAnyKey;

void ReadKeyCode(int16_t& code) {
  const auto first = static_cast<uint8_t>(ReadKey());
  if (first != 0) {
    code = first;
    return;
  }
  code = ExtendedKey(static_cast<uint8_t>(ReadKey()));
}
