#include "shell/text_screens.h"

// The introduction shown when the program ends: seven paragraphs in rows 2..23, row 24 empty.
const std::array<std::string_view, kClosingLines> ClosingLines = {
    "   (introduction paragraph 1 to follow)",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "   This program can show you all the constellations form every position on",
    "earth at any time between 9999 BC and 99999 AD. You can highlight a special sign",
    "and ask for more information about it.",
    "",
};
