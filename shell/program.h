// The whole life of the program, from the title screen to the exit code.
#pragma once

// Runs the program on the active backend and returns its exit code.
int RunProgram();
