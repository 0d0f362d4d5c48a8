/*
 * Hides the panel rows through RemoveLines, then passes on the key left in KeyCode.
 */
#include "info/mode_keys.h"

#include "settings/panel.h"

void RemoveLinesInMode(int16_t& key_code) {
  RemoveLines();
  key_code = KeyCode;
}
