// The drawing pass: one complete sky picture from the current settings.
#pragma once

void DrawSky();
