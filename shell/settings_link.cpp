#include "shell/settings_link.h"

#include <cstdio>

#include "screen/modes.h"
#include "settings/panel.h"
#include "settings/settings.h"
#include "settings/start_options.h"
#include "shell/display.h"
#include "shell/look_at.h"

namespace {

// A real as the panel takes it back: "12", "-4.5"; twelve digits keep the 40 stored bits.
std::string RealText(long double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12Lg", value);
  return text;
}

std::string Option(const char* name, const std::string& value) {
  return std::string("--") + name + "=" + value;
}

}  // namespace

std::vector<std::string> SettingsOptions() {
  const auto number = [](auto n) { return std::to_string(n); };
  std::vector<std::string> options = {
      Option("latitude", number(Settings.Latitude)),
      Option("date",
             number(Settings.Day) + "/" + number(Settings.Month) + "/" + number(Settings.Year)),
      Option("time", number(Settings.Hour) + ":" + TwoDigitText(Settings.Minute)),
      Option("focus", RealText(Settings.Focus)),
      Option("direction", RealText(Settings.ViewDirection)),
      Option("height", RealText(Settings.ViewHeight)),
  };
  if (!Settings.LinearProjection) options.emplace_back("--fisheye");
  if (!Settings.ShowSun) options.emplace_back("--no-sun");
  if (!Settings.ShowPlanets) options.emplace_back("--no-planets");
  options.push_back(Option("display", GraphDriver == kEga ? "ega" : "vga"));
  if (StartUp.stepDwellMs > 0) options.push_back(Option("step-ms", number(StartUp.stepDwellMs)));
  if (StartUp.longitudeDeg) options.push_back(Option("longitude", RealText(*StartUp.longitudeDeg)));
  if (!LookedAtName().empty()) options.push_back(Option("look-at", LookedAtName()));
  return options;
}
