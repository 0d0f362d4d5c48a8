#include "settings/field_navigation.h"

#include "settings/panel_fields.h"
#include "shell/key_reader.h"

void ReturnToLatitudeField() {
  CurrentField = kDayField;  // Shift-Tab from the day field goes back to the latitude
  KeyCode = kKeyShiftTab;
}

int16_t FieldAtCell(int16_t column, int16_t row, uint8_t field_count) {
  for (uint8_t field = 0; field < field_count; ++field) {
    const PanelField& f = kPanelFields[field];
    if (f.row == row && column <= f.last) return field;
  }
  return kNoField;
}

int16_t FieldStepsBetween(uint8_t from, uint8_t to, uint8_t field_count) {
  const int forward = (to - from + field_count) % field_count;
  const int backward = (from - to + field_count) % field_count;
  return static_cast<int16_t>(forward <= backward ? forward : -backward);
}
