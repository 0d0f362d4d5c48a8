// Translation of window key events into the program's keys.
#include "screen/sdl_keys.h"

#include <gtest/gtest.h>

#include "screen/scan_codes.h"

namespace {

// Checks how key-down events and text events share the keyboard. TranslateKeyDown turns control
// and navigation keys into a character or an extended scan code, and TranslateText supplies the
// printable characters. A printable key gives kNone on key-down, since its text event delivers it
// and it would otherwise arrive twice. Shift decides between Tab and Shift-Tab, and NumLock
// between keypad navigation and digits.
TEST(SdlKeysTest, KeyDownEvents) {
  struct Case {
    SDL_Scancode scancode;
    Uint16 modifiers;
    // The kind says how to read the code: kChar 9 is the Tab character itself, kExtended 59 is the
    // scan code of F1.
    KeyBytes::Kind kind;
    uint8_t code;
  } cases[] = {
      {SDL_SCANCODE_TAB, KMOD_NONE, KeyBytes::kChar, 9},
      {SDL_SCANCODE_TAB, KMOD_LSHIFT, KeyBytes::kExtended, kScanShiftTab},
      {SDL_SCANCODE_TAB, KMOD_RSHIFT | KMOD_NUM, KeyBytes::kExtended, kScanShiftTab},
      {SDL_SCANCODE_RETURN, KMOD_NONE, KeyBytes::kChar, 13},
      {SDL_SCANCODE_KP_ENTER, KMOD_NUM, KeyBytes::kChar, 13},
      {SDL_SCANCODE_ESCAPE, KMOD_NONE, KeyBytes::kChar, 27},
      {SDL_SCANCODE_BACKSPACE, KMOD_NONE, KeyBytes::kChar, 8},
      {SDL_SCANCODE_F1, KMOD_NONE, KeyBytes::kExtended, 59},
      {SDL_SCANCODE_F4, KMOD_NONE, KeyBytes::kExtended, 62},
      {SDL_SCANCODE_F10, KMOD_NONE, KeyBytes::kExtended, 68},
      {SDL_SCANCODE_F12, KMOD_NONE, KeyBytes::kExtended, 134},
      {SDL_SCANCODE_UP, KMOD_NONE, KeyBytes::kExtended, kScanUp},
      {SDL_SCANCODE_LEFT, KMOD_NUM, KeyBytes::kExtended, kScanLeft},
      {SDL_SCANCODE_END, KMOD_NONE, KeyBytes::kExtended, kScanEnd},
      {SDL_SCANCODE_INSERT, KMOD_NONE, KeyBytes::kExtended, kScanIns},
      {SDL_SCANCODE_DELETE, KMOD_NONE, KeyBytes::kExtended, kScanDel},
      // Keypad with NumLock off: navigation keys; with NumLock on the digit comes as text.
      {SDL_SCANCODE_KP_8, KMOD_NONE, KeyBytes::kExtended, kScanUp},
      {SDL_SCANCODE_KP_6, KMOD_NONE, KeyBytes::kExtended, kScanRight},
      {SDL_SCANCODE_KP_1, KMOD_NONE, KeyBytes::kExtended, kScanEnd},
      {SDL_SCANCODE_KP_0, KMOD_NONE, KeyBytes::kExtended, kScanIns},
      {SDL_SCANCODE_KP_PERIOD, KMOD_NONE, KeyBytes::kExtended, kScanDel},
      {SDL_SCANCODE_KP_8, KMOD_NUM, KeyBytes::kNone, 0},
      // Printable keys come only from text events, never twice.
      {SDL_SCANCODE_D, KMOD_NONE, KeyBytes::kNone, 0},
      {SDL_SCANCODE_1, KMOD_LSHIFT, KeyBytes::kNone, 0},
      {SDL_SCANCODE_SPACE, KMOD_NONE, KeyBytes::kNone, 0},
  };
  for (const Case& c : cases) {
    const KeyBytes key = TranslateKeyDown(c.scancode, c.modifiers);
    EXPECT_EQ(key.kind, c.kind) << SDL_GetScancodeName(c.scancode);
    // The code is compared for kNone as well, so an ignored key must carry 0.
    EXPECT_EQ(key.code, c.code) << SDL_GetScancodeName(c.scancode);
  }
}

TEST(SdlKeysTest, TextEventsKeepPrintableAscii) {
  EXPECT_EQ(TranslateText("D"), "D");
  EXPECT_EQ(TranslateText("-5 "), "-5 ");
  // The two bytes C3 A4 are one UTF-8 letter outside ASCII. Both are dropped and the y after them
  // is kept.
  EXPECT_EQ(TranslateText("\xc3\xa4y"), "y") << "no code page 437 text input for others";
}

}  // namespace
