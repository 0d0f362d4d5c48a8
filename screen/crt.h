// The 80 x 25 text console and the keyboard.
#pragma once

#include <cstdint>
#include <string>

#include "screen/video.h"

constexpr int16_t Black = 0;
constexpr int16_t LightGray = 7;
constexpr int16_t Yellow = 14;

void ClrScr();
void GotoXY(int16_t column, int16_t row);  // counted from 1
void TextColor(int16_t colour);            // 0..15
void TextBackground(int16_t colour);       // 0..7
// Writes at the cursor. "\n" starts the next row; "\a" sounds the bell. Nothing scrolls: a
// line break or wrap below row 25 stays in row 25.
void Write(const std::string& text);
void WriteLn(const std::string& text);

// Waits for a key; extended keys give 0 and then their scan code on the next call.
char ReadKey();
// Whether a key is waiting.
bool KeyPressed();
// Waits at most timeout_ms for a key; whether one is waiting.
bool WaitForKey(int timeout_ms);
// Waits at most timeout_ms for a key, less when the system clock is set meanwhile; whether a key
// is waiting.
bool WaitForKeyOrClockSet(int timeout_ms);

// Sounds the bell. Where it cannot be heard, the area that rang it flashes instead (without
// an area, the whole screen).
void Bell();
void Bell(const ScreenArea& area);
