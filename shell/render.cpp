#include "shell/render.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

#include "screen/headless.h"
#include "screen/png_file.h"
#include "screen/scan_codes.h"
#include "shell/command_line.h"
#include "shell/exit_codes.h"
#include "shell/program.h"

namespace {

void SetClockToNow(HeadlessBackend& backend) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  backend.SetClock(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                   local.tm_min, local.tm_sec);
  backend.utcOffsetS = static_cast<int>(local.tm_gmtoff);
}

// The first picture as DrawFirstPicture gives it, as palette indices.
int DrawFirstFrame(const StartOptions& options, IndexedFrame& frame) {
  HeadlessBackend backend;
  SetClockToNow(backend);
  StartOptions answered = options;
  if (answered.driverKey == 0) answered.driverKey = kDetectAnswer;
  answered.draw = false;  // the keys below draw it
  bool drawn = false;
  // Past the help screen, draw, keep the screen, then leave as a user would.
  backend.Type(" ").Type("D").Then([&] {
    CaptureFrame(frame);
    drawn = true;
  });
  backend.Extended(kScanEnd).Type("  ");
  SetBackend(&backend);
  const int code = RunProgram(answered);
  SetBackend(nullptr);
  return drawn ? kExitNormal : code;
}

}  // namespace

int DrawFirstPicture(const StartOptions& options, FrameImage& frame) {
  IndexedFrame indexed;
  const int code = DrawFirstFrame(options, indexed);
  frame = ExpandedFrame(indexed);
  return code;
}

// Out of memory the picture is not written, and whatever was begun of it is removed.
int RenderPicture(const StartOptions& options, const std::string& path, int scale) {
  std::string error;
  try {
    IndexedFrame frame;
    const int code = DrawFirstFrame(options, frame);
    if (code != kExitNormal) return code;
    if (WriteFourByThreePng(path, frame, scale, error)) return kExitNormal;
  } catch (const std::bad_alloc&) {
    error = std::strerror(ENOMEM);
  }
  std::fprintf(stderr, "zodivoro: could not write %s: %s\n", EscapedText(path).c_str(),
               error.c_str());
  return kExitCannotWrite;
}
