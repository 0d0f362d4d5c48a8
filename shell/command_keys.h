// The command keys: the one table of the keys that command the program (what each does, its
// name in the browser and its label on the page's key bar), from which the command loop, the
// field editors' exit keys, the highlight mode, the pointer and the page's key bar take theirs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "shell/key_reader.h"

// What a command key does. The first seven are the command loop's; the others are read where
// the highlight mode or the hidden panel waits.
enum class Command : uint8_t {
  kNone,           // no command key
  kNextField,      // edit the next panel field
  kPreviousField,  // edit the panel field before
  kDraw,           // draw the sky
  kHighlight,      // highlight the constellation nearest the cursor
  kMoveCursor,     // move the cursor a step
  kExit,           // end the program
  kHidePanel,      // hide the panel rows
  kName,           // show the highlighted constellation's name
  kInfo,           // show its information text
  kRestore,        // leave the highlight mode, or show the hidden panel again
  kShowPanel,      // show the hidden panel again
};

struct CommandKey {
  int16_t code;       // its KeyCode
  const char* name;   // as a browser's KeyboardEvent names it
  const char* label;  // on the page's key bar, nullptr where another key of it stands there
  Command command;
};

// In the order of the page's key bar.
inline constexpr std::array kCommandKeys = {
    CommandKey{kKeyShiftTab, "Shift+Tab", "\u21e4 Tab", Command::kPreviousField},
    CommandKey{kKeyTab, "Tab", "\u21e5 Tab", Command::kNextField},
    CommandKey{kKeyEnter, "Enter", "Enter", Command::kNextField},
    CommandKey{kKeyEsc, "Escape", "Esc", Command::kRestore},
    CommandKey{kKeyLeft, "ArrowLeft", "\u2190", Command::kMoveCursor},
    CommandKey{kKeyUp, "ArrowUp", "\u2191", Command::kMoveCursor},
    CommandKey{kKeyDown, "ArrowDown", "\u2193", Command::kMoveCursor},
    CommandKey{kKeyRight, "ArrowRight", "\u2192", Command::kMoveCursor},
    CommandKey{'D', "D", "D draw", Command::kDraw},
    CommandKey{'d', "d", nullptr, Command::kDraw},
    CommandKey{kKeyF1, "F1", nullptr, Command::kDraw},
    CommandKey{'F', "F", "F highlight", Command::kHighlight},
    CommandKey{'f', "f", nullptr, Command::kHighlight},
    CommandKey{kKeyF2, "F2", nullptr, Command::kHighlight},
    CommandKey{'G', "G", "G name", Command::kName},
    CommandKey{'g', "g", nullptr, Command::kName},
    CommandKey{kKeyF3, "F3", nullptr, Command::kName},
    CommandKey{'H', "H", "H info", Command::kInfo},
    CommandKey{'h', "h", nullptr, Command::kInfo},
    CommandKey{kKeyF4, "F4", nullptr, Command::kInfo},
    CommandKey{kKeyDel, "Delete", "Del", Command::kHidePanel},
    CommandKey{kKeyIns, "Insert", "Ins", Command::kShowPanel},
    CommandKey{kKeyEnd, "End", "End", Command::kExit},
};

// The command of a key code, kNone for a key that commands nothing.
constexpr Command CommandOf(int16_t key_code) {
  for (const CommandKey& key : kCommandKeys) {
    if (key.code == key_code) return key.command;
  }
  return Command::kNone;
}

// The key code of a command's first key in the table.
constexpr int16_t KeyFor(Command command) {
  for (const CommandKey& key : kCommandKeys) {
    if (key.command == command) return key.code;
  }
  return 0;
}

// Whether the command loop acts on the command.
constexpr bool IsLoopCommand(Command command) {
  return command >= Command::kNextField && command <= Command::kHidePanel;
}

// The keys of the command loop's commands, which end every field edit.
constexpr size_t kLoopKeyCount = [] {
  size_t count = 0;
  for (const CommandKey& key : kCommandKeys) count += IsLoopCommand(key.command) ? 1 : 0;
  return count;
}();
using LoopKeys = std::array<int16_t, kLoopKeyCount>;
constexpr LoopKeys LoopCommandKeys() {
  LoopKeys keys{};
  size_t next = 0;
  for (const CommandKey& key : kCommandKeys) {
    if (IsLoopCommand(key.command)) keys[next++] = key.code;
  }
  return keys;
}
