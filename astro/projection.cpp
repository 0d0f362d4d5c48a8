#include "astro/projection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/arithmetic.h"

int16_t ProjectedX = 0;
int16_t ProjectedY = 0;
bool ProjectedVisible = false;

namespace {

constexpr AstroReal kRightAngle = kPi / 2;
// The inverse cosine gives the stored value of pi/2, just below the extended one, for a scalar
// product of exactly 0; comparing with it keeps a point exactly 90 degrees off the axis out.
const AstroReal kStoredRightAngle = std::min<AstroReal>(kRightAngle, Real(kRightAngle));
constexpr AstroReal kRightAngleFilmDistance = 10000;  // mm, linear lens with cos theta = 0

// Returns the film distance from the centre in mm of a direction theta radians from the axis.
AstroReal FilmDistance(const ProjectionParameters& p, AstroReal theta, AstroReal cos_theta,
                       AstroReal sin_theta) {
  if (!p.LinearProjection) return p.Focus * theta;
  return cos_theta != 0 ? p.Focus * sin_theta / cos_theta : kRightAngleFilmDistance;
}

constexpr int16_t kLowestPixel = std::numeric_limits<int16_t>::min();
constexpr int16_t kHighestPixel = std::numeric_limits<int16_t>::max();

// Returns x rounded to the nearest integer, a tie going to the even one. Values beyond the
// 16-bit range (and a NaN) saturate to its ends, which lie outside every picture.
int16_t RoundPixel(AstroReal x) {
  const AstroReal rounded = std::nearbyint(x);
  if (rounded > kHighestPixel) return kHighestPixel;
  if (!(rounded >= kLowestPixel)) return kLowestPixel;
  return static_cast<int16_t>(rounded);
}

bool InsidePicture(const ProjectionParameters& p, int16_t x, int16_t y) {
  return p.PictureLeft < x && x < p.PictureRight && p.PictureTop < y && y < p.PictureBottom;
}

}  // namespace

SkyVector CameraUp(SkyVector view_horizontal, SkyVector zenith, AstroReal view_height_rad) {
  return Rotate(view_horizontal, zenith, view_height_rad + kRightAngle);
}

SkyVector CameraRight(SkyVector view_axis, SkyVector camera_up) {
  return Cross(view_axis, camera_up);
}

ProjectionCamera PrepareCamera(const ProjectionParameters& parameters) {
  const SkyVector up =
      CameraUp(parameters.ViewHorizontal, parameters.Zenith, parameters.ViewHeightRad);
  return {parameters, up, CameraRight(parameters.ViewAxis, up)};
}

// The rejections are tested in the order zenith, axis, film radius; each value is computed
// only when the tests before it have passed.
void Project(const ProjectionCamera& camera, SkyVector P, bool AllowBelowHorizon) {
  const ProjectionParameters& p = camera.parameters;
  ProjectedVisible = false;
  if (!AllowBelowHorizon && AngleBetween(P, p.Zenith) > kRightAngle) return;
  const AstroReal theta = AngleBetween(P, p.ViewAxis);
  if (theta >= kStoredRightAngle) return;
  const AstroReal cos_theta = std::cos(theta);
  const AstroReal sin_theta = std::sin(theta);
  const AstroReal r = FilmDistance(p, theta, cos_theta, sin_theta);
  if (r > FilmRadius) return;
  AstroReal right_mm = 0;  // film coordinates from the centre: right and down
  AstroReal down_mm = 0;
  if (r != 0) {
    const SkyVector m = Cross(P, p.ViewAxis);
    right_mm = r * Dot(m, camera.cameraUp) / sin_theta;
    down_mm = r * Dot(m, camera.cameraRight) / sin_theta;
  }
  ProjectedX = RoundPixel(p.PictureCentreX + p.PixelsPerMmX * right_mm);
  ProjectedY = RoundPixel(p.PictureCentreY - p.PixelsPerMmY * down_mm);
  ProjectedVisible = InsidePicture(p, ProjectedX, ProjectedY);
}
