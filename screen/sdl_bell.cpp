#include "screen/sdl_bell.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "screen/bell.h"
#include "screen/clock_units.h"

namespace {

constexpr int kSampleRateHz = 44100;
constexpr int kBufferSamples = 1024;
constexpr Uint32 kBellMaxQueuedBytes = 16384;

// The sound libraries under SDL report a missing device on standard error themselves; while
// the device is looked for, that goes to /dev/null.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

std::vector<int16_t> BellWave(int rate_hz) {
  const int samples = rate_hz * kBellDurationMs / kMsPerSecond;
  const int ramp = rate_hz * kBellRampMs / kMsPerSecond;
  const int half_period = rate_hz / (2 * kBellFrequencyHz);
  std::vector<int16_t> wave(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    const double envelope =
        std::min({1.0, static_cast<double>(i) / ramp, static_cast<double>(samples - 1 - i) / ramp});
    const double level = ((i / half_period) % 2 == 0) ? 1.0 : -1.0;
    wave[i] = static_cast<int16_t>(level * envelope * kBellAmplitude * INT16_MAX);
  }
  return wave;
}

}  // namespace

void SdlBell::Open() {
  tried_ = true;
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = kSampleRateHz;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  rateHz_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
}

void SdlBell::Ring() {
  if (!tried_) Open();
  if (device_ == 0 || SDL_GetQueuedAudioSize(device_) > kBellMaxQueuedBytes) return;
  const std::vector<int16_t> wave = BellWave(rateHz_);
  SDL_QueueAudio(device_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(int16_t)));
}

void SdlBell::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
}
