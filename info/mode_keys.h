// The keys of the highlight mode and its name and info displays.
#pragma once

#include <cstdint>

#include "shell/command_keys.h"

// G, g, F3: show the name.
inline bool IsNameKey(int16_t key) {
  return CommandOf(key) == Command::kName;
}

// H, h, F4: show the information text.
inline bool IsInfoKey(int16_t key) {
  return CommandOf(key) == Command::kInfo;
}

// Esc, the arrows, End and Del end the mode and are handed to the command loop.
inline bool IsLeavingKey(int16_t key) {
  const Command command = CommandOf(key);
  return command == Command::kRestore || command == Command::kMoveCursor ||
         command == Command::kExit || command == Command::kHidePanel;
}

// Del inside the mode: hides the panel rows until Ins or Esc, then leaves Shift-Tab in key_code.
// key_code is the global KeyCode, passed by reference; RemoveLines sets the global itself.
void RemoveLinesInMode(int16_t& key_code);
