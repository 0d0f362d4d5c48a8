// The command keys: each reaches the program as its key code when the page presses it by its
// name, and the page's key bar offers every command.
#include "shell/command_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "screen/web_keys.h"

namespace {

// The key code the page queues for a KeyboardEvent name: a named key's bytes, else the
// printable character itself; -1 for a name the page drops.
int16_t PageKeyCode(const std::string& name) {
  for (const WebKey& key : WebKeys()) {
    if (key.name != name) continue;
    return key.bytes.kind == KeyBytes::kExtended ? ExtendedKey(key.bytes.code)
                                                 : static_cast<int16_t>(key.bytes.code);
  }
  if (name.size() == 1 && name[0] >= ' ' && name[0] <= '~') return name[0];
  return -1;
}

TEST(CommandKeysTest, EachKeyReachesTheProgramByItsPageNameAndTheBarOffersEveryCommand) {
  std::set<Command> on_bar;
  for (const CommandKey& key : kCommandKeys) {
    SCOPED_TRACE(key.name);
    EXPECT_EQ(PageKeyCode(key.name), key.code);
    EXPECT_EQ(CommandOf(key.code), key.command) << "no key code stands twice";
    if (key.label != nullptr) on_bar.insert(key.command);
  }
  for (auto command = static_cast<uint8_t>(Command::kNextField);
       command <= static_cast<uint8_t>(Command::kShowPanel); ++command) {
    EXPECT_EQ(on_bar.count(static_cast<Command>(command)), 1U) << int{command};
  }
}

}  // namespace
