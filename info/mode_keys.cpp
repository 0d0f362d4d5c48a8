#include "info/mode_keys.h"

#include "shell/command_loop.h"

void RemoveLinesInMode(int16_t& key_code) {
  RemoveLines();
  key_code = KeyCode;
}
