// The visual bell, as terminals have it: a short inverse flash of the screen area that rang.
#pragma once

#include "screen/video.h"

// Shows the area inverted for a few display refreshes; afterwards the pages and the console
// are exactly as before. On the text console the whole screen flashes.
void FlashInverted(const ScreenArea& area);
