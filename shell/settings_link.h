// The settings of the picture on screen as command-line options: given to the program again
// (on the command line, or in the page's address) they bring back that picture.
#pragma once

#include <string>
#include <vector>

// "--latitude=52", "--date=24/12/2026", ...: every panel value that an option sets, the
// display, the pace of the automatic steps, the longitude, and the constellation looked at
// while its picture shows.
std::vector<std::string> SettingsOptions();
