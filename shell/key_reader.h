// The key reader and the two globals through which routines hand the next command back to the
// command loop.
#pragma once

#include <cstdint>

#include "screen/scan_codes.h"

// Key codes: characters give their code, extended keys 128 + their scan code.
constexpr int16_t kExtendedKeyBase = 128;
constexpr int16_t ExtendedKey(uint8_t scan_code) {
  return static_cast<int16_t>(kExtendedKeyBase + scan_code);
}

constexpr int16_t kKeyBackspace = 8;
constexpr int16_t kKeyTab = 9;
constexpr int16_t kKeyEnter = 13;
constexpr int16_t kKeyEsc = 27;
constexpr int16_t kKeyShiftTab = ExtendedKey(kScanShiftTab);
constexpr int16_t kKeyF1 = ExtendedKey(kScanF1);
constexpr int16_t kKeyF2 = ExtendedKey(kScanF2);
constexpr int16_t kKeyF3 = ExtendedKey(kScanF3);
constexpr int16_t kKeyF4 = ExtendedKey(kScanF4);
constexpr int16_t kKeyUp = ExtendedKey(kScanUp);
constexpr int16_t kKeyLeft = ExtendedKey(kScanLeft);
constexpr int16_t kKeyRight = ExtendedKey(kScanRight);
constexpr int16_t kKeyEnd = ExtendedKey(kScanEnd);
constexpr int16_t kKeyDown = ExtendedKey(kScanDown);
constexpr int16_t kKeyIns = ExtendedKey(kScanIns);
constexpr int16_t kKeyDel = ExtendedKey(kScanDel);

extern int16_t KeyCode;       // the key the command loop acts on next
extern uint8_t CurrentField;  // the panel field being edited, else the one edited last, 0..18

// Where the program reads keys now, so that a pointer press can be turned into the keys that
// act there. Each place that reads keys sets it before it reads.
enum class KeyWait : uint8_t {
  kAnyKey,        // a text screen, a finished picture, an animation: any key goes on
  kCommand,       // the command loop, outside the field editor
  kField,         // the field editor, on field CurrentField
  kHighlighted,   // the highlight mode, before the name or info
  kNameShown,     // the highlight mode's name display
  kInfoShown,     // the highlight mode's info display
  kLinesRemoved,  // the panel is hidden until Ins or Esc
};
extern KeyWait WaitingFor;

// Waits for a key: its character code, or the ExtendedKey of an extended key's scan code.
void ReadKeyCode(int16_t& code);
