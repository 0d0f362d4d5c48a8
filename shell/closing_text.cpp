#include "shell/text_screens.h"

// The introduction shown when the program ends: seven paragraphs in rows 2..23, row 24 empty.
const std::array<std::string_view, kClosingLineCount> kClosingLines = {
    "   No one can seriously question the great age of the signs of the zodiac",
    "and of the constellations, nor the accuracy of the ancient names of the stars as",
    "they have come down to us, and are still preserved in every good celestial",
    "atlas.",
    "   Astronomers today still make use of the ancient names of more than a",
    "hundred of the principal stars, such as Aldebaran, Regulus or Betelgeuse, but",
    "they do so merely as a matter of convenience, without any reference to what",
    "the names were meant to tell us.",
    "   The Bible tells us that God made the stars as signs (Genesis 1:14), that",
    "he numbers them and calls them all by name (Psalm 147:4; Isaiah 40:26), that",
    "he makes the constellations and guides them (Job 9:9; Job 38:31-32), and that",
    "the heavens declare a message, the glory of God their Maker (Psalm 19:1).",
    "   At first there were 48 constellations. The zodiac consisted of 12 signs,",
    "and each of these signs was closely linked with three other constellations,",
    "which are called the decans of the sign.",
    "   These 48 signs carry that message, and it can still be read from their names",
    "and from the names of the chief stars that belong to them.",
    "   During the last centuries astronomers have added 40 more constellations,",
    "but these new ones bear no such message.",
    "   This program can show you all the constellations form every position on",
    "earth at any time between 9999 BC and 99999 AD. You can highlight a special sign",
    "and ask for more information about it.",
    "",
};
