/*
 * Turns the program's present state into option text, reading the shared Settings, GraphDriver and
 * StartUp and the name from LookedAtName at the moment of the call and changing none of them.
 * Values that always exist come first in a fixed order; switches and optional values follow only
 * when they apply.
 */
#include "shell/settings_link.h"

#include <cstdio>

#include "screen/modes.h"
#include "settings/panel.h"
#include "settings/settings.h"
#include "settings/start_options.h"
#include "shell/command_line.h"
#include "shell/display.h"
#include "shell/look_at.h"

namespace {

// A real as the panel takes it back: "12", "-4.5"; twelve digits keep the 40 stored bits.
std::string RealText(long double value) {
  char text[32];
  // %g drops trailing zeros, so 45 gives "45" and not "45.0000000000".
  std::snprintf(text, sizeof text, "%.12Lg", value);
  return text;
}

}  // namespace

std::vector<std::string> SettingsOptions() {
  const auto number = [](auto n) { return std::to_string(n); };
  // Dates come out as already wrapped: 32/12/-44 gives 1/12/-44. Only the minute is padded, so 7:5
  // gives 7:05.
  std::vector<std::string> options = {
      OptionArgument(OptionKind::kLatitude, number(Settings.Latitude)),
      OptionArgument(OptionKind::kDate, number(Settings.Day) + "/" + number(Settings.Month) + "/" +
                                            number(Settings.Year)),
      OptionArgument(OptionKind::kTime,
                     number(Settings.Hour) + ":" + TwoDigitText(Settings.Minute)),
      OptionArgument(OptionKind::kFocus, RealText(Settings.Focus)),
      OptionArgument(OptionKind::kDirection, RealText(Settings.ViewDirection)),
      OptionArgument(OptionKind::kHeight, RealText(Settings.ViewHeight)),
  };
  // These switches have no "on" form, so leaving one out stands for the start-up default.
  if (!Settings.LinearProjection) options.push_back(OptionArgument(OptionKind::kFisheye));
  if (!Settings.ShowSun) options.push_back(OptionArgument(OptionKind::kNoSun));
  if (!Settings.ShowPlanets) options.push_back(OptionArgument(OptionKind::kNoPlanets));
  // Names the driver in use, so a start with "detect" becomes a definite ega or vga.
  options.push_back(OptionArgument(OptionKind::kDisplay, GraphDriver == kEga ? "ega" : "vga"));
  if (StartUp.stepDwellMs > 0) {
    options.push_back(OptionArgument(OptionKind::kStepMs, number(StartUp.stepDwellMs)));
  }
  // Tests for presence, not value: a longitude of 0 is still written.
  if (StartUp.longitudeDeg) {
    options.push_back(OptionArgument(OptionKind::kLongitude, RealText(*StartUp.longitudeDeg)));
  }
  if (!LookedAtName().empty()) {
    options.push_back(OptionArgument(OptionKind::kLookAt, LookedAtName()));
  }
  return options;
}
