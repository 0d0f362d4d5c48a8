// The night picture: every colour shown as a shade of red on black, so that eyes stay adapted
// to the dark. The window, the page and the picture files all show it.
#pragma once

#include <cstdint>

// Whether frames are captured in night colours.
extern bool NightPicture;

// Returns the night colour of a 0xAARRGGBB colour: pure red (0xAARR0000) with the colour's
// lightness, its luminance encoded as sRGB is, so that what looks brighter by day stays
// brighter at night.
uint32_t NightColour(uint32_t argb);
