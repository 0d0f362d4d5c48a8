#include "settings/field_navigation.h"

#include "settings/panel_fields.h"
#include "shell/key_reader.h"

void ReturnToLatitudeField() {
  CurrentField = kDayField;  // Shift-Tab from the day field goes back to the latitude
  KeyCode = kKeyShiftTab;
}
