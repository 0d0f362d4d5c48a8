// The two full text screens: help at start-up, the introduction when the program ends.
#pragma once

#include <array>
#include <string_view>

constexpr int kHelpRows = 25;
constexpr int kClosingLineCount = 23;  // rows 2..24 of the closing screen

extern const std::array<std::string_view, kHelpRows> kHelpLines;
extern const std::array<std::string_view, kClosingLineCount> kClosingLines;

void ShowHelpScreen();
void ShowClosingScreen();
