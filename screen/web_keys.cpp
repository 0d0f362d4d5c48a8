#include "screen/web_keys.h"

#include <array>
#include <string>

#include "screen/scan_codes.h"

namespace {

constexpr KeyBytes Char(uint8_t c) {
  return {KeyBytes::kChar, c};
}
constexpr KeyBytes Extended(uint8_t scan) {
  return {KeyBytes::kExtended, scan};
}

// Keypad keys with NumLock off arrive under the names of the navigation keys printed on them;
// with NumLock on they arrive as digits. F11 and F12, which the program does not use, stay the
// browser's (full screen, developer tools).
const std::array kNamedKeys = {
    WebKey{"Enter", Char(13)},
    WebKey{"Tab", Char(9)},
    WebKey{"Shift+Tab", Extended(kScanShiftTab)},
    WebKey{"Backspace", Char(8)},
    WebKey{"Escape", Char(27)},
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

constexpr int kFunctionKeysInARow = 10;  // F1..F10 have consecutive scan codes

}  // namespace

const std::vector<WebKey>& WebKeys() {
  static const std::vector<WebKey> kKeys = [] {
    std::vector<WebKey> all(kNamedKeys.begin(), kNamedKeys.end());
    for (int n = 1; n <= kFunctionKeysInARow; ++n) {
      std::string name = "F";  // appended: GCC 12 warns falsely on "F" + a temporary string
      name += std::to_string(n);
      all.push_back({name, Extended(static_cast<uint8_t>(kScanF1 + n - 1))});
    }
    return all;
  }();
  return kKeys;
}
