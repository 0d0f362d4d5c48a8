// The drawing pass: one complete sky picture from the current settings.
#pragma once

#include <cstdint>

void DrawSky();

// The drawings made since start-up: a page that follows the picture on screen counts them.
extern int32_t DrawingsMade;
