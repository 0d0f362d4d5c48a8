// The browser keys the program takes beyond printable characters, by the name that a
// KeyboardEvent gives them ("Shift+Tab" for Tab with Shift held).
#pragma once

#include <span>

#include "screen/key_bytes.h"

struct WebKey {
  const char* name;
  KeyBytes bytes;
};

std::span<const WebKey> WebKeys();
