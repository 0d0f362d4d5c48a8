// The command loop: acts on the key that ended a field edit, a drawing or the highlight mode.
#pragma once

void CommandLoop();

// Writes the status word "drawing" and draws the sky once.
void DrawPicture();
