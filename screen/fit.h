// Geometry of the window picture: every mode is shown at a 4:3 aspect, centred.
#pragma once

// The picture's proportions, width to height.
inline constexpr int kAspectW = 4;
inline constexpr int kAspectH = 3;

struct PixelRect {
  int x, y, w, h;
  bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
  int w, h;
};

// Width of the 4:3 picture at scale 1.
inline constexpr int kFourByThreeWidth = 640;

// The size of the 4:3 picture at a whole scale: 640 * scale pixels wide.
constexpr PixelSize FourByThreeSize(int scale) {
  return {kFourByThreeWidth * scale, kFourByThreeWidth * scale * kAspectH / kAspectW};
}

// The largest 4:3 rectangle centred in a window of the given pixel size.
PixelRect PictureRect(int window_w, int window_h);

// The whole factor for the crisp nearest-neighbour step along an axis: the smallest whose
// enlargement of the source covers the destination (at least 1); a smooth step then shrinks
// the enlarged picture to the destination.
int PrescaleFactor(int source_size, int dest_size);

// The factors of both axes.
PixelSize PrescaleFactors(int source_w, int source_h, int dest_w, int dest_h);

// The start-up window where the desktop is unknown: twice 640 x 480.
inline constexpr PixelSize kPreferredWindow = {1280, 960};

// The window manager's frame around the window, in pixels on each side.
struct FrameExtents {
  int left, right, top, bottom;
};

// How the window opens: fullscreen, or windowed at a whole multiple of 640 x 480 (scale, 0 for
// the size that fits the desktop).
struct WindowChoice {
  bool fullscreen = false;
  int scale = 0;
};

// The largest --window-scale.
inline constexpr int kLargestWindowScale = 8;

// Start-up window size (inside the frame) for a usable desktop area: the largest whole multiple
// of 640 x 480, at least twice, whose window with its frame fits; where twice does not fit,
// the largest 4:3 size that fits with the frame.
PixelSize DefaultWindowSize(int desktop_w, int desktop_h, const FrameExtents& frame);

// The window's place inside the frame for the choice on a usable desktop area whose top left
// is (0, 0): its size as chosen, centred with its frame; a window too large for the desktop
// keeps the top left of its frame in view.
PixelRect ChosenWindowPlace(const WindowChoice& choice, int desktop_w, int desktop_h,
                            const FrameExtents& frame);
