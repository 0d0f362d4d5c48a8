// The camera of the last drawing's frames with the current settings and picture geometry.
#pragma once

#include "astro/projection.h"
#include "astro/vectors.h"

ProjectionCamera CurrentCamera();
// The camera of the last drawing, kept by DrawSky: the highlight projects with it, so that it
// lands on the drawn stars even after the lens, focus or view have been edited.
extern ProjectionCamera DrawnCamera;
// The direction of catalogue star i (1..StarCount); computed once, as stars never move.
const SkyVector& StarDirection(int i);
