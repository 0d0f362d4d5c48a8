// Entry point of the web build: takes the start options from the page's address (the page
// hands them over as arguments, read whole), runs the program on the page, then shows that it has
// ended. The page follows the program: its text mirror, and its address after every drawing.
#include <string>
#include <vector>

#include "info/constellation_names.h"
#include "screen/web_backend.h"
#include "settings/settings.h"
#include "shell/command_keys.h"
#include "shell/command_line.h"
#include "shell/exit_codes.h"
#include "shell/program.h"
#include "shell/screen_text.h"
#include "shell/settings_link.h"
#include "sky/draw_sky.h"

namespace {

class PageBackend : public WebBackend {
 public:
  PageBackend() {
    for (const CommandKey& key : kCommandKeys) {
      if (key.label != nullptr) AddBarKey(key.name, key.label);
    }
  }

  void WaitForInput(int timeout_ms) override {
    FollowProgram();
    WebBackend::WaitForInput(timeout_ms);
  }

  // The automatic steps poll between pictures: a hidden page holds them there. Real time
  // goes on, as its pictures follow the clock.
  void PollInput() override {
    FollowProgram();
    if (!Settings.RealTime) PauseWhileHidden();
    WebBackend::PollInput();
  }

 private:
  void FollowProgram() {
    ShowText(ScreenText());
    if (DrawingsMade == drawingsShown_) return;
    drawingsShown_ = DrawingsMade;
    ShowLink(SettingsOptions());
  }

  int32_t drawingsShown_ = 0;
};

}  // namespace

int main() {
  const std::vector<std::string> args = WebPageArguments();
  const CommandLine line = ParseCommandLine(args);
  PageBackend page;
  SetBackend(&page);
  const std::string refusal = LinkRefusal(line, args);
  if (!refusal.empty()) {
    page.ShowOptionError(refusal);
    return kExitUsage;
  }
  std::vector<std::string> names;
  for (const ConstellationName& name : ConstellationNames()) {
    names.push_back(name.latin + "\t" + ShownName(name));
  }
  page.OfferNames(names);
  const int code = RunProgram(line.start);
  page.ShowEnded(code);
  return code;
}
