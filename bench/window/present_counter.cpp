// Preloaded into the program by the window benchmark: counts the frames it presents through
// SDL_UpdateWindowSurface or SDL_UpdateWindowSurfaceRects (the software renderer's window
// surface) or SDL_RenderPresent (other renderers), and notes the wall-clock time of the last one
// and the CPU time up to the first, in the file named by ZV_PRESENT_COUNT (three 64-bit numbers:
// count, the last one's nanoseconds since the epoch, the nanoseconds all threads had run at the
// first).
#include <SDL.h>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr size_t kFileBytes = 3 * sizeof(uint64_t);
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

// The nanoseconds all threads of the process have run so far, from the scheduler's counts.
uint64_t CpuNs() {
  uint64_t total_ns = 0;
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return 0;
  while (const dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    char path[300];  // room for any name of a directory entry
    std::snprintf(path, sizeof(path), "/proc/self/task/%s/schedstat", task->d_name);
    FILE* schedstat = std::fopen(path, "r");
    if (schedstat == nullptr) continue;
    unsigned long long on_cpu_ns = 0;
    if (std::fscanf(schedstat, "%llu", &on_cpu_ns) == 1) total_ns += on_cpu_ns;
    std::fclose(schedstat);
  }
  closedir(tasks);
  return total_ns;
}

void CountPresent() {
  uint64_t* counter = Counter();
  if (counter == nullptr) return;
  if (counter[0] == 0) counter[2] = CpuNs();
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
