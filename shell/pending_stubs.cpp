// Temporary stand-ins for commands that are still being built.
#include "info/highlight.h"
#include "settings/animation.h"
#include "settings/field_navigation.h"
#include "shell/key_reader.h"
#include "sky/draw_sky.h"

namespace {
bool IsCommandKey(int16_t k) {
  switch (k) {
    case 9:
    case 13:
    case 68:
    case 70:
    case 100:
    case 102:
    case 143:
    case 187:
    case 188:
    case 200:
    case 203:
    case 205:
    case 207:
    case 208:
    case 211:
      return true;
    default:
      return false;
  }
}
void WaitCommand(int16_t& key) {
  do {
    ReadKeyCode(key);
  } while (!IsCommandKey(key));
}
}  // namespace

void NextFieldFull(uint8_t&, int16_t& key) {
  WaitCommand(key);
}
void PreviousFieldFull(uint8_t&, int16_t& key) {
  WaitCommand(key);
}
void NextFieldReduced(uint8_t&, int16_t& key) {
  WaitCommand(key);
}
void PreviousFieldReduced(uint8_t&, int16_t& key) {
  WaitCommand(key);
}
void DrawSky() {
  KeyCode = 143;
  CurrentField = 1;
}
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
