// The bell's sound device: opened by a bell and closed once the bell has played out, so that no
// thread of SDL's runs while the program waits; the next bell opens it again.
#include "screen/sdl_bell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>

namespace {

long ThreadCount() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return std::distance(begin(tasks), end(tasks));
}

TEST(SdlBellTest, TheDeviceClosesWhenTheBellHasPlayedOut) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const long threads = ThreadCount();
  SdlBell bell;
  EXPECT_EQ(bell.MsUntilSilent(), -1);
  for (int ring = 1; ring <= 2; ++ring) {
    SCOPED_TRACE(testing::Message() << "bell " << ring);
    bell.Ring();
    ASSERT_TRUE(bell.Heard());
    EXPECT_GT(bell.MsUntilSilent(), 0);
    EXPECT_GT(ThreadCount(), threads) << "the device plays on a thread of its own";
    bell.CloseWhenSilent();
    EXPECT_TRUE(bell.Heard()) << "not closed while the bell plays";
    while (bell.Heard()) {
      SDL_Delay(static_cast<Uint32>(bell.MsUntilSilent()));
      bell.CloseWhenSilent();
    }
    EXPECT_EQ(bell.MsUntilSilent(), -1);
    EXPECT_EQ(ThreadCount(), threads);
  }
  SDL_Quit();
}

}  // namespace
