/*
 * Plays the bell as a square wave pushed into SDL's audio queue. Ring opens the device on demand,
 * queues a tone and sets silentAtMs_; MsUntilSilent counts down to that time, and CloseWhenSilent
 * closes the device at zero. A failed open sets unavailable_, which stops later attempts.
 */
#include "screen/sdl_bell.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "screen/bell.h"
#include "screen/clock_units.h"
#include "screen/sdl_host.h"

namespace {

constexpr int kSampleRateHz = 44100;
constexpr int kBufferSamples = 1024;
constexpr Uint32 kBellMaxQueuedBytes = 16384;
// After the queue has gone to the device: its own buffer and the sound server's still play.
constexpr Uint32 kPlayOutMarginMs = 250;

std::vector<int16_t> BellWave(int rate_hz) {
  const int samples = rate_hz * kBellDurationMs / kMsPerSecond;
  const int ramp = rate_hz * kBellRampMs / kMsPerSecond;
  const int half_period = rate_hz / (2 * kBellFrequencyHz);
  std::vector<int16_t> wave(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    // Rises from 0 at the first sample and falls to 0 at the last, so the tone has no click at its
    // ends.
    const double envelope =
        std::min({1.0, static_cast<double>(i) / ramp, static_cast<double>(samples - 1 - i) / ramp});
    const double level = ((i / half_period) % 2 == 0) ? 1.0 : -1.0;
    wave[i] = static_cast<int16_t>(level * envelope * kBellAmplitude * INT16_MAX);
  }
  return wave;
}

}  // namespace

void SdlBell::Open() {
  // The sound libraries report a missing device on standard error themselves.
  const QuietStandardError quiet;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    unavailable_ = true;
    return;
  }
  // The callback stays null, which SDL_QueueAudio requires.
  SDL_AudioSpec want{};
  want.freq = kSampleRateHz;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unavailable_ = true;
    return;
  }
  rateHz_ = have.freq;
  // SDL opens devices paused; the queue would not drain without this.
  SDL_PauseAudioDevice(device_, 0);
}

void SdlBell::Ring() {
  if (device_ == 0 && !unavailable_) Open();
  if (device_ == 0 || SDL_GetQueuedAudioSize(device_) > kBellMaxQueuedBytes) return;
  const std::vector<int16_t> wave = BellWave(rateHz_);
  SDL_QueueAudio(device_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(int16_t)));
  // Measured after queueing, so earlier tones still waiting count too: 8820 bytes at 44100 Hz are
  // 100 ms.
  const Uint32 queued_ms =
      static_cast<Uint32>(static_cast<uint64_t>(SDL_GetQueuedAudioSize(device_)) * kMsPerSecond /
                          (sizeof(int16_t) * static_cast<uint64_t>(rateHz_)));
  silentAtMs_ = SDL_GetTicks() + queued_ms + kPlayOutMarginMs;
}

int SdlBell::MsUntilSilent() const {
  if (device_ == 0) return -1;
  // The unsigned difference survives a wrap of the tick counter; a time already past turns
  // negative as int and gives 0.
  return std::max(0, static_cast<int>(silentAtMs_ - SDL_GetTicks()));
}

void SdlBell::CloseWhenSilent() {
  if (MsUntilSilent() == 0) Close();
}

void SdlBell::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
}
