/*
 * Offers the panel's fields to an outside form, cutting each text from the row as shown and
 * pairing it with the keys that reach the field from the current wait state.
 */
#include "shell/panel_entries.h"

#include "settings/field_editor.h"
#include "settings/panel.h"
#include "settings/panel_fields.h"
#include "shell/display.h"
#include "shell/key_reader.h"
#include "shell/pointer_keys.h"

const char* FieldName(uint8_t field) {
  return kPanelFields[field].label;
}

std::string ShownFieldText(uint8_t field) {
  const PanelField& f = kPanelFields[field];
  const std::string& row = ShownRowText(PanelRowText(f.row), f.row);
  // Columns count from 1, so a field starting at column 5 begins at index 4. A row ending before
  // the field's last column gives blanks.
  if (static_cast<int>(row.size()) < f.last) return std::string(FieldWidth(f), ' ');
  return row.substr(static_cast<size_t>(f.first - 1), static_cast<size_t>(FieldWidth(f)));
}

std::vector<FieldEntry> FieldEntriesNow() {
  std::vector<FieldEntry> entries;
  if (WaitingFor != KeyWait::kCommand && WaitingFor != KeyWait::kField) return entries;
  const uint8_t count = PagingAvailable ? kFullFieldCount : kReducedFieldCount;
  for (uint8_t field = 0; field < count; ++field) {
    entries.push_back({FieldName(field), kPanelFields[field].kind == FieldKind::kYesNo,
                       ShownFieldText(field), KeysToField(field)});
  }
  return entries;
}
