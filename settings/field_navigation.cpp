/*
 * Turns a move between panel fields into an edit of the field reached. The next and previous calls
 * pick the neighbour in a ring of the first 12 or 19 field numbers, and the edit runs to its end
 * inside the call, so the key that ended it is already in KeyCode on return. The cell lookup and
 * the step count only calculate and change no state.
 */
#include "settings/field_navigation.h"

#include "screen/graph.h"
#include "settings/field_handlers.h"
#include "settings/panel_fields.h"
#include "shell/key_reader.h"

namespace {

// Edits the given field with the colour current now. The handlers work on the globals
// CurrentField and KeyCode; their results are handed back through the parameters as well.
void RunField(uint8_t field, uint8_t& current_field, int16_t& key_code) {
  EditField(field, GetColor());
  current_field = CurrentField;
  key_code = KeyCode;
}

void NextInSet(uint8_t count, uint8_t& current_field, int16_t& key_code) {
  // A current field outside the set edits nothing and keeps the key as it was.
  if (current_field >= count) return;
  const auto next = static_cast<uint8_t>(current_field + 1 == count ? 0 : current_field + 1);
  RunField(next, current_field, key_code);
}

void PreviousInSet(uint8_t count, uint8_t& current_field, int16_t& key_code) {
  if (current_field >= count) return;
  const auto previous = static_cast<uint8_t>(current_field == 0 ? count - 1 : current_field - 1);
  RunField(previous, current_field, key_code);
}

}  // namespace

void NextFieldFull(uint8_t& current_field, int16_t& key_code) {
  NextInSet(kFullFieldCount, current_field, key_code);
}

void PreviousFieldFull(uint8_t& current_field, int16_t& key_code) {
  PreviousInSet(kFullFieldCount, current_field, key_code);
}

void NextFieldReduced(uint8_t& current_field, int16_t& key_code) {
  NextInSet(kReducedFieldCount, current_field, key_code);
}

void PreviousFieldReduced(uint8_t& current_field, int16_t& key_code) {
  PreviousInSet(kReducedFieldCount, current_field, key_code);
}

void ReturnToLatitudeField() {
  CurrentField = kDayField;  // Shift-Tab from the day field goes back to the latitude
  KeyCode = kKeyShiftTab;
}

int16_t FieldAtCell(int16_t column, int16_t row, uint8_t field_count) {
  for (uint8_t field = 0; field < field_count; ++field) {
    const PanelField& f = kPanelFields[field];
    // The table lists a row's fields from left to right, so the first one ending at or after the
    // column owns it: column 20 of row 23 passes latitude (ends at 13) and gives the day (ends at
    // 28).
    if (f.row == row && column <= f.last) return field;
  }
  return kNoField;
}

int16_t FieldStepsBetween(uint8_t from, uint8_t to, uint8_t field_count) {
  // Adding field_count keeps the remainder from going negative: from 1 to 11 of 12 fields, forward
  // is 10 and backward 2, giving -2.
  const int forward = (to - from + field_count) % field_count;
  const int backward = (from - to + field_count) % field_count;
  return static_cast<int16_t>(forward <= backward ? forward : -backward);
}
