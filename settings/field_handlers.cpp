#include "settings/field_handlers.h"

#include <array>
#include <string>

#include "astro/vectors.h"
#include "screen/graph.h"
#include "settings/date_arithmetic.h"
#include "settings/field_editor.h"
#include "settings/field_navigation.h"
#include "settings/panel.h"
#include "settings/settings.h"
#include "shell/key_reader.h"
#include "sky/colour.h"

namespace {

std::string& RowText(int16_t row) {
  if (row == 23) return PanelRow23;
  if (row == 24) return PanelRow24;
  return PanelRow25;
}

// Shows the field in green, edits it and returns the number typed.
int32_t EditNumber(uint8_t field) {
  const PanelField& f = PanelFields[field];
  std::string& text = RowText(f.row);
  SetDrawColour(kEditingColour);
  WriteCells(text, f.first, f.last, f.first, f.row);
  CurrentField = field;
  int32_t value = 0;
  EditNumberField(text, KeyCode, f.first, f.last, f.row, value);
  return value;
}

// Redraws the field from its row text in the given colour.
void ShowField(uint8_t field, int16_t colour) {
  const PanelField& f = PanelFields[field];
  SetDrawColour(colour);
  WriteCells(RowText(f.row), f.first, f.last, f.first, f.row);
}

// Rewrites the field as two digits with a leading zero and redraws it.
void ShowTwoDigits(uint8_t field, int32_t value, int16_t colour) {
  const PanelField& f = PanelFields[field];
  RowText(f.row).replace(static_cast<size_t>(f.first - 1), FieldWidth(f),
                         FormatNumber(value, FieldWidth(f)));
  ShowField(field, colour);
}

void EditSwitch(uint8_t field, bool& flag) {
  const PanelField& f = PanelFields[field];
  EditYesNoField(RowText(f.row), KeyCode, f.first, f.row, flag);
  CurrentField = field;
}

// Returns value brought into 1..count: count added once to a value <= 0, then count
// subtracted while above count.
int16_t WrapFromOne(int32_t value, int32_t count) {
  if (value <= 0) value += count;
  while (value > count) value -= count;
  return static_cast<int16_t>(value);
}

// Returns value brought into 0..count - 1 the same way.
int16_t WrapFromZero(int32_t value, int32_t count) {
  if (value < 0) value += count;
  while (value >= count) value -= count;
  return static_cast<int16_t>(value);
}

int16_t Low16Bits(int32_t value) {
  return static_cast<int16_t>(value);
}

using FieldHandler = void (*)(int16_t colour);
constexpr std::array<FieldHandler, kFullFieldCount> kHandlers = {
    EditLatitude,   EditDay,      EditMonth,          EditYear,       EditHour,
    EditMinute,     EditFocus,    EditViewDirection,  EditViewHeight, EditLinearProjection,
    EditSun,        EditPlanets,  EditAutomaticSteps, EditRealTime,   EditStepYears,
    EditStepMonths, EditStepDays, EditStepHours,      EditStepMinutes};

// Edits the given field with the colour current now. The handlers work on the globals
// CurrentField and KeyCode; their results are handed back through the parameters as well.
void RunField(uint8_t field, uint8_t& current_field, int16_t& key_code) {
  kHandlers[field](GetColor());
  current_field = CurrentField;
  key_code = KeyCode;
}

void NextInSet(uint8_t count, uint8_t& current_field, int16_t& key_code) {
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

void EditLatitude(int16_t colour) {
  const int32_t value = EditNumber(kLatitudeField);
  Settings.Latitude = Low16Bits(value);
  Settings.LatitudeRad = DegToRad(value);
  ShowField(kLatitudeField, colour);
}

void EditDay(int16_t colour) {
  Settings.Day = WrapFromOne(EditNumber(kDayField), kDaysInLongestMonth);
  ShowTwoDigits(kDayField, Settings.Day, colour);
}

void EditMonth(int16_t colour) {
  Settings.Month = WrapFromOne(EditNumber(kMonthField), kMonthsPerYear);
  ShowTwoDigits(kMonthField, Settings.Month, colour);
}

void EditYear(int16_t colour) {
  Settings.Year = EditNumber(kYearField);
  ShowField(kYearField, colour);
}

void EditHour(int16_t colour) {
  Settings.Hour = WrapFromZero(EditNumber(kHourField), kHoursPerDay);
  ShowTwoDigits(kHourField, Settings.Hour, colour);
}

void EditMinute(int16_t colour) {
  Settings.Minute = WrapFromZero(EditNumber(kMinuteField), kMinutesPerHour);
  ShowTwoDigits(kMinuteField, Settings.Minute, colour);
}

void EditFocus(int16_t colour) {
  Settings.Focus = EditNumber(kFocusField);
  ShowField(kFocusField, colour);
}

void EditViewDirection(int16_t colour) {
  Settings.ViewDirection = EditNumber(kViewDirectionField);
  ShowField(kViewDirectionField, colour);
}

void EditViewHeight(int16_t colour) {
  const int32_t value = EditNumber(kViewHeightField);
  Settings.ViewHeight = value;
  Settings.ViewHeightRad = DegToRad(value);
  ShowField(kViewHeightField, colour);
}

void EditLinearProjection(int16_t) {
  EditSwitch(kLinearProjectionField, Settings.LinearProjection);
}

void EditSun(int16_t) {
  EditSwitch(kSunField, Settings.ShowSun);
}

void EditPlanets(int16_t) {
  EditSwitch(kPlanetsField, Settings.ShowPlanets);
}

void EditAutomaticSteps(int16_t) {
  EditSwitch(kAutomaticStepsField, Settings.AutomaticSteps);
}

void EditRealTime(int16_t) {
  EditSwitch(kRealTimeField, Settings.RealTime);
}

void EditStepYears(int16_t colour) {
  Settings.StepYears = EditNumber(kStepYearsField);
  ShowField(kStepYearsField, colour);
}

void EditStepMonths(int16_t colour) {
  Settings.StepMonths = Low16Bits(EditNumber(kStepMonthsField));
  ShowField(kStepMonthsField, colour);
}

void EditStepDays(int16_t colour) {
  Settings.StepDays = Low16Bits(EditNumber(kStepDaysField));
  ShowField(kStepDaysField, colour);
}

void EditStepHours(int16_t colour) {
  Settings.StepHours = Low16Bits(EditNumber(kStepHoursField));
  ShowField(kStepHoursField, colour);
}

void EditStepMinutes(int16_t colour) {
  Settings.StepMinutes = Low16Bits(EditNumber(kStepMinutesField));
  ShowField(kStepMinutesField, colour);
}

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
