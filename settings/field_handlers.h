// The nineteen fields of the settings panel: each handler edits its field once, stores the
// value into the Settings, redraws the field in the given colour and sets CurrentField to its
// number. Keys are read into KeyCode, which holds the key that ended the edit on return.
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

// Width of a field in cells.
int16_t FieldWidth(uint8_t field);

// Enters text into a field of the row strings as if it were typed over the whole field and the
// edit ended: a number field takes it by the field's parse and value rules, a Y/N field takes
// "Y" or "N". Returns false, changing nothing, for a text the field does not accept.
bool EnterFieldText(uint8_t field, const std::string& text);
