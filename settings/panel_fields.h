// The nineteen fields of the settings panel: their numbers and the cells each one occupies.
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

// Where a field lies in the panel: its row and its first and last columns.
struct PanelField {
  int16_t row;
  int16_t first;
  int16_t last;
};

// Indexed by field number.
inline constexpr std::array<PanelField, kFullFieldCount> kPanelFields = {{
    {23, 11, 13},  // latitude
    {23, 27, 28},  // day
    {23, 30, 31},  // month
    {23, 33, 37},  // year
    {23, 46, 47},  // hour
    {23, 49, 50},  // minute
    {23, 68, 72},  // focus
    {24, 16, 18},  // view direction
    {24, 34, 36},  // view height
    {24, 59, 59},  // linear projection
    {24, 68, 68},  // sun
    {24, 80, 80},  // planets
    {25, 17, 17},  // automatic steps
    {25, 29, 29},  // realtime
    {25, 38, 41},  // step years
    {25, 50, 51},  // step months
    {25, 58, 59},  // step days
    {25, 68, 69},  // step hours
    {25, 79, 80},  // step minutes
}};

// The number of cells of a field.
constexpr int16_t FieldWidth(const PanelField& field) {
  return static_cast<int16_t>(field.last - field.first + 1);
}
