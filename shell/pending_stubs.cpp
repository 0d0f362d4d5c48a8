// Temporary stand-ins for commands that are still being built.
#include "info/highlight.h"
#include "shell/key_reader.h"

void HighlightMode(int16_t, int16_t, int16_t& key, SavedImage&) {
  ReadKeyCode(key);
  CurrentField = 0;
}
