// Whether a window manager runs for the window. Without one nobody acts on a fullscreen
// request, so the program sizes the window itself.
#pragma once

#include <SDL.h>

bool WindowManagerRunning(SDL_Window* window);
