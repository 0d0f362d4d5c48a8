// The nineteen fields of the settings panel: each handler sets CurrentField to its number,
// edits its field once, stores the value into the Settings and redraws the field in the given
// colour. Keys are read into KeyCode, which holds the key that ended the edit on return.
#pragma once

#include <cstdint>
#include <string>

#include "settings/panel_fields.h"

void EditLatitude(int16_t colour);
void EditDay(int16_t colour);
void EditMonth(int16_t colour);
void EditYear(int16_t colour);
void EditHour(int16_t colour);
void EditMinute(int16_t colour);
void EditFocus(int16_t colour);
void EditViewDirection(int16_t colour);
void EditViewHeight(int16_t colour);
// The Y/N fields redraw their letter in the colour current at the call; colour is not used.
void EditLinearProjection(int16_t colour);
void EditSun(int16_t colour);
void EditPlanets(int16_t colour);
void EditAutomaticSteps(int16_t colour);
void EditRealTime(int16_t colour);
void EditStepYears(int16_t colour);
void EditStepMonths(int16_t colour);
void EditStepDays(int16_t colour);
void EditStepHours(int16_t colour);
void EditStepMinutes(int16_t colour);

// Edits the field as its handler above does, by the field's kind.
void EditField(uint8_t field, int16_t colour);

// Whether a field takes text typed over the whole field and the edit ended: a number field by
// the field's number parse (blanks after the number, a lone "-" or nothing read as 0), a Y/N
// field "Y" or "N".
bool FieldTakesText(uint8_t field, const std::string& text);
// The numbers a number field takes, as every text about the field says them: "-99 to 999" for
// a field of three cells, the sign counting as one.
std::string FieldRangeText(uint8_t field);
// Enters such a text into the field's row string and the Settings; a text the field does not
// take changes nothing.
void EnterFieldText(uint8_t field, const std::string& text);
