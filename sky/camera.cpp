/*
 * Gathers the frame vectors, settings and picture geometry from globals into one camera, and hands
 * out star directions from a table. DrawSky computes the frames before it asks for the camera, as
 * the camera takes them as they stand.
 */
#include "sky/camera.h"

#include <array>

#include "astro/frames.h"
#include "settings/settings.h"
#include "shell/display.h"
#include "sky/star_catalogue.h"

ProjectionCamera DrawnCamera{};

ProjectionCamera CurrentCamera() {
  ProjectionParameters p;
  p.ViewHorizontal = ViewHorizontal;
  p.Zenith = Zenith;
  p.ViewAxis = ViewAxis;
  p.LinearProjection = Settings.LinearProjection;
  p.PictureCentreX = PictureCentreX;
  p.PictureCentreY = PictureCentreY;
  p.PixelsPerMmX = PixelsPerMmX;
  p.PixelsPerMmY = PixelsPerMmY;
  p.PictureLeft = PictureLeft;
  p.PictureRight = PictureRight;
  p.PictureTop = PictureTop;
  p.PictureBottom = PictureBottom;
  p.Focus = Settings.Focus;
  p.ViewHeightRad = Settings.ViewHeightRad;
  return PrepareCamera(p);
}

const SkyVector& StarDirection(int i) {
  // Filled at the first call rather than at program start, because no static initialiser may read
  // StarCatalogue.
  static const std::array<SkyVector, StarCount> kDirections = [] {
    std::array<SkyVector, StarCount> all;
    for (int star = 1; star <= StarCount; ++star) {
      all[star - 1] =
          EquatorialVector(DegToRad(StarCatalogue[star].decDegrees), StarCatalogue[star].raHours);
    }
    return all;
  }();
  return kDirections[i - 1];
}
