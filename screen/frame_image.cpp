/*
 * Turns the state in Video into pixels in two steps: CaptureFrame takes palette indices and a
 * colour table from the graphics page or the console, and ExpandPixels looks each index up in that
 * table. RenderFrame runs both steps for callers that want only the finished image. FourByThree
 * then resizes such an image without blending, so no new colours appear.
 */
#include "screen/frame_image.h"

#include <array>
#include <cstddef>

#include "screen/fit.h"
#include "screen/fonts.h"
#include "screen/night_colours.h"
#include "screen/video.h"

namespace {

constexpr int kCursorFirstLine = 14;  // the console cursor is an underline in the cell's foot

uint32_t ToArgb(const Rgb63& c) {
  // Multiplying before dividing keeps the precision and maps the ends exactly: 0 gives 0, 32 gives
  // 129 and 63 gives 255.
  auto scale = [](uint8_t v) { return static_cast<uint32_t>(v * 255 / 63); };
  return 0xFF000000u | (scale(c.r) << 16) | (scale(c.g) << 8) | scale(c.b);
}

void CaptureGraphics(IndexedFrame& frame) {
  frame.width = Video.mode.width;
  frame.height = Video.mode.height;
  frame.indices = Video.pages[Video.visualPage];
  for (int i = 0; i < kPaletteSize; ++i) frame.colours[i] = ToArgb(Video.palette[i]);
}

void CaptureConsole(IndexedFrame& frame) {
  frame.width = kTextColumns * kConsoleCellWidth;
  frame.height = kTextRows * kConsoleCellHeight;
  frame.indices.assign(static_cast<size_t>(frame.width) * frame.height, 0);
  // The console takes the standard palette, so entries the program changed for graphics do not
  // colour its text.
  for (int i = 0; i < kPaletteSize; ++i) frame.colours[i] = ToArgb(kStandardPalette[i]);
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = Video.cells[row * kTextColumns + column];
      const auto fg = static_cast<uint8_t>(cell.attr & 0x0F);
      // Three bits give backgrounds 0 to 7; the attribute's top bit is ignored.
      const auto bg = static_cast<uint8_t>((cell.attr >> 4) & 0x07);
      // The cursor position counts from 1, the loops from 0.
      const bool cursor = row + 1 == Video.textRow && column + 1 == Video.textColumn;
      for (int y = 0; y < kConsoleCellHeight; ++y) {
        const uint8_t bits = (cursor && y >= kCursorFirstLine) ? 0xFF : kFont8x16[cell.ch][y];
        uint8_t* out =
            &frame.indices[static_cast<size_t>(row * kConsoleCellHeight + y) * frame.width +
                           column * kConsoleCellWidth];
        for (int x = 0; x < kConsoleCellWidth; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
      }
    }
  }
}

}  // namespace

void CaptureFrame(IndexedFrame& frame) {
  if (Video.graphics) {
    CaptureGraphics(frame);
  } else {
    CaptureConsole(frame);
  }
  if (NightPicture) {
    // Only the colour table changes, so the cost does not grow with the picture and the indices
    // stay as captured.
    for (uint32_t& colour : frame.colours) colour = NightColour(colour);
  }
}

void RenderFrame(FrameImage& image) {
  IndexedFrame frame;
  CaptureFrame(frame);
  image = ExpandedFrame(frame);
}

FrameImage ExpandedFrame(const IndexedFrame& frame) {
  FrameImage image{frame.width, frame.height, {}};
  ExpandPixels(frame, image.argb);
  return image;
}

void ExpandPixels(const IndexedFrame& frame, std::vector<uint32_t>& pixels) {
  pixels.resize(frame.indices.size());
  // The remainder keeps an index beyond the palette inside the colour table.
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = frame.colours[frame.indices[i] % kPaletteSize];
}

FrameImage FourByThree(const FrameImage& frame, int scale) {
  FrameImage out;
  const PixelSize size = FourByThreeSize(scale);
  out.width = size.w;
  out.height = size.h;
  out.argb.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    // Rounding down keeps the row inside the source: from 350 to 480 rows, output rows 0 and 1
    // read row 0, and row 479 reads 349.
    const size_t source_row = static_cast<size_t>(y) * frame.height / out.height;
    for (int x = 0; x < out.width; ++x) {
      const size_t source_column = static_cast<size_t>(x) * frame.width / out.width;
      out.argb[static_cast<size_t>(y) * out.width + x] =
          frame.argb[source_row * frame.width + source_column];
    }
  }
  return out;
}
