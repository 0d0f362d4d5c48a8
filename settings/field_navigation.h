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
