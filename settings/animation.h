// The two animation modes of the draw command.
#pragma once

void RunAutomaticSteps();
void RunRealTime();
