// What the screen says, as plain text: the page mirrors it for screen readers.
#pragma once

#include <string>

// The text console's lines; on the graphics screen the lines written over the picture (a
// constellation's name or information text), else the status word and either the highlighted
// constellation's name or the field being edited with its value as typed. Lines are separated
// by '\n'.
std::string ScreenText();
