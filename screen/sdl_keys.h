// Translation of SDL keyboard events into the keys the program reads.
#pragma once

#include <SDL.h>

#include <string>

#include "screen/key_bytes.h"

// The key a key-down event delivers. Printable characters are not delivered here: they come
// from the text event, so that they follow the keyboard layout and arrive only once.
KeyBytes TranslateKeyDown(SDL_Scancode scancode, Uint16 modifiers);

// The characters of a text event that the program can take (printable ASCII).
std::string TranslateText(const char* utf8);
