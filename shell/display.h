// Display state and picture geometry, measured once at start-up.
#pragma once

#include <cstdint>

#include "astro/real.h"
#include "astro/sun_planets.h"

extern int16_t GraphDriver;  // 0 detect, 3 EGA, 7 Hercules, 9 VGA, ...
extern int16_t GraphMode;
extern bool ColourDisplay;    // the mode has 16 colours
extern bool PagingAvailable;  // the mode has two pages
extern int16_t ScreenWidth;
extern int16_t ScreenHeight;
// The graphics screen's texts sit in a grid of 80 columns and 25 rows of cells.
constexpr int16_t kCellColumns = 80;
constexpr int16_t kCellRows = 25;
extern int16_t CellWidth;   // pixel width of one text cell of the graphics screen
extern int16_t CellHeight;  // pixel height of one text cell
extern int16_t PictureHeight;
extern int16_t PictureLeft;
extern int16_t PictureRight;
extern int16_t PictureTop;
extern int16_t PictureBottom;
extern Real PictureCentreX;
extern Real PictureCentreY;
extern Real PixelsPerMmX;
extern Real PixelsPerMmY;  // negative: screen rows grow downward
// Planet slots 1..8, filled from PlanetElements: Venus, Mercury, Mars, Jupiter, Saturn,
// Uranus, Neptune, Pluto.
extern char PlanetLetter[kPlanetCount + 1];     // slots 1..8
extern int16_t PlanetColour[kPlanetCount + 1];  // slots 1..8
extern int32_t PageCounter;                     // drawings made on a two-page display

// Whether the driver's mode has two graphics pages.
bool ModeHasTwoPages(int16_t driver, int16_t mode);
void FillPlanetLetters();
void FillPlanetColours();
