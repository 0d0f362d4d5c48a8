// The floor of the automatic steps: a bare SDL2 window without OpenGL (1280 x 960, or the width
// and height given) whose every pixel is written and presented 60 times a second, as a picture
// scaled into it would be, for the seconds given. Prints the pictures per second and the CPU
// milliseconds of one. Usage: bare_loop [SECONDS [WIDTH HEIGHT]]
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 960;
constexpr auto kRefreshInterval = std::chrono::microseconds(16667);

double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

int main(int argc, char* argv[]) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5;
  const int width = argc > 3 ? std::atoi(argv[2]) : kDefaultWidth;
  const int height = argc > 3 ? std::atoi(argv[3]) : kDefaultHeight;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, 0);
  if (window == nullptr) return 1;
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::duration<double>(seconds);
  const double cpu_start = CpuMs();
  auto next = start;
  int pictures = 0;
  while (std::chrono::steady_clock::now() < end) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return 1;
    for (int y = 0; y < surface->h; ++y) {
      std::memset(static_cast<char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                  pictures & 0xFF, static_cast<size_t>(surface->w) * 4);
    }
    SDL_UpdateWindowSurface(window);
    ++pictures;
    next += kRefreshInterval;
    std::this_thread::sleep_until(next);
  }
  const double elapsed_s =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.1f %.2f\n", pictures / elapsed_s, (CpuMs() - cpu_start) / pictures);
  SDL_Quit();
  return 0;
}
