// The key reader and the two globals through which routines hand the next command back to the
// command loop.
#pragma once

#include <cstdint>

// Key codes: characters give their code, extended keys 128 + their scan code.
constexpr int16_t kKeyBackspace = 8;
constexpr int16_t kKeyTab = 9;
constexpr int16_t kKeyEnter = 13;
constexpr int16_t kKeyEsc = 27;
constexpr int16_t kKeyShiftTab = 143;
constexpr int16_t kKeyF1 = 187;
constexpr int16_t kKeyF2 = 188;
constexpr int16_t kKeyF3 = 189;
constexpr int16_t kKeyF4 = 190;
constexpr int16_t kKeyUp = 200;
constexpr int16_t kKeyLeft = 203;
constexpr int16_t kKeyRight = 205;
constexpr int16_t kKeyEnd = 207;
constexpr int16_t kKeyDown = 208;
constexpr int16_t kKeyIns = 210;
constexpr int16_t kKeyDel = 211;

extern int16_t KeyCode;       // the key the command loop acts on next
extern uint8_t CurrentField;  // the panel field edited last, 0..18

// Waits for a key: its character code, or 128 + the scan code of an extended key.
void ReadKeyCode(int16_t& code);
