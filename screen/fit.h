// Geometry of the window picture: every mode is shown at a 4:3 aspect, centred.
#pragma once

struct PixelRect {
  int x, y, w, h;
};

struct PixelSize {
  int w, h;
};

// The largest 4:3 rectangle centred in a window of the given pixel size.
PixelRect PictureRect(int window_w, int window_h);

// Whole factors for the crisp nearest-neighbour step: per axis the smallest factor whose
// enlargement of the source covers the destination (at least 1); a smooth step then shrinks
// the enlarged picture to the destination.
PixelSize PrescaleFactors(int source_w, int source_h, int dest_w, int dest_h);

// Start-up window size: twice 640 x 480 where the usable desktop has room, else the largest
// 4:3 size that fits.
PixelSize DefaultWindowSize(int desktop_w, int desktop_h);
