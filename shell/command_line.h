// The command line: start-up settings, the display, the pace of the automatic steps, and
// drawing one picture into a file instead of opening the window.
#pragma once

#include <string>
#include <vector>

#include "settings/start_options.h"

struct CommandLine {
  enum Action { kRun, kHelp, kVersion, kRender, kUsageError } action = kRun;
  StartOptions start;
  std::string renderPath;
  int renderScale = 1;
  std::string error;  // for a usage error: the one line that names it
};

// Parses the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text as it can be shown on a terminal: printable characters as they are, a backslash,
// control characters and bytes that are no character of UTF-8 as escapes ("\\", "\n",
// "\x1b"), so no terminal control of a file name or an argument reaches the terminal.
std::string EscapedText(const std::string& text);

std::string HelpText();
std::string VersionText();
