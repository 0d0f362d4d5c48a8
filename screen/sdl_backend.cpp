#include "screen/sdl_backend.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

#include "screen/clock_units.h"
#include "screen/night_colours.h"
#include "screen/sdl_host.h"
#include "screen/sdl_keys.h"
#include "screen/sdl_pointer.h"
#include "screen/sdl_window_manager.h"
#include "screen/video.h"
#include "screen/window_picture.h"

namespace {

constexpr char kWindowTitle[] = "Zodivoro";
constexpr Uint32 kPictureTitleMs = 2000;  // how long the title reports the picture key
constexpr int kDefaultRefreshHz = 60;
constexpr SDL_Scancode kNightKey = SDL_SCANCODE_F9;  // toggles the night picture

// SDL falls back to an invisible video driver when there is no display; a window there could
// never be seen or answered, unless that driver was asked for by name.
bool HasRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  return !invisible || std::getenv("SDL_VIDEODRIVER") != nullptr;
}

// Unless SDL_RENDER_DRIVER (or SDL_FRAMEBUFFER_ACCELERATION) asks otherwise, SDL's software
// renderer drawing into the window's own framebuffer: without a GPU, OpenGL is an emulation
// that costs many times the picture itself, in start-up time, memory and CPU.
void PreferSoftwarePath() {
  // SDL_SetHint has normal priority, so the environment variables win. The hints have to be set
  // before the renderer is created.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// The runs of rows in which two frames of the same size differ, each as its first row and the
// one after its last.
std::vector<std::array<int, 2>> ChangedRows(const IndexedFrame& now, const IndexedFrame& before) {
  std::vector<std::array<int, 2>> runs;
  const auto width = static_cast<size_t>(now.width);
  for (int y = 0; y < now.height; ++y) {
    const size_t offset = static_cast<size_t>(y) * width;
    if (std::memcmp(now.indices.data() + offset, before.indices.data() + offset, width) == 0) {
      continue;
    }
    if (!runs.empty() && runs.back()[1] == y) {
      runs.back()[1] = y + 1;
    } else {
      runs.push_back({y, y + 1});
    }
  }
  return runs;
}

// Whether a window event can leave the window without its picture: the pointer and the focus
// coming and going, and a move, which the X server repairs with exposures of its own, cannot.
bool ChangesThePicture(Uint8 window_event) {
  switch (window_event) {
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_TAKE_FOCUS:
    case SDL_WINDOWEVENT_MOVED:
      return false;
    default:
      return true;
  }
}

std::chrono::nanoseconds RefreshInterval(SDL_Window* window) {
  SDL_DisplayMode display;
  int rate_hz = kDefaultRefreshHz;
  // The window's display index is negative on error; display 0 is asked then. A rate of 0 means
  // unknown and keeps the default, 60 Hz or about 16.7 ms a frame.
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) == 0 &&
      display.refresh_rate > 0) {
    rate_hz = display.refresh_rate;
  }
  return std::chrono::nanoseconds(kNanosecondsPerSecond / rate_hz);
}

}  // namespace

bool SdlBackend::Open(const WindowChoice& choice, std::string& error) {
  if (InitVideoQuietly() != 0) {
    error = SDL_GetError();
    return false;
  }
  if (!HasRealDisplay()) {
    error = "no display available";
    SDL_Quit();
    return false;
  }
  PreferSoftwarePath();
  window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kPreferredWindow.w, kPreferredWindow.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    error = SDL_GetError();
    SDL_Quit();
    return false;
  }
  PlaceFirstWindow(window_, choice);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) {
    error = SDL_GetError();
    Close();
    return false;
  }
  SDL_RendererInfo info;
  softwareRenderer_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && std::strcmp(info.name, "software") == 0;
  if (choice.fullscreen) ToggleFullscreen();
  refreshInterval_ = RefreshInterval(window_);
  clockWait_.Open(window_);
  SDL_StartTextInput();
  return true;
}

void SdlBackend::Close() {
  bell_.Close();
  clockWait_.Close();
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  const bool was_open = window_ != nullptr;
  scaled_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  if (was_open) SDL_Quit();
}

// Each frame is held for one display refresh before the next one replaces it.
void SdlBackend::Present() {
  const auto now = std::chrono::steady_clock::now();
  if (now < nextFrame_) std::this_thread::sleep_until(nextFrame_);
  // With a 16 ms interval and a frame due at 100, a call at 90 sleeps until 100 and the next is
  // due at 116. A call at 150 shows at once and sets 166, so lost time is not made up by a burst
  // of frames.
  nextFrame_ = std::max(now, nextFrame_) + refreshInterval_;
  CaptureFrame(frame_);
  ShowFrame();
}

// Puts the last captured frame into the window: scaled to the largest centred 4:3 rectangle,
// black bars around it. After a change of the window everything is drawn again.
void SdlBackend::ShowFrame() {
  if (windowChanged_) shownSurface_ = nullptr;
  windowChanged_ = false;
  if (frame_.indices.empty()) return;
  if (!ShowFrameOnSurface()) ShowFrameThroughTexture();
}

// SDL's software renderer draws into the window's own surface: the frame is scaled straight
// into it, without a texture and its copy, and only the rows that differ from what the surface
// shows are scaled and sent to the display. Returns false, having shown nothing, for another
// renderer or a surface that is not 32-bit RGB.
bool SdlBackend::ShowFrameOnSurface() {
  if (!softwareRenderer_) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || (surface->format->format != SDL_PIXELFORMAT_RGB888 &&
                             surface->format->format != SDL_PIXELFORMAT_ARGB8888)) {
    return false;
  }
  const PixelRect dest = PictureRect(surface->w, surface->h);
  if (dest.w <= 0 || dest.h <= 0) return true;
  const bool whole = surface != shownSurface_ || dest != shownRect_ ||
                     frame_.width != shown_.width || frame_.height != shown_.height ||
                     frame_.colours != shown_.colours;
  if (SDL_LockSurface(surface) != 0) return true;
  auto* pixels = static_cast<uint32_t*>(surface->pixels);
  const int pitch = surface->pitch / static_cast<int>(sizeof(uint32_t));
  uint32_t* picture = pixels + static_cast<ptrdiff_t>(dest.y) * pitch + dest.x;
  changedRects_.clear();
  if (whole) {
    scaler_.Scale(frame_, picture, dest.w, dest.h, pitch);
  } else {
    for (const auto& [first, end] : ChangedRows(frame_, shown_)) {
      const auto rows = scaler_.ScaleSourceRows(frame_, picture, dest.w, dest.h, pitch, first, end);
      changedRects_.push_back({dest.x, dest.y + rows[0], dest.w, rows[1] - rows[0]});
    }
  }
  SDL_UnlockSurface(surface);
  if (whole) {
    const SDL_Rect bars[] = {{0, 0, dest.x, surface->h},
                             {dest.x + dest.w, 0, surface->w - dest.x - dest.w, surface->h},
                             {0, 0, surface->w, dest.y},
                             {0, dest.y + dest.h, surface->w, surface->h - dest.y - dest.h}};
    SDL_FillRects(surface, bars, static_cast<int>(std::size(bars)),
                  SDL_MapRGB(surface->format, 0, 0, 0));
    changedRects_.push_back({0, 0, surface->w, surface->h});
  }
  // Also without a changed row: the display has then shown the frame.
  SDL_UpdateWindowSurfaceRects(window_, changedRects_.data(),
                               static_cast<int>(changedRects_.size()));
  shown_ = frame_;
  shownSurface_ = surface;
  shownRect_ = dest;
  return true;
}

void SdlBackend::ShowFrameThroughTexture() {
  int out_w = 0;
  int out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  const PixelRect dest = PictureRect(out_w, out_h);
  if (dest.w <= 0 || dest.h <= 0) return;
  // The texture has exactly the size of the picture on screen, so the scaler does all the
  // enlarging and SDL copies pixel for pixel. It is kept until that size changes.
  if (scaled_ == nullptr || dest.w != scaledSize_.w || dest.h != scaledSize_.h) {
    if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
    // No alpha: the copy to the window is a plain copy, not a blend.
    scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                dest.w, dest.h);
    scaledSize_ = {dest.w, dest.h};
    if (scaled_ == nullptr) return;
  }
  void* pixels = nullptr;
  int pitch_bytes = 0;
  if (SDL_LockTexture(scaled_, nullptr, &pixels, &pitch_bytes) != 0) return;
  scaler_.Scale(frame_, static_cast<uint32_t*>(pixels), dest.w, dest.h,
                pitch_bytes / static_cast<int>(sizeof(uint32_t)));
  SDL_UnlockTexture(scaled_);
  const SDL_Rect dest_rect{dest.x, dest.y, dest.w, dest.h};
  const SDL_Rect bars[] = {{0, 0, dest.x, out_h},
                           {dest.x + dest.w, 0, out_w - dest.x - dest.w, out_h},
                           {0, 0, out_w, dest.y},
                           {0, dest.y + dest.h, out_w, out_h - dest.y - dest.h}};
  // Painted for each frame, as the renderer's back buffer has no defined content after
  // SDL_RenderPresent.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRects(renderer_, bars, static_cast<int>(std::size(bars)));
  SDL_RenderCopy(renderer_, scaled_, nullptr, &dest_rect);
  SDL_RenderPresent(renderer_);
}

// Where no window manager acts on a fullscreen request, the window is sized to the display.
void SdlBackend::ToggleFullscreen() {
  windowChanged_ = true;
  // ownFullscreen_ is tested first, so a window enlarged by hand is also restored by hand, even if
  // a window manager has started since.
  if (ownFullscreen_ || !WindowManagerRunning(window_)) {
    if (ownFullscreen_) {
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    } else {
      SDL_Rect bounds;
      if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) {
        return;
      }
      // Position and size are saved before the window is changed; they are what the next toggle
      // restores.
      SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
      SDL_SetWindowPosition(window_, bounds.x, bounds.y);
      SDL_SetWindowSize(window_, bounds.w, bounds.h);
    }
    ownFullscreen_ = !ownFullscreen_;
    return;
  }
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      EndProgram(0);
    case SDL_WINDOWEVENT:
      windowChanged_ = windowChanged_ || ChangesThePicture(event.window.event);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
      scaled_ = nullptr;
      windowChanged_ = true;
      break;
    case SDL_TEXTINPUT:
      for (const char c : TranslateText(event.text.text)) PushKey(static_cast<uint8_t>(c));
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      if (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT)) {
        if (!event.key.repeat) ToggleFullscreen();
        break;
      }
      if (key.scancode == SDL_SCANCODE_F12 || key.scancode == SDL_SCANCODE_PRINTSCREEN) {
        if (!event.key.repeat) SavePicture();
        break;
      }
      if (key.scancode == kNightKey) {
        if (!event.key.repeat) ToggleNightPicture();
        break;
      }
      const KeyBytes bytes = TranslateKeyDown(key.scancode, key.mod);
      if (bytes.kind == KeyBytes::kChar) PushKey(bytes.code);
      if (bytes.kind == KeyBytes::kExtended) PushExtendedKey(bytes.code);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (const auto press =
              PointerPressOf(event.button, window_, renderer_, {frame_.width, frame_.height})) {
        PushPointerPress(*press);
      }
      break;
    default:
      break;
  }
}

void SdlBackend::WaitForInput(int timeout_ms) {
  const Uint32 start = SDL_GetTicks();
  while (KeyBufferEmpty()) {
    SDL_Event event;
    int wait_ms = -1;
    if (timeout_ms >= 0) {
      const Uint32 elapsed = SDL_GetTicks() - start;
      if (elapsed >= static_cast<Uint32>(timeout_ms)) return;
      wait_ms = static_cast<int>(timeout_ms - elapsed);
    }
    const int chore_ms = MsToNextChore();
    if (chore_ms >= 0) wait_ms = wait_ms < 0 ? chore_ms : std::min(chore_ms, wait_ms);
    const int got = wait_ms < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, wait_ms);
    if (got != 0) HandleEvent(event);
    TakeEvents();  // those that came with it, so that the window is drawn once for them all
  }
}

// Sleeps on the window's connection and a timer of the real-time clock, which also ends when
// the clock is set; without them, as every backend does.
void SdlBackend::WaitForInputOrClockSet(int timeout_ms) {
  if (!clockWait_.IsOpen() || timeout_ms <= 0) {
    Backend::WaitForInputOrClockSet(timeout_ms);
    return;
  }
  clockWait_.Arm(timeout_ms);
  for (;;) {
    TakeEvents();
    if (!KeyBufferEmpty()) return;
    if (clockWait_.Sleep(MsToNextChore())) return;
  }
}

void SdlBackend::TakeEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
  RestoreTitleWhenDue();
  bell_.CloseWhenSilent();
  if (windowChanged_) ShowFrame();
}

// The picture goes over to night colours or back at once, whatever the program is doing.
void SdlBackend::ToggleNightPicture() {
  NightPicture = !NightPicture;
  CaptureFrame(frame_);
  ShowFrame();
}

int SdlBackend::MsToNextChore() const {
  int chore_ms = bell_.MsUntilSilent();
  if (titleReporting_) {
    const int to_restore = std::max(0, static_cast<int>(titleRestoreMs_ - SDL_GetTicks()));
    chore_ms = chore_ms < 0 ? to_restore : std::min(chore_ms, to_restore);
  }
  return chore_ms;
}

void SdlBackend::PollInput() {
  TakeEvents();
}

// The frame last shown, not the adapter as it is now: a drawing under way is not yet seen.
void SdlBackend::SavePicture() {
  if (frame_.indices.empty()) return;
  int out_w = 0;
  int out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  const int scale = std::max(1, PictureRect(out_w, out_h).w / kFourByThreeWidth);
  SDL_SetWindowTitle(window_, SaveWindowPicture(frame_, scale).c_str());
  titleRestoreMs_ = SDL_GetTicks() + kPictureTitleMs;
  titleReporting_ = true;
}

void SdlBackend::RestoreTitleWhenDue() {
  if (!titleReporting_ || !SDL_TICKS_PASSED(SDL_GetTicks(), titleRestoreMs_)) return;
  SDL_SetWindowTitle(window_, kWindowTitle);
  titleReporting_ = false;
}

// The wall clock, with hundredths of its own second.
LocalTime SdlBackend::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm fields{};
  localtime_r(&now.tv_sec, &fields);
  return {fields.tm_year + 1900,
          fields.tm_mon + 1,
          fields.tm_mday,
          fields.tm_wday,
          fields.tm_hour,
          fields.tm_min,
          fields.tm_sec,
          static_cast<int>(now.tv_nsec / kNanosecondsPerHundredth),
          static_cast<int>(fields.tm_gmtoff)};
}

void SdlBackend::Beep() {
  bell_.Ring();
}
