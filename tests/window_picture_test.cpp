// Where the picture key saves and under which name.
#include "screen/window_picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Limit for the child process of the FIFO test: if the lookup blocks, the alarm kills the child
// and the test fails instead of hanging.
constexpr unsigned kPatienceSeconds = 10;

// The test's folder is the home folder.
class PictureFolderTest : public TempFolderTest {
 protected:
  // Both XDG variables are cleared because values from the surrounding environment would lead the
  // lookup out of the test's folder.
  void SetUp() override {
    TempFolderTest::SetUp();
    fs::create_directories(home_ / ".config");
    setenv("HOME", home_.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
  }
  fs::path Folder(const std::string& name) {
    fs::create_directories(home_ / name);
    return home_ / name;
  }
  // Each call replaces the whole file. The temporary stream closes at the end of the statement, so
  // the next lookup reads the complete text.
  void UserDirs(const std::string& line) {
    std::ofstream(home_ / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs\n"
                                                        << line << "\n";
  }
  // A reference, not a copy: it is bound at construction, so a value folder_ receives later shows
  // through it.
  const fs::path& home_ = folder_;
};

// The steps build on each other and must keep their order. Earlier folders stay in place, so each
// new result shows that the added source takes precedence over those before it.
TEST_F(PictureFolderTest, FirstFolderThatExists) {
  EXPECT_EQ(PictureFolder(), ".") << "nothing exists: the current folder";
  const fs::path pictures = Folder("Pictures");
  EXPECT_EQ(PictureFolder(), pictures.string());
  const fs::path bilder = Folder("Bilder");
  // $HOME is written literally, so the lookup has to expand it itself.
  UserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
  EXPECT_EQ(PictureFolder(), bilder.string()) << "the desktop's own name";
  UserDirs("XDG_PICTURES_DIR=\"" + Folder("shots").string() + "\"");
  EXPECT_EQ(PictureFolder(), (home_ / "shots").string()) << "an absolute path";
  setenv("XDG_PICTURES_DIR", Folder("env").c_str(), 1);
  EXPECT_EQ(PictureFolder(), (home_ / "env").string()) << "the environment first";
  // The file still names shots, so the search falls back to that and not to Pictures.
  setenv("XDG_PICTURES_DIR", (home_ / "missing").c_str(), 1);
  EXPECT_EQ(PictureFolder(), (home_ / "shots").string()) << "a missing folder is passed over";
  setenv("XDG_PICTURES_DIR", "env", 1);
  EXPECT_EQ(PictureFolder(), (home_ / "shots").string()) << "a relative path is passed over";
}

// Only a regular file is read: a FIFO there (which would wait for a writer) or a folder is
// passed over.
TEST_F(PictureFolderTest, UserDirsThatIsNoRegularFileIsPassedOver) {
  const fs::path pictures = Folder("Pictures");
  const fs::path user_dirs = home_ / ".config" / "user-dirs.dirs";
  ASSERT_EQ(mkfifo(user_dirs.c_str(), 0600), 0);
  // The lookup runs in a child process, which prints its result to stderr because EXPECT_EXIT
  // matches its pattern against that stream.
  EXPECT_EXIT(
      {
        alarm(kPatienceSeconds);  // ends a child that waits
        std::fputs(PictureFolder().c_str(), stderr);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), pictures.string());
  // The FIFO has to go first, as a folder cannot be created under a name already in use.
  fs::remove(user_dirs);
  fs::create_directories(user_dirs);
  EXPECT_EQ(PictureFolder(), pictures.string());
}

TEST_F(PictureFolderTest, NameFromTheLocalTimeKeepsEarlierPictures) {
  // With the zone set to UTC the expected name is the same on every machine; tzset makes the C
  // library take up the change.
  setenv("TZ", "UTC", 1);
  tzset();
  const std::time_t when = 1736978400;  // 15 January 2025, 22:00:00 UTC
  const std::string folder = home_.string();
  EXPECT_EQ(PictureFileName(folder, when), "zodivoro-20250115-220000.png");
  // Creating the file takes the plain name, so the same second now gives the suffix -2.
  std::ofstream(home_ / "zodivoro-20250115-220000.png") << "earlier";
  EXPECT_EQ(PictureFileName(folder, when), "zodivoro-20250115-220000-2.png");
}

}  // namespace
