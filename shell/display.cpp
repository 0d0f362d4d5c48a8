/*
 * Holds the display globals and copies the planets' letters and colours out of PlanetElements,
 * shifted by one: slot 1 takes element 0, and slot 0 is not filled.
 */
#include "shell/display.h"

#include "screen/modes.h"

int16_t GraphDriver;
int16_t GraphMode;
bool ColourDisplay;
bool PagingAvailable;
int16_t ScreenWidth;
int16_t ScreenHeight;
int16_t CellWidth;
int16_t CellHeight;
int16_t PictureHeight;
int16_t PictureLeft;
int16_t PictureRight;
int16_t PictureTop;
int16_t PictureBottom;
Real PictureCentreX;
Real PictureCentreY;
Real PixelsPerMmX;
Real PixelsPerMmY;
char PlanetLetter[kPlanetCount + 1];
int16_t PlanetColour[kPlanetCount + 1];
int32_t PageCounter;

void FillPlanetLetters() {
  for (int slot = 1; slot <= kPlanetCount; ++slot)
    PlanetLetter[slot] = PlanetElements[slot - 1].letter;
}

void FillPlanetColours() {
  for (int slot = 1; slot <= kPlanetCount; ++slot)
    PlanetColour[slot] = PlanetElements[slot - 1].colour;
}

// VGA and EGA have two pages in modes 0 and 1, Hercules in mode 0 alone; VGA in mode 2 gives
// false.
bool ModeHasTwoPages(int16_t driver, int16_t mode) {
  return ((driver == kVga || driver == kEga) && (mode == 0 || mode == 1)) ||
         (driver == kHercMono && mode == 0);
}
