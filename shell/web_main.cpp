// Entry point of the web build: takes the start options from the page's address (the page
// hands them over as arguments, read whole), runs the program on the page, then shows that it has
// ended. The page follows the program: its text mirror, its form of the panel, and its address
// after every drawing.
#include <string>
#include <vector>

#include "info/constellation_names.h"
#include "screen/web_backend.h"
#include "screen/web_keys.h"
#include "settings/settings.h"
#include "shell/command_keys.h"
#include "shell/command_line.h"
#include "shell/exit_codes.h"
#include "shell/panel_entries.h"
#include "shell/program.h"
#include "shell/screen_text.h"
#include "shell/settings_link.h"
#include "sky/draw_sky.h"

namespace {

// The page's names of the keys in the key bytes, apart by blanks: "Tab Shift+Tab".
std::string KeyNames(const std::string& bytes) {
  std::string names;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const bool extended = bytes[i] == '\0' && i + 1 < bytes.size();
    const KeyBytes key{extended ? KeyBytes::kExtended : KeyBytes::kChar,
                       static_cast<uint8_t>(bytes[extended ? ++i : i])};
    std::string name(1, static_cast<char>(key.code));
    for (const WebKey& web_key : WebKeys()) {
      if (web_key.bytes.kind == key.kind && web_key.bytes.code == key.code) name = web_key.name;
    }
    names += (names.empty() ? "" : " ") + name;
  }
  return names;
}

// The panel's entries for the page's form, a line a field: its name, Y for a Y/N field (else
// N), the keys that lead into its editor and its text, apart by tabs; empty while the program
// takes no entries.
std::string PanelEntriesText() {
  std::string text;
  for (const FieldEntry& entry : FieldEntriesNow()) {
    if (!text.empty()) text += '\n';
    text.append(entry.name).append("\t").append(entry.yesNo ? "Y" : "N").append("\t");
    text.append(KeyNames(entry.reachKeys)).append("\t").append(entry.text);
  }
  return text;
}

class PageBackend : public WebBackend {
 public:
  PageBackend() {
    for (const CommandKey& key : kCommandKeys) {
      if (key.label != nullptr) AddBarKey(key.name, key.label);
    }
  }

  void WaitForInput(int timeout_ms) override {
    FollowProgram();
    ShowPanel(PanelEntriesText());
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
    std::vector<std::string> options = SettingsOptions();
    options.push_back(OptionArgument(OptionKind::kDraw));  // the link opens on its picture
    ShowLink(options);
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
