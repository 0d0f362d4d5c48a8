// The settings of the picture on screen as command-line options: given to the program again
// (on the command line, or in the page's address) they bring back that picture.
#pragma once

#include <string>
#include <vector>

// "--latitude=52", "--date=24/12/2026", ...: every panel value that an option sets, the
// display and the pace of the automatic steps.
std::vector<std::string> SettingsOptions();
