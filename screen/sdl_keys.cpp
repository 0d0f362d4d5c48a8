/*
 * Splits keyboard input between two SDL events so that a key press is not delivered twice.
 * Key-down events yield control characters and extended scan codes by physical key, while
 * printable characters are left to the text event, filtered down to ASCII. The keypad belongs to
 * either side, depending on NumLock.
 */
#include "screen/sdl_keys.h"

#include "screen/scan_codes.h"

namespace {

KeyBytes Char(uint8_t c) {
  return {KeyBytes::kChar, c};
}
KeyBytes Extended(uint8_t scan) {
  return {KeyBytes::kExtended, scan};
}

// Keypad keys with NumLock off act as the navigation keys printed on them.
KeyBytes KeypadNavigation(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_KP_8:
      return Extended(kScanUp);
    case SDL_SCANCODE_KP_2:
      return Extended(kScanDown);
    case SDL_SCANCODE_KP_4:
      return Extended(kScanLeft);
    case SDL_SCANCODE_KP_6:
      return Extended(kScanRight);
    case SDL_SCANCODE_KP_7:
      return Extended(kScanHome);
    case SDL_SCANCODE_KP_1:
      return Extended(kScanEnd);
    case SDL_SCANCODE_KP_9:
      return Extended(kScanPageUp);
    case SDL_SCANCODE_KP_3:
      return Extended(kScanPageDown);
    case SDL_SCANCODE_KP_0:
      return Extended(kScanIns);
    case SDL_SCANCODE_KP_PERIOD:
      return Extended(kScanDel);
    default:
      // Keypad 5 and keys that are not on the keypad end here with an empty result.
      return {};
  }
}

}  // namespace

KeyBytes TranslateKeyDown(SDL_Scancode scancode, Uint16 modifiers) {
  // SDL numbers F1 to F10 consecutively, and the scan codes are taken to run the same way: F3
  // gives kScanF1 + 2. F11 and F12 have codes of their own below.
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    return Extended(static_cast<uint8_t>(kScanF1 + (scancode - SDL_SCANCODE_F1)));
  }
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Char(13);
    case SDL_SCANCODE_TAB:
      return (modifiers & KMOD_SHIFT) ? Extended(kScanShiftTab) : Char(9);
    case SDL_SCANCODE_BACKSPACE:
      return Char(8);
    case SDL_SCANCODE_ESCAPE:
      return Char(27);
    case SDL_SCANCODE_F11:
      return Extended(kScanF11);
    case SDL_SCANCODE_F12:
      return Extended(kScanF12);
    case SDL_SCANCODE_UP:
      return Extended(kScanUp);
    case SDL_SCANCODE_DOWN:
      return Extended(kScanDown);
    case SDL_SCANCODE_LEFT:
      return Extended(kScanLeft);
    case SDL_SCANCODE_RIGHT:
      return Extended(kScanRight);
    case SDL_SCANCODE_HOME:
      return Extended(kScanHome);
    case SDL_SCANCODE_END:
      return Extended(kScanEnd);
    case SDL_SCANCODE_PAGEUP:
      return Extended(kScanPageUp);
    case SDL_SCANCODE_PAGEDOWN:
      return Extended(kScanPageDown);
    case SDL_SCANCODE_INSERT:
      return Extended(kScanIns);
    case SDL_SCANCODE_DELETE:
      return Extended(kScanDel);
    default:
      break;
  }
  // This must follow the switch, so that Enter, the arrows and the other keys above work whatever
  // NumLock says. With NumLock off, keypad 8 goes on to become the up arrow.
  if (modifiers & KMOD_NUM) return {};  // the digit comes as text
  return KeypadNavigation(scancode);
}

std::string TranslateText(const char* utf8) {
  std::string characters;
  for (const char* p = utf8; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    // Works byte by byte without decoding: every byte of a multi-byte UTF-8 character is 128 or
    // more, so such a character vanishes whole and "aé" leaves "a". Control codes and 127 are
    // dropped too.
    if (c >= 32 && c < 127) characters += static_cast<char>(c);
  }
  return characters;
}
