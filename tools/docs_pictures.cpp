// Makes the README's pictures: the program runs on the headless backend with the options and
// keys of each picture, and the screen it then shows is written as a PNG into the folder given.
//   docs_pictures FOLDER
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "screen/headless.h"
#include "screen/png_file.h"
#include "shell/command_line.h"
#include "shell/program.h"

namespace {

struct DocsPicture {
  const char* file;
  std::vector<std::string> options;
  const char* keys;  // typed from the title screen on; the picture is taken when they are used
};

// Orion on a January night from latitude 52, seen south.
const std::vector<std::string> kWinterSky = {"--date",   "15/1/2025", "--time",  "22:00",
                                             "--height", "35",        "--focus", "20"};

std::vector<std::string> With(std::vector<std::string> options,
                              const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  return options;
}

// Runs the program until the keys are used and writes what the screen shows then.
bool MakePicture(const DocsPicture& picture, const std::string& folder) {
  const CommandLine line = ParseCommandLine(picture.options);
  if (line.action != CommandLine::kRun) {
    std::fprintf(stderr, "docs_pictures: %s: %s\n", picture.file, line.error.c_str());
    return false;
  }
  HeadlessBackend backend;
  backend.SetClock(2025, 1, 15, 22, 0);
  FrameImage frame;
  backend.Type(picture.keys).Then([&] { RenderFrame(frame); });
  SetBackend(&backend);
  RunProgram(line.start);  // ends when the script is used up
  std::string error;
  const std::string path = folder + "/" + picture.file;
  if (frame.argb.empty() || !WritePng(path, FourByThree(frame, 1), error)) {
    std::fprintf(stderr, "docs_pictures: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: docs_pictures FOLDER\n");
    return EXIT_FAILURE;
  }
  const DocsPicture pictures[] = {
      {"title.png", {}, ""},
      {"panel.png", With(kWinterSky, {"--display", "ega"}), " D"},
      {"highlight.png", With(kWinterSky, {"--display", "vga"}), " DFH"},
      {"fisheye.png",
       With(kWinterSky, {"--display", "vga", "--fisheye", "--height", "90", "--focus", "8"}), " D"},
      {"night.png", With(kWinterSky, {"--display", "vga", "--night", "--look-at", "Orion"}), " "},
  };
  bool ok = true;
  for (const DocsPicture& picture : pictures) ok = MakePicture(picture, argv[1]) && ok;
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
