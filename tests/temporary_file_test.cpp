// A file written under a temporary name: it becomes the target only when committed, and a
// signal that ends the program while it is open leaves neither it nor a half-written target.
#include "screen/temporary_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class TemporaryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("zodivoro_temporary_" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  long Entries() const {
    return std::distance(fs::directory_iterator(folder_), fs::directory_iterator());
  }
  std::string Target() const { return (folder_ / "sky.png").string(); }
  fs::path folder_;
};

TEST_F(TemporaryFileTest, BecomesTheTargetOnlyWhenCommitted) {
  std::string error;
  {
    TemporaryFile dropped(Target(), error);
    ASSERT_NE(dropped.file(), nullptr) << error;
    std::fputs("half", dropped.file());
  }
  EXPECT_EQ(Entries(), 0);

  TemporaryFile committed(Target(), error);
  std::fputs("whole", committed.file());
  ASSERT_TRUE(committed.Commit(error)) << error;
  std::string text;
  std::ifstream(Target()) >> text;
  EXPECT_EQ(text, "whole");
  EXPECT_EQ(Entries(), 1);
}

TEST_F(TemporaryFileTest, ASignalThatEndsTheProgramRemovesIt) {
  for (const int signal_number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
    SCOPED_TRACE(signal_number);
    EXPECT_EXIT(
        {
          std::string error;
          TemporaryFile file(Target(), error);
          std::fputs("half", file.file());
          std::fflush(file.file());
          std::raise(signal_number);
        },
        ::testing::KilledBySignal(signal_number), "");
    EXPECT_EQ(Entries(), 0);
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
