// Start-up: driver registration, the title screen with the driver menu, graphics set-up, the
// picture geometry and the initial settings.
#pragma once

#include <cstdint>

#include "astro/real.h"

struct PictureGeometry {
  int16_t height, left, right, top, bottom;
  Real centreX, centreY;
  Real pixelsPerMmX, pixelsPerMmY;
};

// The sky picture's rectangle and film scale for a screen of the given size.
PictureGeometry ComputePictureGeometry(int16_t screen_width, int16_t screen_height);

// Settings at start-up: date and time from the clock, the rest from the defaults.
void InitialSettings();
// Fills the display state and picture geometry from the graphics mode just entered.
void MeasureScreen();
void RegisterDrivers();
void ShowTitleScreen();
void ChooseDriver();
void SetPaletteColours();
void SetUpGraphics();
