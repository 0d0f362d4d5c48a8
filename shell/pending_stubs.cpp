// Temporary stand-ins for commands that are still being built.
#include "info/highlight.h"
#include "settings/animation.h"
#include "shell/key_reader.h"

void RunAutomaticSteps() {
  KeyCode = 143;
  CurrentField = 1;
}
void RunRealTime() {
  KeyCode = 143;
  CurrentField = 1;
}
void HighlightMode(int16_t, int16_t, int16_t& key, SavedImage&) {
  ReadKeyCode(key);
  CurrentField = 0;
}
