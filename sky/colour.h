// Every colour the program draws in goes through this mapping: on two-colour displays each
// colour above 1 is drawn as colour 1.
#pragma once

#include <cstdint>

void SetDrawColour(int16_t colour);
void PutMappedPixel(int16_t x, int16_t y, int16_t colour);
// Colour 7, light grey: the panel text and the colour the command loop draws in by default.
constexpr int16_t kDefaultColour = 7;

void SetDefaultColour();  // kDefaultColour
