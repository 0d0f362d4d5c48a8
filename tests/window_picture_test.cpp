// Where the picture key saves, under which name, and that it shows what the window shows.
#include "screen/window_picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "graphics_fixture.h"
#include "screen/night_colours.h"
#include "screen/picture_name.h"
#include "screen/png_file.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Checks which folder the pictures go to, how a title shortens it, the time in the name and the
// saving itself. PictureFolderTest makes a temporary folder the home and clears the XDG variables
// before each test, so the user's own settings do not decide the results. The current folder,
// NightPicture and the backend belong to the whole process and are not reset by SetUp, so a test
// that changes one puts it back itself.
constexpr unsigned kPatienceSeconds = 10;

// The test's folder is the home folder.
class PictureFolderTest : public TempFolderTest {
 protected:
  // The .config folder is made here because UserDirs writes through an ofstream, which creates no
  // folders.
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
  // Each call replaces the whole file, so only the latest line counts.
  void UserDirs(const std::string& line) {
    std::ofstream(home_ / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs\n"
                                                        << line << "\n";
  }
  const fs::path& home_ = folder_;
};

// The steps build on one another, so their order matters. Together they show the order of choice:
// the environment, then user-dirs.dirs, then Pictures in the home folder.
TEST_F(PictureFolderTest, FirstFolderThatExists) {
  EXPECT_EQ(PictureFolder(), (home_ / "Pictures").string()) << "nothing exists: ~/Pictures";
  const fs::path bilder = Folder("Bilder");
  UserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
  EXPECT_EQ(PictureFolder(), bilder.string()) << "the desktop's own name";
  UserDirs("XDG_PICTURES_DIR=\"" + Folder("shots").string() + "\"");
  EXPECT_EQ(PictureFolder(), (home_ / "shots").string()) << "an absolute path";
  setenv("XDG_PICTURES_DIR", Folder("env").c_str(), 1);
  EXPECT_EQ(PictureFolder(), (home_ / "env").string()) << "the environment first";
  // The file still names shots, so that is the next choice.
  setenv("XDG_PICTURES_DIR", (home_ / "missing").c_str(), 1);
  EXPECT_EQ(PictureFolder(), (home_ / "shots").string()) << "a missing folder is passed over";
  setenv("XDG_PICTURES_DIR", "env", 1);
  EXPECT_EQ(PictureFolder(), (home_ / "shots").string()) << "a relative path is passed over";
  fs::remove(home_ / ".config" / "user-dirs.dirs");
  unsetenv("XDG_PICTURES_DIR");
  setenv("HOME", "home", 1);
  EXPECT_EQ(PictureFolder(), "") << "no home folder, and never the current folder";
}

// Only a regular file is read: a FIFO there (which would wait for a writer) or a folder is
// passed over.
TEST_F(PictureFolderTest, UserDirsThatIsNoRegularFileIsPassedOver) {
  const fs::path pictures = Folder("Pictures");
  const fs::path user_dirs = home_ / ".config" / "user-dirs.dirs";
  ASSERT_EQ(mkfifo(user_dirs.c_str(), 0600), 0);
  // The call runs in a child process, so a read that blocks on the FIFO fails this check and does
  // not hang the test run. The child prints the folder to stderr because EXPECT_EXIT matches its
  // pattern against that stream.
  EXPECT_EXIT(
      {
        alarm(kPatienceSeconds);  // ends a child that waits
        std::fputs(PictureFolder().c_str(), stderr);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), pictures.string());
  // The FIFO has to go first, as no folder can be made under a name already taken.
  fs::remove(user_dirs);
  fs::create_directories(user_dirs);
  EXPECT_EQ(PictureFolder(), pictures.string());
}

TEST_F(PictureFolderTest, TheTitleNamesTheFolderWithATildeForHome) {
  const std::string home = home_.string();
  // The fourth case starts with the same characters as the home folder but goes on with x, so
  // comparing prefixes without looking for a slash would shorten it wrongly.
  struct Case {
    std::string folder, shown;
  } cases[] = {
      {home + "/Pictures", "~/Pictures"},
      {home + "/Pictures/", "~/Pictures/"},
      {home, "~"},
      {home + "x/Pictures", home + "x/Pictures"},  // only the home folder itself
      {"/tmp/shots", "/tmp/shots"},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderForTitle(c.folder), c.shown) << c.folder;
  const fs::path was_current = fs::current_path();
  fs::current_path(home_);
  EXPECT_EQ(FolderForTitle("."), "~") << "the current folder, by its name";
  fs::current_path(was_current);
  setenv("HOME", (home + "/").c_str(), 1);
  EXPECT_EQ(FolderForTitle(home + "/a"), "~/a") << "a home with a trailing slash";
  unsetenv("HOME");
  EXPECT_EQ(FolderForTitle(home + "/a"), home + "/a");
}

TEST_F(PictureFolderTest, TheNameIsTheLocalTime) {
  // With the zone fixed to UTC and reread by tzset, the expected local time is the same on every
  // machine.
  setenv("TZ", "UTC", 1);
  tzset();
  const std::time_t when = 1736978400;  // 15 January 2025, 22:00:00 UTC
  EXPECT_EQ(PictureStamp(when), "zodivoro-20250115-220000");
}

// The picture key saves into ~/Pictures, made when missing, and never into the current folder;
// a second picture keeps the first, and a folder that cannot be made says why.
TEST_F(PictureFolderTest, SavesIntoThePicturesFolderMadeWhenMissing) {
  // A new, empty current folder lets the count of 0 below prove that nothing was saved there.
  const fs::path current = Folder("clone");
  const fs::path was_current = fs::current_path();
  fs::current_path(current);
  IndexedFrame frame;
  CaptureFrame(frame);
  const std::string first = SaveWindowPicture(frame, 1);
  // Both saves can fall within one second, where the time alone would give the same name twice.
  const std::string second = SaveWindowPicture(frame, 1);
  fs::current_path(was_current);
  EXPECT_EQ(first.rfind("saved zodivoro-", 0), 0u) << first;
  EXPECT_NE(first.find(".png in ~/Pictures"), std::string::npos) << first;
  EXPECT_NE(second, first);
  EXPECT_EQ(Entries(home_ / "Pictures"), 2);
  EXPECT_EQ(Entries(current), 0);

  fs::remove_all(home_ / "Pictures");
  // A regular file now holds the name, so making the folder fails with EEXIST. The relative HOME
  // further down leaves no folder at all, which is reported as ENOENT.
  std::ofstream(home_ / "Pictures") << "a file where the folder would be";
  EXPECT_EQ(SaveWindowPicture(frame, 1), "could not save: " + std::string(std::strerror(EEXIST)));
  setenv("HOME", "home", 1);
  EXPECT_EQ(SaveWindowPicture(frame, 1), "could not save: " + std::string(std::strerror(ENOENT)));
}

// The night picture is saved as the window shows it: red on black.
TEST_F(PictureFolderTest, TheNightPictureIsSavedRedOnBlack) {
  const fs::path pictures = Folder("Pictures");
  HeadlessBackend backend;
  StartGraphicsScreen(backend, kVga, 2);  // the panel's text in its colours
  // The flag is on only around CaptureFrame, so the red has to come from the captured frame, not
  // from the flag at the time of saving.
  NightPicture = true;
  IndexedFrame frame;
  CaptureFrame(frame);
  NightPicture = false;
  const std::string title = SaveWindowPicture(frame, 1);
  // The backend is local to this test, so it is detached before it is destroyed.
  SetBackend(nullptr);
  ASSERT_EQ(title.rfind("saved ", 0), 0U) << title;
  FrameImage png;
  std::string error;
  // The folder was empty before the save, so its first entry is the new picture.
  ASSERT_TRUE(ReadPng(fs::directory_iterator(pictures)->path().string(), png, error)) << error;
  size_t lit = 0;
  for (const uint32_t pixel : png.argb) {
    // The low 16 bits hold green and blue: 0xFFAA0000 passes, 0xFFAA0001 does not.
    EXPECT_EQ(pixel & 0xFFFFu, 0U) << std::hex << pixel;
    lit += (pixel & 0xFF0000u) != 0 ? 1 : 0;
  }
  // An all-black picture would pass the loop, so at least one pixel must be red.
  EXPECT_GT(lit, 0U);
}

}  // namespace
