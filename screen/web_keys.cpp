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

// Only the keys the program uses are kept from the browser: F5 still reloads, F6 and Tab with
// Ctrl reach the address bar, F11 and F12 stay full screen and the developer tools. Keypad
// arrows with NumLock off arrive under the names of the arrows; with NumLock on as digits.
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
    WebKey{"End", Extended(kScanEnd)},
    WebKey{"Insert", Extended(kScanIns)},
    WebKey{"Delete", Extended(kScanDel)},
};

constexpr int kFunctionKeysUsed = 4;  // F1..F4, with consecutive scan codes

}  // namespace

const std::vector<WebKey>& WebKeys() {
  static const std::vector<WebKey> kKeys = [] {
    std::vector<WebKey> all(kNamedKeys.begin(), kNamedKeys.end());
    for (int n = 1; n <= kFunctionKeysUsed; ++n) {
      all.push_back({"F" + std::to_string(n), Extended(static_cast<uint8_t>(kScanF1 + n - 1))});
    }
    return all;
  }();
  return kKeys;
}
