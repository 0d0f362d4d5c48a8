// The nineteen fields of the settings panel: their numbers, and the one table of what each one
// is: its label, the cells it occupies and its kind.
#pragma once

#include <array>
#include <cstdint>

// Field numbers, also the CurrentField values and the navigation order.
enum PanelFieldNumber : uint8_t {
  kLatitudeField,
  kDayField,
  kMonthField,
  kYearField,
  kHourField,
  kMinuteField,
  kFocusField,
  kViewDirectionField,
  kViewHeightField,
  kLinearProjectionField,
  kSunField,
  kPlanetsField,
  kAutomaticStepsField,
  kRealTimeField,
  kStepYearsField,
  kStepMonthsField,
  kStepDaysField,
  kStepHoursField,
  kStepMinutesField,
};
// The reduced set (no paging) is fields 0..11, the full set fields 0..18.
constexpr uint8_t kReducedFieldCount = 12;
constexpr uint8_t kFullFieldCount = 19;

// What a field holds: a number typed in digits, or the letter Y or N.
enum class FieldKind : uint8_t { kNumber, kYesNo };

// A field of the panel: its name, the panel's words before it (as the screen's text and the
// page's form name the field; a step field's with "step" after them), its row and its first
// and last columns (panel cells, also the positions in the row strings), and its kind.
struct PanelField {
  const char* label;
  int16_t row;
  int16_t first;
  int16_t last;
  FieldKind kind;
};

// Indexed by field number.
inline constexpr std::array<PanelField, kFullFieldCount> kPanelFields = {{
    {"latitude", 23, 11, 13, FieldKind::kNumber},
    {"date, day", 23, 27, 28, FieldKind::kNumber},
    {"date, month", 23, 30, 31, FieldKind::kNumber},
    {"date, year", 23, 33, 37, FieldKind::kNumber},
    {"time, hour", 23, 46, 47, FieldKind::kNumber},
    {"time, minute", 23, 49, 50, FieldKind::kNumber},
    {"focus", 23, 68, 72, FieldKind::kNumber},
    {"view direction", 24, 16, 18, FieldKind::kNumber},
    {"view height", 24, 34, 36, FieldKind::kNumber},
    {"linear projection", 24, 59, 59, FieldKind::kYesNo},
    {"sun", 24, 68, 68, FieldKind::kYesNo},
    {"planets", 24, 80, 80, FieldKind::kYesNo},
    {"automatic steps", 25, 17, 17, FieldKind::kYesNo},
    {"realtime", 25, 29, 29, FieldKind::kYesNo},
    {"years step", 25, 38, 41, FieldKind::kNumber},
    {"months step", 25, 50, 51, FieldKind::kNumber},
    {"days step", 25, 58, 59, FieldKind::kNumber},
    {"hours step", 25, 68, 69, FieldKind::kNumber},
    {"minutes step", 25, 79, 80, FieldKind::kNumber},
}};

// The number of cells of a field.
constexpr int16_t FieldWidth(const PanelField& field) {
  return static_cast<int16_t>(field.last - field.first + 1);
}
