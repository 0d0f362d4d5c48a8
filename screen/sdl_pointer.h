// Mouse presses in the window: a press of the left button (SDL reports a finger's tap as one
// too), mapped from the window through the picture rectangle to a pixel of the frame shown.
#pragma once

#include <SDL.h>

#include <optional>

#include "screen/backend.h"
#include "screen/fit.h"

// The frame pixel under the point (x, y) of an output of output_size pixels, where a frame of
// frame_size pixels fills the output's picture rectangle; nothing beside the picture.
std::optional<PointerPress> FramePressAt(int x, int y, PixelSize output, PixelSize frame,
                                         uint8_t clicks, bool coarse);

// The press of a button event in the window at the frame's pixel; nothing for another button
// than the left one or for a press beside the picture.
std::optional<PointerPress> PointerPressOf(const SDL_MouseButtonEvent& button, SDL_Window* window,
                                           SDL_Renderer* renderer, PixelSize frame);
