#include "shell/pointer_keys.h"

#include <cstdlib>

#include "settings/field_navigation.h"
#include "settings/panel.h"
#include "settings/panel_fields.h"
#include "shell/command_keys.h"
#include "shell/display.h"
#include "shell/key_reader.h"
#include "shell/sky_cursor.h"

namespace {

// The key that a press gives where any key goes on.
constexpr int16_t kAnyKeyPress = kKeyEnter;
// An arrow in the key buffer: 0 and the scan code.
constexpr size_t kExtendedKeyBytes = 2;
// A finger lands within this many cursor steps of the cross to count as on it.
constexpr int kFingerReachSteps = 1;

// Appends count presses of the key code as the key buffer holds them: its character, or 0
// and the scan code of an extended key.
void Append(std::string& bytes, int16_t key_code, int count = 1) {
  for (int i = 0; i < count; ++i) {
    if (key_code >= kExtendedKeyBase) {
      bytes += '\0';
      bytes += static_cast<char>(key_code - kExtendedKeyBase);
    } else {
      bytes += static_cast<char>(key_code);
    }
  }
}

uint8_t FieldCount() {
  return PagingAvailable ? kFullFieldCount : kReducedFieldCount;
}

// Tab or Shift-Tab presses to the panel field under the press; none where no field is.
std::string FieldKeys(const PointerPress& press) {
  const CellPlace cell = CellAt(press.x, press.y);
  const int16_t field = FieldAtCell(cell.column, cell.row, FieldCount());
  if (field == kNoField) return {};
  return KeysToField(static_cast<uint8_t>(field));
}

// Whether a press that many steps from the cursor is on the cross as drawn.
bool OnCross(const CursorSteps& steps, bool coarse) {
  const int reach = coarse ? kFingerReachSteps : 0;
  return CursorCrossShown && std::abs(steps.across) <= reach && std::abs(steps.down) <= reach;
}

// Arrows that walk the cross to the press, then F for a press on the cross or a double press.
// From the field editor only the first arrow goes at once: it ends the edit only when the
// field's text reads as a number, and the press, read again, walks on only if it did.
PointerKeys PictureKeys(const PointerPress& press) {
  const bool editing = WaitingFor == KeyWait::kField;
  PointerKeys keys;
  if (press.continued && editing) return keys;  // the field kept its edit
  const CursorSteps steps = CursorStepsToward(press.x, press.y);
  if (!press.continued && OnCross(steps, press.coarse)) {
    Append(keys.bytes, KeyFor(Command::kHighlight));
    return keys;
  }
  Append(keys.bytes, steps.across > 0 ? kKeyRight : kKeyLeft, std::abs(steps.across));
  Append(keys.bytes, steps.down > 0 ? kKeyDown : kKeyUp, std::abs(steps.down));
  if (keys.bytes.empty() && !CursorCrossShown && press.clicks == 1) {
    // The hidden cross is where the press is: a step aside and back draws it there.
    const bool left_free = CursorStepsPossible(kKeyLeft) > 0;
    Append(keys.bytes, left_free ? kKeyLeft : kKeyRight);
    Append(keys.bytes, left_free ? kKeyRight : kKeyLeft);
  }
  if (editing && !keys.bytes.empty()) {
    keys.bytes.resize(kExtendedKeyBytes);
    keys.again = true;
    return keys;
  }
  if (press.clicks > 1) Append(keys.bytes, KeyFor(Command::kHighlight));
  return keys;
}

bool OnPanel(const PointerPress& press) {
  return CellAt(press.x, press.y).row >= kFirstPanelRow;
}

}  // namespace

std::string KeysToField(uint8_t field) {
  std::string bytes;
  const bool editing = WaitingFor == KeyWait::kField;
  if (!editing && field == CurrentField) {
    // Outside the editor the loop enters a field from a neighbour: one on and back.
    Append(bytes, kKeyTab);
    Append(bytes, kKeyShiftTab);
    return bytes;
  }
  const int16_t steps = FieldStepsBetween(CurrentField, field, FieldCount());
  Append(bytes, steps > 0 ? kKeyTab : kKeyShiftTab, std::abs(steps));
  return bytes;
}

PointerKeys PointerKeysNow(const PointerPress& press) {
  const bool commands = WaitingFor == KeyWait::kCommand || WaitingFor == KeyWait::kField;
  if (commands) return OnPanel(press) ? PointerKeys{FieldKeys(press)} : PictureKeys(press);
  // Elsewhere the second press of a double one repeats the first: only the picture reads it.
  std::string bytes;
  if (press.clicks > 1) return {bytes};
  switch (WaitingFor) {
    case KeyWait::kHighlighted:
      Append(bytes, KeyFor(Command::kName));
      break;
    case KeyWait::kNameShown:
      Append(bytes, KeyFor(Command::kInfo));
      break;
    case KeyWait::kInfoShown:
      Append(bytes, KeyFor(Command::kRestore));
      break;
    case KeyWait::kLinesRemoved:
      Append(bytes, KeyFor(Command::kShowPanel));
      break;
    default:
      Append(bytes, kAnyKeyPress);
  }
  return {bytes};
}
