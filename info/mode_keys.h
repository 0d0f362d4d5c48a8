// The keys of the highlight mode and its name and info displays.
#pragma once

#include <cstdint>

#include "shell/key_reader.h"

// G, g, F3: show the name.
inline bool IsNameKey(int16_t key) {
  return key == 'G' || key == 'g' || key == kKeyF3;
}

// H, h, F4: show the information text.
inline bool IsInfoKey(int16_t key) {
  return key == 'H' || key == 'h' || key == kKeyF4;
}

// Esc, the arrows, End and Del end the mode and are handed to the command loop.
inline bool IsLeavingKey(int16_t key) {
  return key == kKeyEsc || key == kKeyUp || key == kKeyDown || key == kKeyLeft ||
         key == kKeyRight || key == kKeyEnd || key == kKeyDel;
}

// Del inside the mode: hides the panel rows until Ins or Esc, then leaves Shift-Tab in key_code.
// key_code is the global KeyCode, passed by reference; RemoveLines sets the global itself.
void RemoveLinesInMode(int16_t& key_code);
