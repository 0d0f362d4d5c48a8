// Picture files: a frame written as PNG, complete or not at all.
#pragma once

#include <string>

#include "screen/frame_image.h"

// Writes image to path as screen/temporary_file.h writes a target: a regular file through a
// temporary file renamed into place, so an interrupted write never leaves a broken picture. On
// failure returns false with the reason in error. Pictures whose colours fit a palette are
// written as palette indices of the fewest bits.
bool WritePng(const std::string& path, const FrameImage& image, std::string& error);

// Writes FourByThree(ExpandedFrame(frame), scale) the same way, row by row, without holding the
// enlarged picture, with the palette of the frame's colours.
bool WriteFourByThreePng(const std::string& path, const IndexedFrame& frame, int scale,
                         std::string& error);

// Writes the same picture the same way as a new file that replaces none: at path, else at path
// with "-2", "-3", ... before its extension, the first that is free; name_taken is the file
// name written.
bool WriteNewFourByThreePng(const std::string& path, const IndexedFrame& frame, int scale,
                            std::string& name_taken, std::string& error);

// Reads a PNG into image (as 0xAARRGGBB pixels); on failure returns false with the reason.
bool ReadPng(const std::string& path, FrameImage& image, std::string& error);
