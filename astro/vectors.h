// Directions in the star-fixed frame and the vector toolkit over them.
//
// The frame is right-handed: z points to the north celestial pole of the reference date,
// y to right ascension 0 h and x to right ascension 18 h on the celestial equator. Scalar
// results are in the working type AstroReal and are rounded only when stored into a Real.
#pragma once

#include "astro/real.h"

// A unit vector up to rounding; no operation normalises.
struct SkyVector {
  Real x;
  Real y;
  Real z;
};

// Returns the angle in radians.
AstroReal DegToRad(AstroReal degrees);

// Returns the angle in degrees.
AstroReal RadToDeg(AstroReal radians);

// Returns the scalar product a . b.
AstroReal Dot(SkyVector a, SkyVector b);

// Returns the vector product a x b.
SkyVector Cross(SkyVector a, SkyVector b);

// Returns a cos t + b sin t: a turned by t radians toward b in the plane of a and b.
SkyVector Rotate(SkyVector a, SkyVector b, AstroReal t);

// Returns Rotate with the angle given in degrees.
SkyVector RotateDeg(SkyVector a, SkyVector b, AstroReal degrees);

// Returns the direction of declination dec (radians) and right ascension ra_hours (hours).
SkyVector EquatorialVector(AstroReal dec, AstroReal ra_hours);

// Returns the angle in radians, 0..pi, whose cosine is x; x is clamped to [-1, 1]. At x = 0 and
// x <= -1 the result is the stored-real value of pi/2 and pi.
AstroReal ArcCos(AstroReal x);

// Returns the angle between the directions a and b in radians, 0..pi.
AstroReal AngleBetween(SkyVector a, SkyVector b);
