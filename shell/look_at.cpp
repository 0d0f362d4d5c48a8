/*
 * Turns the view to a constellation by summing its stars' directions, measuring the sum against
 * the horizon's axes and entering the angles into the panel's fields as if typed. It then draws
 * and highlights. The drawing's number is kept beside the constellation, so the name is given out
 * only until another drawing is made.
 */
#include "shell/look_at.h"

#include <cmath>
#include <string>

#include "astro/frames.h"
#include "info/constellation_names.h"
#include "info/highlight.h"
#include "screen/backend.h"
#include "settings/field_handlers.h"
#include "settings/panel.h"
#include "settings/panel_fields.h"
#include "settings/settings.h"
#include "shell/command_loop.h"
#include "shell/key_reader.h"
#include "shell/sky_cursor.h"
#include "sky/camera.h"
#include "sky/colour.h"
#include "sky/draw_sky.h"
#include "sky/star_catalogue.h"

namespace {

constexpr AstroReal kFullTurnDeg = 360;

int16_t LookedAt = 0;         // the constellation of the last look
int32_t LookedAtDrawing = 0;  // the drawing it made

// The sum of the directions of the constellation's stars: it points to their centre.
SkyVector StarsSum(int16_t constellation) {
  SkyVector sum{0, 0, 0};
  // The constellation's stars must stand together in the catalogue, since the loop stops at the
  // first star of another one. A first of 0 leaves the sum at zero.
  const int first = FirstStarOf(constellation);
  for (int i = first;
       first > 0 && i <= StarCount && StarCatalogue[i].constellation == constellation; ++i) {
    const SkyVector& star = StarDirection(i);
    sum = {sum.x + star.x, sum.y + star.y, sum.z + star.z};
  }
  return sum;
}

std::string WholeDegrees(AstroReal degrees) {
  return std::to_string(std::lround(degrees));
}

const ConstellationName* NameOf(int16_t constellation) {
  for (const ConstellationName& name : ConstellationNames()) {
    if (name.constellation == constellation) return &name;
  }
  return nullptr;
}

}  // namespace

CentreView CentreOf(int16_t constellation) {
  // Must come first: the sum is measured against the axes for the current settings.
  ComputeDrawingFrames();
  const SkyVector sum = StarsSum(constellation);
  const AstroReal up = Dot(sum, Zenith);
  const AstroReal north = Dot(sum, NorthPoint);
  const AstroReal east = Dot(sum, EastPoint);
  // The sum needs no scaling to length 1, as atan2 uses only ratios. East -1 and north 0 give -90,
  // which becomes 270.
  AstroReal direction = RadToDeg(std::atan2(east, north));
  if (direction < 0) direction += kFullTurnDeg;
  return {direction, RadToDeg(std::atan2(up, std::hypot(north, east)))};
}

void LookAt(int16_t constellation) {
  const CentreView centre = CentreOf(constellation);
  // Rounding can reach a full turn: 359.7 becomes 360, and the remainder makes it 0.
  const long direction = std::lround(centre.directionDeg) % std::lround(kFullTurnDeg);
  EnterFieldText(kViewDirectionField, std::to_string(direction));
  EnterFieldText(kViewHeightField, WholeDegrees(centre.heightDeg));
  SetDefaultColour();
  const int16_t row = kPanelFields[kViewHeightField].row;  // the view direction's too
  WritePanelRow(PanelRowText(row), row);
  DrawPicture();
  LookedAt = constellation;
  // Taken after DrawPicture, so that it is the number of this look's own drawing.
  LookedAtDrawing = DrawingsMade;
  PlaceCursor();
  if (std::lround(centre.heightDeg) < 0) {
    ActiveBackend().Tell(ShownName(*NameOf(constellation)) +
                         " is below the horizon: its centre stands at " +
                         WholeDegrees(centre.heightDeg) + " degrees");
  }
  HighlightConstellation(constellation, CursorX, CursorY, KeyCode, CursorBackground);
}

std::string LookedAtName() {
  // A later drawing changes DrawingsMade, which ends the name without a call to ForgetLookAt.
  if (LookedAt == 0 || LookedAtDrawing != DrawingsMade) return {};
  return NameOf(LookedAt)->latin;
}

void ForgetLookAt() {
  LookedAt = 0;
}
