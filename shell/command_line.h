// The command line: start-up settings, the display, the pace of the automatic steps, and
// drawing one picture into a file instead of opening the window. One table of the options
// (name, value, help, range and whether the page's address takes it) makes the parser,
// --help, the options written as a link and the options a link refuses.
#pragma once

#include <string>
#include <vector>

#include "screen/fit.h"
#include "settings/start_options.h"

// The options, one each.
enum class OptionKind {
  kLatitude,
  kDate,
  kTime,
  kLongitude,
  kFocus,
  kDirection,
  kHeight,
  kFisheye,
  kNoSun,
  kNoPlanets,
  kLookAt,
  kNight,
  kDisplay,
  kDraw,
  kStepMs,
  kRender,
  kScale,
  kFullscreen,
  kWindowScale,
  kHelp,
  kVersion
};

struct CommandLine {
  enum Action { kRun, kHelp, kVersion, kRender, kUsageError } action = kRun;
  StartOptions start;
  std::string renderPath;
  int renderScale = 1;
  WindowChoice window;
  std::string error;  // for a usage error: the one line that names it
};

// Parses the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The option as an argument: "--name=value", or "--name" for a switch.
std::string OptionArgument(OptionKind kind, const std::string& value = "");

// Why the page's address cannot start the program with the arguments it gives (line parsed
// from them): the command line's own line for a bad option, else for an option that only the
// command line takes; empty when it can.
std::string LinkRefusal(const CommandLine& line, const std::vector<std::string>& args);

// The text as it can be shown on a terminal: printable characters as they are, a backslash,
// control characters and bytes that are no character of UTF-8 as escapes ("\\", "\n",
// "\x1b"), so no terminal control of a file name or an argument reaches the terminal.
std::string EscapedText(const std::string& text);

std::string HelpText();
std::string VersionText();
