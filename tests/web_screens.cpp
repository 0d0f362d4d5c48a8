// Writes the screens of the native program, run on the headless backend, at the snaps of the
// browser test's sessions: web_screens <cases.txt> <folder> gives <folder>/<case>-<snap>.ppm,
// and the screen's text there (code page 437) in <folder>/<case>-<snap>.txt.
// A session's "options" start the program with those command-line options.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "screen/frame_image.h"
#include "screen/headless.h"
#include "screen/web_keys.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "shell/screen_text.h"

namespace {

// Each session becomes a script on its own HeadlessBackend before the program starts: ReadSessions
// groups the lines by case, Script queues their input in file order, and RunProgram then plays it.
// Snaps are queued as callbacks among the keys, so they catch the screen at that point of the run.
// Options are not queued but gathered and parsed before the run. The first session that fails ends
// the program with 1.
constexpr int kStepsPolls = 1000000;  // more than any animation in the sessions polls

struct Session {
  std::string name;
  std::vector<std::string> lines;
};

// Lines before the first case have no session to join and are dropped, like blank lines and those
// starting with #.
std::vector<Session> ReadSessions(const std::string& path) {
  std::ifstream in(path);
  std::vector<Session> sessions;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("case ", 0) == 0) {
      sessions.push_back({line.substr(5), {}});
    } else if (!sessions.empty()) {
      sessions.back().lines.push_back(line);
    }
  }
  return sessions;
}

// Single characters are typed as they stand, so WebKeys is searched only for longer names. Space
// needs a name because Script splits its lines at blanks.
bool TypeKey(HeadlessBackend& backend, const std::string& name) {
  if (name == "Space" || name.size() == 1) {
    backend.Type(name == "Space" ? " " : name);
    return true;
  }
  for (const WebKey& key : WebKeys()) {
    if (name != key.name) continue;
    if (key.bytes.kind == KeyBytes::kExtended) {
      backend.Extended(key.bytes.code);
    } else {
      backend.Type(std::string(1, static_cast<char>(key.bytes.code)));
    }
    return true;
  }
  std::cerr << "unknown key " << name << "\n";
  return false;
}

// Writes the screen as a binary PPM, through a temporary file so that no half image remains.
void WriteScreen(const std::filesystem::path& path) {
  FrameImage image;
  RenderFrame(image);
  const std::filesystem::path part = path.string() + ".part";
  {
    // The inner block closes the stream, so that all bytes are written out before the rename.
    std::ofstream out(part, std::ios::binary);
    out << "P6\n" << image.width << " " << image.height << "\n255\n";
    for (const uint32_t argb : image.argb) {
      // The top byte is dropped: 0xFF102030 is written as 10 20 30.
      const char rgb[] = {static_cast<char>(argb >> 16), static_cast<char>(argb >> 8),
                          static_cast<char>(argb)};
      out.write(rgb, sizeof rgb);
    }
  }
  std::filesystem::rename(part, path);
}

bool Script(HeadlessBackend& backend, const Session& session, const std::filesystem::path& folder,
            std::vector<std::string>& options) {
  for (const std::string& line : session.lines) {
    std::istringstream words(line);
    std::string verb;
    std::string word;
    words >> verb;
    // Blanks only separate words and are not queued: "text ab cd" types abcd.
    while (words >> word) {
      if (verb == "keys" && !TypeKey(backend, word)) return false;
      if (verb == "text") backend.Type(word);
      if (verb == "options") options.push_back(word);
      if (verb == "snap") {
        const std::filesystem::path path = folder / (session.name + "-" + word);
        // The path is captured by value because the callback runs during RunProgram, when this
        // local is gone.
        backend.Then([path] {
          WriteScreen(path.string() + ".ppm");
          std::ofstream(path.string() + ".txt", std::ios::binary) << ScreenText();
        });
      }
    }
    if (verb == "steps") backend.Idle(kStepsPolls);
    if (verb == "tap" || verb == "twice") {
      int16_t x = 0;
      int16_t y = 0;
      // The loop above has used up the words, so the coordinates are read again from behind the
      // verb: "tap 10 20" gives x 10 and y 20.
      std::istringstream place(line.substr(verb.size()));
      place >> x >> y;
      backend.Press({x, y, 1, true});
      if (verb == "twice") backend.Press({x, y, 2, true});
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: web_screens <cases.txt> <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[2];
  std::filesystem::create_directories(folder);
  for (const Session& session : ReadSessions(argv[1])) {
    HeadlessBackend backend;
    SetBackend(&backend);
    std::vector<std::string> options;
    if (!Script(backend, session, folder, options)) return 1;
    // Must follow Script, which fills the options.
    const CommandLine line = ParseCommandLine(options);
    if (line.action != CommandLine::kRun) {
      std::cerr << session.name << ": " << line.error << "\n";
      return 1;
    }
    RunProgram(line.start);
  }
  return 0;
}
