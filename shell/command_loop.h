// The command loop: acts on the key that ended a field edit, a drawing or the highlight mode.
#pragma once

void CommandLoop();
