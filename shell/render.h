// Drawing one picture into a file: the program runs on the headless backend with the start-up
// choices, draws once, and the graphics screen is written as a PNG.
#pragma once

#include <string>

#include "screen/frame_image.h"
#include "settings/start_options.h"

// The screen as it shows right after the first drawing with the given start-up choices (the
// display menu answered by detection unless they answer it). Returns the program's exit code
// when it ended before drawing, else 0 with the screen in frame.
int DrawFirstPicture(const StartOptions& options, FrameImage& frame);

// Draws the first picture and writes it to path at the window's 4:3 proportions, enlarged
// scale times; returns the exit code, after one line on standard error for a failure.
int RenderPicture(const StartOptions& options, const std::string& path, int scale);
