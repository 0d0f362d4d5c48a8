// A key as the keyboard BIOS delivers it: nothing, a character, or an extended key's scan code.
#pragma once

#include <cstdint>

struct KeyBytes {
  enum Kind { kNone, kChar, kExtended } kind = kNone;
  uint8_t code = 0;  // the character, or the scan code of an extended key
};
