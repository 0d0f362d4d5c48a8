// Directions in the star-fixed frame and the vector toolkit over them.
//
// The frame is right-handed: z points to the north celestial pole of the reference date,
// y to right ascension 0 h and x to right ascension 18 h on the celestial equator. Scalar
// results are extended (long double) and are rounded only when stored into a Real.
#pragma once

#include "astro/real.h"

// A unit vector up to rounding; no operation normalises.
struct SkyVector {
  Real x;
  Real y;
  Real z;
};

// Returns the angle in radians.
long double DegToRad(long double degrees);

// Returns the angle in degrees.
long double RadToDeg(long double radians);

// Returns the scalar product a . b.
long double Dot(SkyVector a, SkyVector b);

// Returns the vector product a x b.
SkyVector Cross(SkyVector a, SkyVector b);

// Returns a cos t + b sin t: a turned by t radians toward b in the plane of a and b.
SkyVector Rotate(SkyVector a, SkyVector b, long double t);

// Returns Rotate with the angle given in degrees.
SkyVector RotateDeg(SkyVector a, SkyVector b, long double degrees);

// Returns the direction of declination dec (radians) and right ascension ra_hours (hours).
SkyVector EquatorialVector(long double dec, long double ra_hours);

// Returns the angle in radians, 0..pi, whose cosine is x; x is clamped to [-1, 1]. At x = 0 and
// x <= -1 the result is the stored-real value of pi/2 and pi.
long double ArcCos(long double x);

// Returns the angle between the directions a and b in radians, 0..pi.
long double AngleBetween(SkyVector a, SkyVector b);
