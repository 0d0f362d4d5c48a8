// Turning the view to a constellation named on the command line or chosen on the page: its
// centre, as seen at the settings' place and time, in the middle of the picture, drawn and
// highlighted at once.
#pragma once

#include <cstdint>
#include <string>

#include "astro/real.h"

// Where the centre of a constellation's stars stands: azimuth in degrees (N 0, E 90, 0..360)
// and altitude in degrees (-90..90), at the settings' latitude, date and time.
struct CentreView {
  AstroReal directionDeg;
  AstroReal heightDeg;
};
CentreView CentreOf(int16_t constellation);

// Sets the view direction and height fields to the centre in whole degrees, draws the sky,
// says in one line when the centre is below the horizon, and highlights the constellation as
// F does; the key that leaves the highlight is left in KeyCode.
void LookAt(int16_t constellation);

// The Latin name of the constellation the picture on screen was turned to, while it is that
// drawing's picture; empty otherwise.
std::string LookedAtName();
// Forgets the last look, as at a fresh start.
void ForgetLookAt();
