// A file written under a temporary name: it becomes the target only when committed, and a
// signal that ends the program while it is open leaves neither it nor a half-written target.
#include "screen/temporary_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

class TemporaryFileTest : public TempFolderTest {
 protected:
  std::string Target() const { return (folder_ / "sky.png").string(); }
};

TEST_F(TemporaryFileTest, BecomesTheTargetOnlyWhenCommitted) {
  std::string error;
  {
    TemporaryFile dropped(Target(), error);
    ASSERT_NE(dropped.File(), nullptr) << error;
    std::fputs("half", dropped.File());
  }
  EXPECT_EQ(Entries(folder_), 0);

  TemporaryFile committed(Target(), error);
  std::fputs("whole", committed.File());
  ASSERT_TRUE(committed.Commit(error)) << error;
  std::string text;
  std::ifstream(Target()) >> text;
  EXPECT_EQ(text, "whole");
  EXPECT_EQ(Entries(folder_), 1);
}

// The committed file has the mode any new file gets under the umask, not the private one of a
// temporary file.
TEST_F(TemporaryFileTest, TheCommittedFileHasTheModeOfANewFile) {
  struct Case {
    mode_t umask;
    fs::perms perms;
  } cases[] = {{022, fs::perms(0644)}, {077, fs::perms(0600)}, {002, fs::perms(0664)}};
  for (const Case& c : cases) {
    const mode_t previous = umask(c.umask);
    std::string error;
    TemporaryFile file(Target(), error);
    ASSERT_NE(file.File(), nullptr) << error;
    ASSERT_TRUE(file.Commit(error)) << error;
    umask(previous);
    EXPECT_EQ(fs::status(Target()).permissions(), c.perms) << std::oct << c.umask;
  }
}

TEST_F(TemporaryFileTest, ASignalThatEndsTheProgramRemovesIt) {
  for (const int signal_number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
    SCOPED_TRACE(signal_number);
    EXPECT_EXIT(
        {
          std::signal(signal_number, SIG_DFL);  // as in a program that does not handle it
          std::string error;
          TemporaryFile file(Target(), error);
          std::fputs("half", file.File());
          std::fflush(file.File());
          std::raise(signal_number);
        },
        ::testing::KilledBySignal(signal_number), "");
    EXPECT_EQ(Entries(folder_), 0);
  }
}

TEST_F(TemporaryFileTest, ASignalTheProgramHandlesKeepsItsHandler) {
  std::signal(SIGINT, SIG_IGN);
  std::string error;
  TemporaryFile file(Target(), error);
  std::raise(SIGINT);
  ASSERT_TRUE(file.Commit(error)) << error;
  EXPECT_EQ(std::signal(SIGINT, SIG_DFL), SIG_IGN) << "the earlier handler is given back";
  EXPECT_TRUE(fs::exists(Target()));
}

}  // namespace
