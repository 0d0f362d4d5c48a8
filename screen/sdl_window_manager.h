// Whether a window manager runs for the window. Without one nobody acts on a fullscreen
// request, so the program sizes the window itself.
#pragma once

#include <SDL.h>

#include "screen/fit.h"

bool WindowManagerRunning(SDL_Window* window);

// Sizes and places the hidden new window as the choice asks, the window manager's frame
// included, in the usable area of the first display, and shows it.
void PlaceFirstWindow(SDL_Window* window, const WindowChoice& choice);
