// Geometry of the window picture: every mode is shown at a 4:3 aspect, centred.
#pragma once

// The picture's proportions, width to height.
inline constexpr int kAspectW = 4;
inline constexpr int kAspectH = 3;

struct PixelRect {
  int x, y, w, h;
};

struct PixelSize {
  int w, h;
};

// The largest 4:3 rectangle centred in a window of the given pixel size.
PixelRect PictureRect(int window_w, int window_h);

// The whole factor for the crisp nearest-neighbour step along an axis: the smallest whose
// enlargement of the source covers the destination (at least 1); a smooth step then shrinks
// the enlarged picture to the destination.
int PrescaleFactor(int source_size, int dest_size);

// The factors of both axes.
PixelSize PrescaleFactors(int source_w, int source_h, int dest_w, int dest_h);

// The start-up window where the usable desktop has room: twice 640 x 480.
inline constexpr PixelSize kPreferredWindow = {1280, 960};

// Start-up window size: kPreferredWindow where the usable desktop has room, else the largest
// 4:3 size that fits.
PixelSize DefaultWindowSize(int desktop_w, int desktop_h);
