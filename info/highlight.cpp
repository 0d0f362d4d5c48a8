#include "info/highlight.h"

#include "info/constellation_text.h"
#include "info/mode_keys.h"
#include "info/nearest_constellation.h"
#include "info/star_letters.h"
#include "shell/command_keys.h"
#include "shell/display.h"
#include "shell/key_reader.h"
#include "shell/sky_cursor.h"
#include "sky/camera.h"
#include "sky/star_catalogue.h"
#include "sky/star_shapes.h"

namespace {

int16_t LastChosen = 0;  // what HighlightedConstellation gives

// Returns the last catalogue index of the run from first_star: the entries up to StarCount
// whose constellation does not exceed chosen.
int LastStarOfRun(int first_star, int16_t chosen) {
  int last = first_star;
  while (last < StarCount && StarCatalogue[last + 1].constellation <= chosen) ++last;
  return last;
}

// Whether the letter of a star drawn at (x, y) fits on the screen beside it.
bool LetterFits(int16_t x, int16_t y) {
  return x < ScreenWidth - kLetterSize && y < ScreenHeight - kLetterSize;
}

// Projects the constellation's stars again with the drawing's camera and draws the visible ones
// in their highlight class, listing those that have a letter with room for it.
void HighlightStars(int first_star, int16_t chosen, StarLetterList& letters) {
  const ProjectionCamera& camera = DrawnCamera;
  const int last_star = LastStarOfRun(first_star, chosen);
  for (int i = first_star; i <= last_star; ++i) {
    const StarRecord& star = StarCatalogue[i];
    Project(camera, StarDirection(i), false);
    if (!ProjectedVisible) continue;
    if (LetterFits(ProjectedX, ProjectedY) && star.letter != kNoLetter) {
      letters.push_back({ProjectedX, ProjectedY, star.letter, SavedImage{}});
    }
    DrawStar(ProjectedX, ProjectedY, HighlightClassOf(StarClassOf(star.magnitude100)));
  }
}

// Draws the constellation's stars again in their normal class, as the drawing pass does.
void RepaintStars(int first_star, int16_t chosen) {
  const ProjectionCamera& camera = DrawnCamera;
  const int last_star = LastStarOfRun(first_star, chosen);
  for (int i = first_star; i <= last_star; ++i) {
    Project(camera, StarDirection(i), false);
    if (ProjectedVisible) {
      DrawStar(ProjectedX, ProjectedY, StarClassOf(StarCatalogue[i].magnitude100));
    }
  }
}

}  // namespace

void HighlightMode(int16_t cursor_x, int16_t cursor_y, int16_t& key_code,
                   SavedImage& cursor_background) {
  HighlightConstellation(NearestConstellation(cursor_x, cursor_y), cursor_x, cursor_y, key_code,
                         cursor_background);
}

void HighlightConstellation(int16_t chosen, int16_t cursor_x, int16_t cursor_y, int16_t& key_code,
                            SavedImage& cursor_background) {
  int first_star = 0;
  StarLetterList letters;
  if (chosen > 0) {
    PutImage(cursor_x, cursor_y, cursor_background, CopyPut);  // removes the cross
    CursorCrossShown = false;
    first_star = FirstStarOf(chosen);
    if (first_star > 0) HighlightStars(first_star, chosen, letters);
  }

  LastChosen = chosen;
  WaitingFor = KeyWait::kHighlighted;
  do {
    ReadKeyCode(key_code);
  } while (!IsLeavingKey(key_code) && !IsNameKey(key_code) && !IsInfoKey(key_code));
  if (CommandOf(key_code) == Command::kHidePanel) RemoveLinesInMode(key_code);
  if (IsNameKey(key_code) || IsInfoKey(key_code)) {
    ShowConstellationText(cursor_x, chosen, letters, key_code);
  }

  if (first_star > 0) RepaintStars(first_star, chosen);
  CurrentField = 0;
}

int16_t HighlightedConstellation() {
  return LastChosen;
}
