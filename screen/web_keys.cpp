#include "screen/web_keys.h"

#include <array>

#include "screen/scan_codes.h"

namespace {

constexpr KeyBytes Char(uint8_t c) {
  return {KeyBytes::kChar, c};
}
constexpr KeyBytes Extended(uint8_t scan) {
  return {KeyBytes::kExtended, scan};
}

// Keypad keys with NumLock off arrive under the names of the navigation keys printed on them;
// with NumLock on they arrive as digits.
constexpr std::array kKeys = {
    WebKey{"Enter", Char(13)},
    WebKey{"Tab", Char(9)},
    WebKey{"Shift+Tab", Extended(kScanShiftTab)},
    WebKey{"Backspace", Char(8)},
    WebKey{"Escape", Char(27)},
    WebKey{"F1", Extended(kScanF1)},
    WebKey{"F2", Extended(kScanF1 + 1)},
    WebKey{"F3", Extended(kScanF1 + 2)},
    WebKey{"F4", Extended(kScanF1 + 3)},
    WebKey{"F5", Extended(kScanF1 + 4)},
    WebKey{"F6", Extended(kScanF1 + 5)},
    WebKey{"F7", Extended(kScanF1 + 6)},
    WebKey{"F8", Extended(kScanF1 + 7)},
    WebKey{"F9", Extended(kScanF1 + 8)},
    WebKey{"F10", Extended(kScanF1 + 9)},
    WebKey{"F11", Extended(kScanF11)},
    WebKey{"F12", Extended(kScanF12)},
    WebKey{"ArrowUp", Extended(kScanUp)},
    WebKey{"ArrowDown", Extended(kScanDown)},
    WebKey{"ArrowLeft", Extended(kScanLeft)},
    WebKey{"ArrowRight", Extended(kScanRight)},
    WebKey{"Home", Extended(kScanHome)},
    WebKey{"End", Extended(kScanEnd)},
    WebKey{"PageUp", Extended(kScanPageUp)},
    WebKey{"PageDown", Extended(kScanPageDown)},
    WebKey{"Insert", Extended(kScanIns)},
    WebKey{"Delete", Extended(kScanDel)},
};

}  // namespace

std::span<const WebKey> WebKeys() {
  return kKeys;
}
