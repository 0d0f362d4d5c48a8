// The whole life of the program, from the title screen to the exit code.
#pragma once

#include "settings/start_options.h"

// Runs the program on the active backend with the given start-up choices and returns its exit
// code.
int RunProgram(const StartOptions& options = {});
