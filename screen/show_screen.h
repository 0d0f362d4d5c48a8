// When the window shows the screen. The picture is presented as the program leaves it at the
// points where it stays long enough to be seen: before it waits for a key, and when it starts
// a new picture (a page or the picture area is cleared), so the words it wrote for that long
// step ("drawing", "paging ", "real   ") are seen while it works; and while the visual bell
// flashes (screen/visual_bell.h): the screen before the flash, then the flash. Nothing is presented
// in between: a state that lasts only until the next few drawing calls is never shown. Each frame
// stays for at least one display refresh (the backend's Present paces itself).
#pragma once

// Presents the visible page or the text console when it changed since the last frame.
void ShowScreen();
