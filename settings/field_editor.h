// The two field editors of the settings panel: a number field edited in place in its row text,
// and a one-letter Y/N field. Both read keys until a key of their exit set ends the edit and
// leave that key pending.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/command_keys.h"
#include "shell/key_reader.h"

// Colour of the field being edited (green).
constexpr int16_t kEditingColour = 2;

// The command loop's keys: a Y/N field ends on any of them.
inline constexpr LoopKeys YesNoExitKeys = LoopCommandKeys();

// A number field ends on the same keys once its text parses. The highlight keys are among them
// because the latitude field is active after every drawing, so the highlight key pressed right
// after a drawing must end that edit rather than be ignored.
inline constexpr LoopKeys NumberExitKeys = YesNoExitKeys;

// Edits characters first..last (counted from 1) of row_text, shown in cells first..last of the
// panel row, until a key of NumberExitKeys arrives while the field text parses. Typing
// overwrites from the left, Backspace closes up to the left, Esc brings back the text of entry.
// On return row_text holds the edited field, value its number and key_code the ending key.
// key_code is the global KeyCode, passed by reference (so for EditYesNoField).
void EditNumberField(std::string& row_text, int16_t& key_code, int16_t first, int16_t last,
                     int16_t row, int32_t& value);

// The row text as the panel shows it: the working text while EditNumberField edits a field
// of that row, else row_text itself.
const std::string& ShownRowText(const std::string& row_text, int16_t row);

// Reads characters first..first + width - 1 of text as an optionally negative decimal number
// followed only by blanks; an all-blank field or a lone "-" is 0. Returns whether it parses;
// value holds the number read (meaningful only when it parses).
bool ParseFieldNumber(const std::string& text, int16_t first, int16_t width, int32_t& value);

// Edits the letter at column (counted from 1) of row_text, shown in the cell of the panel row,
// until a key of YesNoExitKeys arrives. Y, y, N, n set the letter (as a capital) and flag.
void EditYesNoField(std::string& row_text, int16_t& key_code, int16_t column, int16_t row,
                    bool& flag);

// Returns the last width digits of value with leading zeros; a negative value gives "-" and
// the last width - 1 digits of its magnitude.
std::string FormatNumber(int32_t value, int16_t width);
