// The browser keys the program takes beyond printable characters, by the name that a
// KeyboardEvent gives them ("Shift+Tab" for Tab with Shift held).
#pragma once

#include <string>
#include <vector>

#include "screen/key_bytes.h"

struct WebKey {
  std::string name;
  KeyBytes bytes;
};

const std::vector<WebKey>& WebKeys();
