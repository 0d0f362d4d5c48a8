#include "settings/field_handlers.h"

#include <string>

#include "astro/vectors.h"
#include "settings/date_arithmetic.h"
#include "settings/field_editor.h"
#include "settings/panel.h"
#include "settings/settings.h"
#include "shell/key_reader.h"
#include "sky/colour.h"

namespace {

// Shows the field in green, edits it and returns the number typed.
int32_t EditNumber(uint8_t field) {
  const PanelField& f = kPanelFields[field];
  std::string& text = PanelRowText(f.row);
  SetDrawColour(kEditingColour);
  WriteCells(text, f.first, f.last, f.first, f.row);
  CurrentField = field;
  WaitingFor = KeyWait::kField;
  int32_t value = 0;
  EditNumberField(text, KeyCode, f.first, f.last, f.row, value);
  return value;
}

// Redraws the field from its row text in the given colour.
void ShowField(uint8_t field, int16_t colour) {
  const PanelField& f = kPanelFields[field];
  SetDrawColour(colour);
  WriteCells(PanelRowText(f.row), f.first, f.last, f.first, f.row);
}

// The Settings switch of a Y/N field.
bool& SwitchOf(uint8_t field) {
  switch (field) {
    case kLinearProjectionField:
      return Settings.LinearProjection;
    case kSunField:
      return Settings.ShowSun;
    case kPlanetsField:
      return Settings.ShowPlanets;
    case kAutomaticStepsField:
      return Settings.AutomaticSteps;
    default:  // the realtime field
      return Settings.RealTime;
  }
}

void EditSwitch(uint8_t field) {
  const PanelField& f = kPanelFields[field];
  CurrentField = field;
  WaitingFor = KeyWait::kField;
  EditYesNoField(PanelRowText(f.row), KeyCode, f.first, f.row, SwitchOf(field));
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

// Stores a number typed into a numeric field by the field's value rule; the day, month, hour
// and minute fields are then shown as two digits of the value stored.
void StoreTypedNumber(uint8_t field, int32_t value) {
  const auto two_digits = [field](int16_t stored) {
    const PanelField& f = kPanelFields[field];
    PanelRowText(f.row).replace(static_cast<size_t>(f.first - 1), FieldWidth(f),
                                FormatNumber(stored, FieldWidth(f)));
  };
  switch (field) {
    case kLatitudeField:
      Settings.Latitude = Low16Bits(value);
      Settings.LatitudeRad = DegToRad(value);
      break;
    case kDayField:
      two_digits(Settings.Day = WrapFromOne(value, kDaysInLongestMonth));
      break;
    case kMonthField:
      two_digits(Settings.Month = WrapFromOne(value, kMonthsPerYear));
      break;
    case kYearField:
      Settings.Year = value;
      break;
    case kHourField:
      two_digits(Settings.Hour = WrapFromZero(value, kHoursPerDay));
      break;
    case kMinuteField:
      two_digits(Settings.Minute = WrapFromZero(value, kMinutesPerHour));
      break;
    case kFocusField:
      Settings.Focus = value;
      break;
    case kViewDirectionField:
      Settings.ViewDirection = value;
      break;
    case kViewHeightField:
      Settings.ViewHeight = value;
      Settings.ViewHeightRad = DegToRad(value);
      break;
    case kStepYearsField:
      Settings.StepYears = value;
      break;
    case kStepMonthsField:
      Settings.StepMonths = Low16Bits(value);
      break;
    case kStepDaysField:
      Settings.StepDays = Low16Bits(value);
      break;
    case kStepHoursField:
      Settings.StepHours = Low16Bits(value);
      break;
    case kStepMinutesField:
      Settings.StepMinutes = Low16Bits(value);
      break;
    default:
      break;
  }
}

void EditNumeric(uint8_t field, int16_t colour) {
  StoreTypedNumber(field, EditNumber(field));
  ShowField(field, colour);
}

bool IsSwitchField(uint8_t field) {
  return kPanelFields[field].kind == FieldKind::kYesNo;
}

// The text as the field's cells hold it once typed over the whole field: blanks after it.
std::string PaddedToField(uint8_t field, std::string text) {
  text.resize(static_cast<size_t>(FieldWidth(kPanelFields[field])), ' ');
  return text;
}

// Reads a text typed over the whole field: "Y" or "N" for a Y/N field, the field's number
// parse for a number field (value receives the number). False for a text the field refuses.
bool ReadFieldText(uint8_t field, const std::string& text, int32_t& value) {
  const int16_t width = FieldWidth(kPanelFields[field]);
  if (text.size() > static_cast<size_t>(width)) return false;
  if (IsSwitchField(field)) return text == "Y" || text == "N";
  return ParseFieldNumber(PaddedToField(field, text), 1, width, value);
}

}  // namespace

void EditField(uint8_t field, int16_t colour) {
  if (IsSwitchField(field)) {
    EditSwitch(field);
  } else {
    EditNumeric(field, colour);
  }
}

void EditLatitude(int16_t colour) {
  EditNumeric(kLatitudeField, colour);
}

void EditDay(int16_t colour) {
  EditNumeric(kDayField, colour);
}

void EditMonth(int16_t colour) {
  EditNumeric(kMonthField, colour);
}

void EditYear(int16_t colour) {
  EditNumeric(kYearField, colour);
}

void EditHour(int16_t colour) {
  EditNumeric(kHourField, colour);
}

void EditMinute(int16_t colour) {
  EditNumeric(kMinuteField, colour);
}

void EditFocus(int16_t colour) {
  EditNumeric(kFocusField, colour);
}

void EditViewDirection(int16_t colour) {
  EditNumeric(kViewDirectionField, colour);
}

void EditViewHeight(int16_t colour) {
  EditNumeric(kViewHeightField, colour);
}

void EditLinearProjection(int16_t) {
  EditSwitch(kLinearProjectionField);
}

void EditSun(int16_t) {
  EditSwitch(kSunField);
}

void EditPlanets(int16_t) {
  EditSwitch(kPlanetsField);
}

void EditAutomaticSteps(int16_t) {
  EditSwitch(kAutomaticStepsField);
}

void EditRealTime(int16_t) {
  EditSwitch(kRealTimeField);
}

void EditStepYears(int16_t colour) {
  EditNumeric(kStepYearsField, colour);
}

void EditStepMonths(int16_t colour) {
  EditNumeric(kStepMonthsField, colour);
}

void EditStepDays(int16_t colour) {
  EditNumeric(kStepDaysField, colour);
}

void EditStepHours(int16_t colour) {
  EditNumeric(kStepHoursField, colour);
}

void EditStepMinutes(int16_t colour) {
  EditNumeric(kStepMinutesField, colour);
}

bool FieldTakesText(uint8_t field, const std::string& text) {
  int32_t value = 0;
  return ReadFieldText(field, text, value);
}

std::string FieldRangeText(uint8_t field) {
  const std::string nines(static_cast<size_t>(FieldWidth(kPanelFields[field])), '9');
  std::string range = "-";  // appended: GCC 12 warns falsely on "-" + a temporary string
  range.append(nines, 1).append(" to ").append(nines);
  return range;
}

void EnterFieldText(uint8_t field, const std::string& text) {
  int32_t value = 0;
  if (!ReadFieldText(field, text, value)) return;
  const PanelField& f = kPanelFields[field];
  PanelRowText(f.row).replace(static_cast<size_t>(f.first - 1),
                              static_cast<size_t>(FieldWidth(kPanelFields[field])),
                              PaddedToField(field, text));
  if (IsSwitchField(field)) {
    SwitchOf(field) = text == "Y";
  } else {
    StoreTypedNumber(field, value);
  }
}
