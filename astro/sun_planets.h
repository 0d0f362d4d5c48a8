// The sun and the planets on the ecliptic, by uniform circular orbits.
#pragma once

#include <cstdint>

#include "astro/time_scale.h"
#include "astro/vectors.h"

// Inner planets circle inside the earth's orbit, outer ones outside it.
enum class OrbitModel { kInner, kOuter };

// One row per planet: how it is selected, drawn and listed, and its orbit.
struct PlanetElementsRow {
  char letter;  // the planet's selector letter
  const char* name;
  int16_t colour;              // drawing colour, also of its square in the help legend
  int16_t legendRow;           // help screen row that lists the planet
  CalendarDate referenceDate;  // a date with the planet in line with the sun
  Real orbitRatio;             // orbit radius in units of the earth's
  Real synodicPeriodDays;
  OrbitModel model;
};

inline constexpr int kPlanetCount = 8;

// Planet slot s (1..8) at index s - 1: Venus, Mercury, Mars, Jupiter, Saturn, Uranus, Neptune,
// Pluto. The drawing pass draws them from the last slot to the first.
extern const PlanetElementsRow PlanetElements[kPlanetCount];

// Returns the autumn equinox point: declination 0, right ascension 12 h.
SkyVector AutumnPoint();

// Returns the winter solstice point: declination -Obliquity, right ascension 18 h.
SkyVector WinterPoint();

// Returns the sun's angle along the ecliptic from the autumn point in radians, in
// (-2 pi, 2 pi), for sidereal_days since the reference date.
AstroReal SunAngle(AstroReal sidereal_days);

// Returns the sun's direction S sidereal days after the reference date.
SkyVector SunVector(AstroReal S);

// Returns the angle in radians by which a planet with the given elements stands west of the
// sun at synodic phase M (radians from conjunction): in (-pi/2, pi/2) for an inner planet,
// in [-pi/2, 3 pi/2) for an outer one.
AstroReal Elongation(const PlanetElementsRow& planet, AstroReal M);

// Returns the outer planet's elongation in radians, in [-pi/2, 3 pi/2), from q = a cos M + 1
// and s = a sin M, without dividing by q = 0.
AstroReal OuterElongation(AstroReal q, AstroReal s);

// Returns the direction of the planet with the given letter on the date at Settings.Hour and
// Settings.Minute, with the sun placed by SiderealDayCount; for a letter that names no planet,
// the sun's direction.
SkyVector PlanetVector(char letter, int16_t day, int16_t month, int32_t year);
