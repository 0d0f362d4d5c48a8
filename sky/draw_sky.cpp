/*
 * Draws one picture in a fixed order: clear, compute the frames, keep the camera, then stars,
 * horizon, planets and sun. Project leaves its result in the Projected globals, so each result is
 * used before the next call. DrawHorizon may narrow the viewport, which cuts planets and sun but
 * not the stars drawn before it, and DrawSky then opens it again. With two pages the picture is
 * built on the hidden one and shown when finished.
 */
#include "sky/draw_sky.h"

#include <cmath>

#include "astro/frames.h"
#include "astro/sun_planets.h"
#include "astro/time_scale.h"
#include "screen/graph.h"
#include "settings/field_navigation.h"
#include "settings/panel.h"
#include "settings/settings.h"
#include "shell/display.h"
#include "sky/camera.h"
#include "sky/colour.h"
#include "sky/screen_stars.h"
#include "sky/star_shapes.h"

namespace {

constexpr int16_t kHorizonColour = 8;
constexpr int16_t kSunColour = 15;
constexpr AstroReal kSunRadiusDegrees = 0.3L;
constexpr int16_t kSmallestSunRadius = 2;
constexpr AstroReal kSunBelowHorizonLimitDegrees = 90.5L;

int16_t MaxX() {
  return static_cast<int16_t>(ScreenWidth - 1);
}
int16_t MaxY() {
  return static_cast<int16_t>(ScreenHeight - 1);
}

void ClearPicture() {
  if (!PagingAvailable) {
    // With a single page only the part above the bottom three cell rows is cleared, so the panel
    // stays.
    SetViewPort(0, 0, MaxX(), static_cast<int16_t>(ScreenHeight - 3 * CellHeight - 1), true);
    ClearViewPort();
    return;
  }
  SetVisualPage(static_cast<int16_t>(PageCounter % 2));
  SetActivePage(static_cast<int16_t>((PageCounter + 1) % 2));
  SetViewPort(0, 0, MaxX(), MaxY(), true);
  ClearViewPort();
  SetDefaultColour();
  // The hidden page was cleared as a whole, so the panel has to be written on it again.
  WritePanelRows();
}

// Draws every visible star by its class and records where each one landed.
void DrawStars(const ProjectionCamera& camera) {
  for (int i = 1; i <= StarCount; ++i) {
    const StarRecord& star = StarCatalogue[i];
    Project(camera, StarDirection(i), false);
    ScreenStar& entry = ScreenStarTable[i];
    if (ProjectedVisible) {
      DrawStar(ProjectedX, ProjectedY, StarClassOf(star.magnitude100));
      entry.screenX = ProjectedX;
      entry.screenY = ProjectedY;
    } else {
      // Without the mark, a star that has left the picture would keep its place from an earlier
      // drawing.
      entry.screenX = InvisibleMark;
      entry.screenY = InvisibleMark;
    }
    entry.constellation = star.constellation;
  }
}

// The horizon line, and a clip below it so that nothing further is drawn under it.
void DrawHorizon(const ProjectionCamera& camera) {
  if (!Settings.LinearProjection) return;
  Project(camera, ViewHorizontal, true);
  if (!ProjectedVisible) return;
  SetDrawColour(kHorizonColour);
  Line(static_cast<int16_t>(PictureLeft + 1), ProjectedY, static_cast<int16_t>(PictureRight - 1),
       ProjectedY);
  SetViewPort(0, 0, MaxX(), ProjectedY, true);
}

void DrawPlanets(const ProjectionCamera& camera) {
  if (!Settings.ShowPlanets) return;
  // Counting down draws slot 1 last, so it lies on top where planets overlap.
  for (int slot = kPlanetCount; slot >= 1; --slot) {
    Project(camera, PlanetVector(PlanetLetter[slot], Settings.Day, Settings.Month, Settings.Year),
            false);
    if (ProjectedVisible) DrawPlanet(ProjectedX, ProjectedY, PlanetColour[slot]);
  }
}

void DrawSun(const ProjectionCamera& camera) {
  if (!Settings.ShowSun) return;
  const SkyVector sun = SunVector(SiderealDayCount);
  Project(camera, sun, true);
  if (!ProjectedVisible) return;
  SetDrawColour(kSunColour);
  // At 10 pixels per mm, a focus of 100 gives 5.24, cut to 5, plus 1 = 6; a focus of 12 gives 1,
  // which is raised to 2 below.
  auto radius = static_cast<int16_t>(
      std::trunc(DegToRad(kSunRadiusDegrees) * PixelsPerMmX * Settings.Focus) + 1);
  if (radius < kSmallestSunRadius) radius = kSmallestSunRadius;
  // The horizon is 90 degrees from the zenith, so the sun is still drawn with its centre slightly
  // below it.
  if (RoundDegrees(AngleBetween(Zenith, sun)) < kSunBelowHorizonLimitDegrees) {
    PieSlice(ProjectedX, ProjectedY, 0, 360, radius);
  }
}

// Shows the page just drawn and keeps drawing on it.
void ShowFinishedPage() {
  SetActivePage(static_cast<int16_t>(PageCounter % 2));
  SetVisualPage(static_cast<int16_t>((PageCounter + 1) % 2));
  SetActivePage(static_cast<int16_t>((PageCounter + 1) % 2));
  // If the counter was 0, page 1 is now shown; at 1, the next ClearPicture keeps page 1 visible
  // and draws on page 0.
  ++PageCounter;
}

}  // namespace

int32_t DrawingsMade = 0;

void DrawSky() {
  PagingAvailable = ModeHasTwoPages(GraphDriver, GraphMode);
  ClearPicture();
  ComputeDrawingFrames();
  DrawnCamera = CurrentCamera();
  const ProjectionCamera& camera = DrawnCamera;
  DrawStars(camera);
  DrawHorizon(camera);
  DrawPlanets(camera);
  DrawSun(camera);
  // Lifts the horizon's clip, which would otherwise stay in force for whatever is drawn next.
  SetViewPort(0, 0, MaxX(), MaxY(), true);
  if (PagingAvailable) ShowFinishedPage();
  WriteReady();
  ++DrawingsMade;
  ReturnToLatitudeField();
}
