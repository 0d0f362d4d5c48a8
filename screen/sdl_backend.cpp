#include "screen/sdl_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "screen/fit.h"
#include "screen/fonts.h"
#include "screen/sdl_host.h"
#include "screen/sdl_keys.h"
#include "screen/video.h"

namespace {

constexpr char kWindowTitle[] = "Zodivoro";
constexpr int kTextCellWidth = 8;
constexpr int kTextCellHeight = 16;
constexpr int kCursorFirstLine = 14;  // the console cursor is an underline in the cell's foot

constexpr int kBellFrequencyHz = 800;
constexpr int kBellDurationMs = 100;
constexpr int kBellRampMs = 4;          // fade in and out, so the tone starts without a click
constexpr double kBellAmplitude = 0.2;  // of full scale
constexpr Uint32 kBellMaxQueuedBytes = 16384;  // drop bells while several are still queued

uint32_t ToArgb(const Rgb63& c) {
  auto scale = [](uint8_t v) { return static_cast<uint32_t>(v * 255 / 63); };
  return 0xFF000000u | (scale(c.r) << 16) | (scale(c.g) << 8) | scale(c.b);
}

// SDL falls back to an invisible video driver when there is no display; a window there could
// never be seen or answered, unless that driver was asked for by name.
bool HasRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  return !invisible || std::getenv("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

bool SdlBackend::Open(std::string& error) {
  if (InitVideoQuietly() != 0) {
    error = SDL_GetError();
    return false;
  }
  if (!HasRealDisplay()) {
    error = "no display available";
    SDL_Quit();
    return false;
  }
  SDL_Rect usable{0, 0, 1280, 960};
  SDL_GetDisplayUsableBounds(0, &usable);
  const PixelSize size = DefaultWindowSize(usable.w, usable.h);
  window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                             size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    error = SDL_GetError();
    SDL_Quit();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    error = SDL_GetError();
    Close();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    targets_supported_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  }
  SDL_DisplayMode display;
  if (SDL_GetCurrentDisplayMode(0, &display) == 0 && display.refresh_rate > 0) {
    frame_interval_ms_ = static_cast<Uint32>(1000 / display.refresh_rate);
  }
  SDL_StartTextInput();
  EndOnHangupAsOnTerm();
  OpenAudio();
  return true;
}

void SdlBackend::OpenAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no sound device: the bell stays silent
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audio_ == 0) return;
  audio_rate_ = have.freq;
  SDL_PauseAudioDevice(audio_, 0);
}

void SdlBackend::Close() {
  if (audio_ != 0) SDL_CloseAudioDevice(audio_);
  audio_ = 0;
  if (prescaled_ != nullptr) SDL_DestroyTexture(prescaled_);
  if (source_ != nullptr) SDL_DestroyTexture(source_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  const bool was_open = window_ != nullptr;
  prescaled_ = source_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  if (was_open) SDL_Quit();
}

void SdlBackend::Present() {
  if (!Video.dirty && !window_changed_) return;
  const Uint32 elapsed = SDL_GetTicks() - last_present_ms_;
  if (elapsed < frame_interval_ms_) SDL_Delay(frame_interval_ms_ - elapsed);
  Render();
  last_present_ms_ = SDL_GetTicks();
  Video.dirty = false;
  window_changed_ = false;
}

void SdlBackend::RenderSourceImage(int& width, int& height) {
  if (Video.graphics) {
    width = Video.mode.width;
    height = Video.mode.height;
    argb_.resize(static_cast<size_t>(width) * height);
    std::array<uint32_t, kPaletteSize> colours;
    for (int i = 0; i < kPaletteSize; ++i) colours[i] = ToArgb(Video.palette[i]);
    const std::vector<uint8_t>& page = Video.pages[Video.visual_page];
    for (size_t i = 0; i < argb_.size(); ++i) argb_[i] = colours[page[i] & 15];
    return;
  }
  width = kTextColumns * kTextCellWidth;
  height = kTextRows * kTextCellHeight;
  argb_.assign(static_cast<size_t>(width) * height, 0);
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = Video.cells[row * kTextColumns + column];
      const uint32_t fg = ToArgb(StandardPalette[cell.attr & 0x0F]);
      const uint32_t bg = ToArgb(StandardPalette[(cell.attr >> 4) & 0x07]);
      const bool cursor = row + 1 == Video.text_row && column + 1 == Video.text_column;
      for (int y = 0; y < kTextCellHeight; ++y) {
        const uint8_t bits = (cursor && y >= kCursorFirstLine) ? 0xFF : Font8x16[cell.ch][y];
        uint32_t* out = &argb_[static_cast<size_t>(row * kTextCellHeight + y) * width +
                               column * kTextCellWidth];
        for (int x = 0; x < kTextCellWidth; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
      }
    }
  }
}

void SdlBackend::Render() {
  int width = 0;
  int height = 0;
  RenderSourceImage(width, height);
  if (source_ == nullptr || width != source_w_ || height != source_h_) {
    if (source_ != nullptr) SDL_DestroyTexture(source_);
    source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                width, height);
    SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
    source_w_ = width;
    source_h_ = height;
  }
  SDL_UpdateTexture(source_, nullptr, argb_.data(), width * static_cast<int>(sizeof(uint32_t)));

  int out_w = 0;
  int out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  const PixelRect dest = PictureRect(out_w, out_h);
  const SDL_Rect dest_rect{dest.x, dest.y, dest.w, dest.h};
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);

  const PixelSize factors = PrescaleFactors(width, height, dest.w, dest.h);
  const int pre_w = width * factors.w;
  const int pre_h = height * factors.h;
  if (targets_supported_ && (pre_w != prescaled_w_ || pre_h != prescaled_h_)) {
    if (prescaled_ != nullptr) SDL_DestroyTexture(prescaled_);
    prescaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   pre_w, pre_h);
    if (prescaled_ != nullptr) SDL_SetTextureScaleMode(prescaled_, SDL_ScaleModeLinear);
    prescaled_w_ = pre_w;
    prescaled_h_ = pre_h;
  }
  if (targets_supported_ && prescaled_ != nullptr &&
      SDL_SetRenderTarget(renderer_, prescaled_) == 0) {
    SDL_RenderCopy(renderer_, source_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, prescaled_, nullptr, &dest_rect);
  } else {
    SDL_RenderCopy(renderer_, source_, nullptr, &dest_rect);
  }
  SDL_RenderPresent(renderer_);
}

void SdlBackend::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  window_changed_ = true;
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      EndProgram(0);
    case SDL_WINDOWEVENT:
      window_changed_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      prescaled_w_ = prescaled_h_ = 0;
      window_changed_ = true;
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
      const KeyBytes bytes = TranslateKeyDown(key.scancode, key.mod);
      if (bytes.kind == KeyBytes::kChar) PushKey(bytes.code);
      if (bytes.kind == KeyBytes::kExtended) PushExtendedKey(bytes.code);
      break;
    }
    default:
      break;
  }
}

void SdlBackend::WaitForInput(int timeout_ms) {
  const Uint32 start = SDL_GetTicks();
  while (KeyBufferEmpty()) {
    SDL_Event event;
    int got = 0;
    if (timeout_ms < 0) {
      got = SDL_WaitEvent(&event);
    } else {
      const Uint32 elapsed = SDL_GetTicks() - start;
      if (elapsed >= static_cast<Uint32>(timeout_ms)) return;
      got = SDL_WaitEventTimeout(&event, static_cast<int>(timeout_ms - elapsed));
    }
    if (got != 0) HandleEvent(event);
    if (window_changed_) Present();
  }
}

void SdlBackend::PollInput() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
  if (window_changed_) Present();
}

LocalTime SdlBackend::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm fields{};
  localtime_r(&now, &fields);
  const Uint32 ms = SDL_GetTicks() % 1000;  // sub-second part for the hundredths field only
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_wday,
          fields.tm_hour,        fields.tm_min,     fields.tm_sec,  static_cast<int>(ms / 10)};
}

void SdlBackend::Beep() {
  if (audio_ == 0 || SDL_GetQueuedAudioSize(audio_) > kBellMaxQueuedBytes) return;
  const int samples = audio_rate_ * kBellDurationMs / 1000;
  const int ramp = audio_rate_ * kBellRampMs / 1000;
  const int half_period = audio_rate_ / (2 * kBellFrequencyHz);
  std::vector<int16_t> wave(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    const double envelope =
        std::min({1.0, static_cast<double>(i) / ramp, static_cast<double>(samples - 1 - i) / ramp});
    const double level = ((i / half_period) % 2 == 0) ? 1.0 : -1.0;
    wave[i] = static_cast<int16_t>(level * envelope * kBellAmplitude * 32767);
  }
  SDL_QueueAudio(audio_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(int16_t)));
}
