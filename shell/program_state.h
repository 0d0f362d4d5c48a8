// Puts every global of the program back to its start value (zero), as at a fresh start.
#pragma once

void ResetProgramState();
