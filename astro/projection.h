// The camera projection: a direction of the sky to a pixel of the picture.
//
// The picture is the 36 x 24 mm film of an ideal camera of focal length Focus, pointed along
// ViewAxis with the top of the frame toward the zenith; the lens is linear (gnomonic) or
// fish-eye (film distance proportional to the angle from the axis).
#pragma once

#include <cstdint>

#include "astro/real.h"
#include "astro/vectors.h"

inline constexpr AstroReal FilmRadius = 24;  // mm: film distances beyond it are rejected
// The film frame, which the picture rectangle shows.
inline constexpr AstroReal kFilmWidthMm = 36;
inline constexpr AstroReal kFilmHeightMm = 24;

// The camera and picture of one drawing, as the projection takes them.
struct ProjectionParameters {
  SkyVector ViewHorizontal;
  SkyVector Zenith;
  SkyVector ViewAxis;
  bool LinearProjection;
  Real PictureCentreX;  // pixels
  Real PictureCentreY;  // pixels
  Real PixelsPerMmX;
  Real PixelsPerMmY;  // negative: rows grow downward
  int16_t PictureLeft;
  int16_t PictureRight;
  int16_t PictureTop;
  int16_t PictureBottom;
  Real Focus;          // mm
  Real ViewHeightRad;  // radians
};

// The parameters with the camera's film axes, derived once per drawing by PrepareCamera.
struct ProjectionCamera {
  ProjectionParameters parameters;
  SkyVector cameraUp;
  SkyVector cameraRight;
};

// Result of the last Project call: pixel column and row, and whether it lies inside the
// picture. A direction rejected before its pixel is computed leaves the pixel unchanged.
extern int16_t ProjectedX;
extern int16_t ProjectedY;
extern bool ProjectedVisible;

// Returns the unit vector perpendicular to the view axis in the vertical plane of the view,
// on the zenith side: the top of the film.
SkyVector CameraUp(SkyVector view_horizontal, SkyVector zenith, AstroReal view_height_rad);

// Returns the unit vector toward the right edge of the film.
SkyVector CameraRight(SkyVector view_axis, SkyVector camera_up);

// Returns the parameters together with their CameraUp and CameraRight.
ProjectionCamera PrepareCamera(const ProjectionParameters& parameters);

// Projects the direction P into ProjectedX, ProjectedY and ProjectedVisible. P is rejected
// when it is more than 90 degrees from the zenith (unless AllowBelowHorizon), 90 degrees or
// more from the axis, or farther than FilmRadius from the film centre. A negative Focus gives
// negative film distances: the picture is mirrored through its centre (turned by 180 degrees),
// and the film radius rejects nothing, so only the picture's edges limit it.
void Project(const ProjectionCamera& camera, SkyVector P, bool AllowBelowHorizon);
