// Pointer presses as the keys the program already reads, so that a mouse or a finger works
// through the keyboard's paths: a press on the picture walks the cross there with the arrows,
// a press on the cross (or a double press) highlights as F does, the highlight mode goes on as
// G, H and Esc, a press on a panel field leads there with Tab or Shift-Tab, and wherever the
// program takes any key a press is one.
#pragma once

#include <cstdint>
#include <string>

#include "screen/backend.h"

// The keys a press stands for where the program reads keys now (WaitingFor).
PointerKeys PointerKeysNow(const PointerPress& press);

// The key bytes that lead the command loop or the field editor into the editor of the panel
// field (0..18), from where it waits now: Tab or Shift-Tab presses, the fewer of the two.
std::string KeysToField(uint8_t field);
