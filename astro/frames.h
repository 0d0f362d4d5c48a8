// Precession of the earth's axis and the observer's horizon frame in the star-fixed frame.
#pragma once

#include <cstdint>

#include "astro/vectors.h"

inline constexpr AstroReal Obliquity = 23.5L;  // degrees between the equator and the ecliptic

// Directions of the current drawing: the observer's zenith, the north and east points of the
// horizon, the horizon point straight ahead of the camera and the camera axis.
extern SkyVector Zenith;
extern SkyVector NorthPoint;
extern SkyVector EastPoint;
extern SkyVector ViewHorizontal;
extern SkyVector ViewAxis;

// Returns the turn of the earth's axis about the ecliptic pole after k whole days since the
// reference date, in radians, in (-2 pi, 2 pi).
AstroReal PrecessionAngle(int32_t k);

// Replaces v by its direction precessed by k days: its ecliptic longitude lowered by
// PrecessionAngle(k).
void Precess(int32_t k, SkyVector& v);

// Returns the zenith of an observer at latitude (radians) when the earth has turned by
// earth_angle (radians) on the given date.
SkyVector ZenithVector(AstroReal latitude, AstroReal earth_angle, int16_t day, int16_t month,
                       int32_t year);

// Sets north_point to the horizon point toward the celestial pole of the date and east_point to
// the point 90 degrees east of it, for the given zenith; uses the global EarthAngle.
void HorizonFrame(AstroReal latitude, int16_t day, int16_t month, int32_t year, SkyVector zenith,
                  SkyVector& north_point, SkyVector& east_point);

// Computes the time and the frames of a drawing from the Settings, in this order:
// SiderealDayCount and EarthAngle, Zenith, NorthPoint and EastPoint, ViewHorizontal (turned
// from north toward east by the view direction) and ViewAxis (raised toward the zenith by the
// view height).
void ComputeDrawingFrames();
