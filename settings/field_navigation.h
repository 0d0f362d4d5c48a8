// Moving between the panel fields: each call edits the field after (or before) the current
// one in its field set and leaves the key that ended the edit.
#pragma once

#include <cstdint>

// current_field and key_code are the globals CurrentField and KeyCode, passed by reference.
void NextFieldFull(uint8_t& current_field, int16_t& key_code);
void PreviousFieldFull(uint8_t& current_field, int16_t& key_code);
void NextFieldReduced(uint8_t& current_field, int16_t& key_code);
void PreviousFieldReduced(uint8_t& current_field, int16_t& key_code);

// Makes the command loop edit the latitude field next: Shift-Tab from the field after it.
void ReturnToLatitudeField();

// No field: a panel cell that no field owns.
constexpr int16_t kNoField = -1;
// The field of the first field_count that owns the panel cell (column, row): a field owns its
// own cells and those before it back to the previous field of its row, where its label is.
// kNoField after a row's last field and outside the panel.
int16_t FieldAtCell(int16_t column, int16_t row, uint8_t field_count);
// The presses of Tab (positive) or Shift-Tab (negative) that lead from field `from` to field
// `to` in a set of field_count fields, the shorter way round (Tab on a tie).
int16_t FieldStepsBetween(uint8_t from, uint8_t to, uint8_t field_count);
