// What the screen says, as plain text: the page mirrors it for screen readers.
#pragma once

#include <string>

// The text console's lines; on the graphics screen the lines written over the picture (a
// constellation's name or information text), else the status word and the field being edited
// with its value. Lines are separated by '\n'.
std::string ScreenText();
