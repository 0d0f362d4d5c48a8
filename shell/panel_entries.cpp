#include "shell/panel_entries.h"

#include <array>

#include "settings/field_editor.h"
#include "settings/panel.h"
#include "settings/panel_fields.h"
#include "shell/display.h"
#include "shell/key_reader.h"
#include "shell/pointer_keys.h"

namespace {

// The fields by the words of the panel that stand before them.
constexpr std::array<const char*, kFullFieldCount> kFieldNames = {
    "latitude",     "date, day", "date, month",     "date, year",  "time, hour",
    "time, minute", "focus",     "view direction",  "view height", "linear projection",
    "sun",          "planets",   "automatic steps", "realtime",    "years step",
    "months step",  "days step", "hours step",      "minutes step"};

const std::string& RowString(int16_t row) {
  return row == kStatusRow ? PanelRow23 : row == kStatusRow + 1 ? PanelRow24 : PanelRow25;
}

bool IsYesNoField(uint8_t field) {
  return field >= kLinearProjectionField && field <= kRealTimeField;
}

}  // namespace

const char* FieldName(uint8_t field) {
  return kFieldNames[field];
}

std::string ShownFieldText(uint8_t field) {
  const PanelField& f = kPanelFields[field];
  const std::string& row = ShownRowText(RowString(f.row), f.row);
  if (static_cast<int>(row.size()) < f.last) return std::string(FieldWidth(f), ' ');
  return row.substr(static_cast<size_t>(f.first - 1), static_cast<size_t>(FieldWidth(f)));
}

std::vector<FieldEntry> FieldEntriesNow() {
  std::vector<FieldEntry> entries;
  if (WaitingFor != KeyWait::kCommand && WaitingFor != KeyWait::kField) return entries;
  const uint8_t count = PagingAvailable ? kFullFieldCount : kReducedFieldCount;
  for (uint8_t field = 0; field < count; ++field) {
    entries.push_back(
        {kFieldNames[field], IsYesNoField(field), ShownFieldText(field), KeysToField(field)});
  }
  return entries;
}
