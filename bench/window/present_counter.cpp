// Preloaded into the program by the window benchmark: counts the frames it presents through
// SDL_UpdateWindowSurface or SDL_UpdateWindowSurfaceRects (the software renderer's window
// surface) or SDL_RenderPresent (other renderers), and notes the wall-clock time of the last one,
// in the file named by ZV_PRESENT_COUNT (two 64-bit numbers: count, nanoseconds since the epoch).
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

constexpr size_t kFileBytes = 2 * sizeof(uint64_t);
constexpr uint64_t kNanosecondsPerSecond = 1000000000u;

uint64_t* Counter() {
  static uint64_t* counter = [] {
    const char* path = std::getenv("ZV_PRESENT_COUNT");
    if (path == nullptr) return static_cast<uint64_t*>(nullptr);
    const int fd = open(path, O_RDWR);
    if (fd < 0) return static_cast<uint64_t*>(nullptr);
    void* mapped = mmap(nullptr, kFileBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return mapped == MAP_FAILED ? nullptr : static_cast<uint64_t*>(mapped);
  }();
  return counter;
}

void CountPresent() {
  uint64_t* counter = Counter();
  if (counter == nullptr) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  counter[0] += 1;
  counter[1] = static_cast<uint64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  CountPresent();
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  using Update = int (*)(SDL_Window*);
  static const auto real = reinterpret_cast<Update>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface"));
  const int result = real(window);
  CountPresent();
  return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  using Update = int (*)(SDL_Window*, const SDL_Rect*, int);
  static const auto real =
      reinterpret_cast<Update>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
  const int result = real(window, rects, count);
  CountPresent();
  return result;
}
