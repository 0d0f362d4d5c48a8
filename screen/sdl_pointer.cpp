/*
 * Converts a left click from window units to output pixels, then to a position inside the picture,
 * and finally to a frame pixel. Presses that cannot be mapped yield nothing.
 */
#include "screen/sdl_pointer.h"

std::optional<PointerPress> FramePressAt(int x, int y, PixelSize output, PixelSize frame,
                                         uint8_t clicks, bool coarse) {
  const PixelRect picture = PictureRect(output.w, output.h);
  const int inside_x = x - picture.x;
  const int inside_y = y - picture.y;
  // The right and bottom edges are outside. An empty picture also returns here, before the
  // divisions by its size.
  if (inside_x < 0 || inside_y < 0 || inside_x >= picture.w || inside_y >= picture.h) {
    return std::nullopt;
  }
  // Rounds down, so the result stays inside the frame: with a picture 1280 wide and a frame of
  // 640, 1279 gives 639.
  return PointerPress{static_cast<int16_t>(inside_x * frame.w / picture.w),
                      static_cast<int16_t>(inside_y * frame.h / picture.h), clicks, coarse};
}

std::optional<PointerPress> PointerPressOf(const SDL_MouseButtonEvent& button, SDL_Window* window,
                                           SDL_Renderer* renderer, PixelSize frame) {
  if (button.button != SDL_BUTTON_LEFT || frame.w <= 0 || frame.h <= 0) return std::nullopt;
  // The event counts in window units, the picture in output pixels (more on a dense display).
  PixelSize window_size{0, 0};
  PixelSize output{0, 0};
  SDL_GetWindowSize(window, &window_size.w, &window_size.h);
  SDL_GetRendererOutputSize(renderer, &output.w, &output.h);
  if (window_size.w <= 0 || window_size.h <= 0) return std::nullopt;
  // In a window 800 wide with 1600 output pixels, x 400 becomes 800. SDL marks mouse events made
  // from touches with SDL_TOUCH_MOUSEID, which sets coarse.
  return FramePressAt(button.x * output.w / window_size.w, button.y * output.h / window_size.h,
                      output, frame, button.clicks, button.which == SDL_TOUCH_MOUSEID);
}
