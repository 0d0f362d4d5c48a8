// The panel's fields as entries from outside the panel, such as the page's form: each field's
// name, kind and text as the panel shows it, and the keys that lead the program into the
// field's editor from where it waits, so that an entry goes through the keys the program reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FieldEntry {
  const char* name;       // as FieldName gives it
  bool yesNo;             // a Y/N field, else a number field
  std::string text;       // the field's cells as shown, typed characters included
  std::string reachKeys;  // key bytes: a character, or 0 and a scan code
};

// The name the screen's text and the form give the field (0..18): "latitude", "date, day", ...
// "hours step".
const char* FieldName(uint8_t field);

// The field's cells (0..18) as the panel shows them now, its full width, typed digits included.
std::string ShownFieldText(uint8_t field);

// The fields of the panel's set while the program takes entries (the command loop or a field
// editor, the panel shown), in field order; none elsewhere.
std::vector<FieldEntry> FieldEntriesNow();
