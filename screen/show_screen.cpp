/*
 * Turns a set dirty flag into one Present of the active backend.
 */
#include "screen/show_screen.h"

#include "screen/backend.h"
#include "screen/video.h"

void ShowScreen() {
  if (!Video.dirty) return;
  Video.dirty = false;
  ActiveBackend().Present();
}
