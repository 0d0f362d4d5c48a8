// Translation of SDL keyboard events into the keys the program reads.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

struct KeyBytes {
  enum Kind { kNone, kChar, kExtended } kind = kNone;
  uint8_t code = 0;  // the character, or the scan code of an extended key
};

// The key a key-down event delivers. Printable characters are not delivered here: they come
// from the text event, so that they follow the keyboard layout and arrive only once.
KeyBytes TranslateKeyDown(SDL_Scancode scancode, Uint16 modifiers);

// The characters of a text event that the program can take (printable ASCII).
std::string TranslateText(const char* utf8);
