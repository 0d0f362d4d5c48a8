// The picture key of the window backend: F12 and PrintScreen save what the window shows into
// the picture folder, report it in the title for two seconds and never reach the program.
#include "screen/sdl_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "screen/crt.h"
#include "screen/png_file.h"
#include "screen/video.h"
#include "screen_reading.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

class PictureKeyTest : public TempFolderTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempFolderTest::SetUp();
    setenv("XDG_PICTURES_DIR", folder_.c_str(), 1);
    ResetVideo();
    SetBackend(&window_);
    ClearKeyBuffer();
    WriteLn("Z O D I V O R O");
    std::string error;
    ASSERT_TRUE(window_.Open({}, error)) << error;
  }
  void TearDown() override {
    window_.Close();
    TempFolderTest::TearDown();
  }

  void Press(SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    event.key.windowID = SDL_GetWindowID(Window());
    SDL_PushEvent(&event);
    window_.PollInput();
  }
  static SDL_Window* Window() { return SDL_GetWindowFromID(1); }
  std::vector<fs::path> Pictures() const {
    return {fs::directory_iterator(folder_), fs::directory_iterator()};
  }

  SdlBackend window_;
};

TEST_F(PictureKeyTest, SavesTheWindowPictureWithoutAKeyForTheProgram) {
  const std::string title_row = ConsoleRow(1);
  Press(SDL_SCANCODE_F12);
  Press(SDL_SCANCODE_PRINTSCREEN);
  EXPECT_TRUE(KeyBufferEmpty()) << "the key never reaches the program";
  EXPECT_EQ(ConsoleRow(1), title_row) << "the screen is untouched";

  const std::vector<fs::path> pictures = Pictures();
  ASSERT_EQ(pictures.size(), 2u) << "a second picture of the same second gets its own name";
  const std::string name = pictures[0].filename().string();
  EXPECT_TRUE(name.rfind("zodivoro-", 0) == 0 && name.size() >= 28) << name;
  const std::string title = SDL_GetWindowTitle(Window());
  EXPECT_EQ(title.rfind("saved zodivoro-", 0), 0u) << title;
  EXPECT_EQ(title.substr(title.find(" in ") + 4), folder_.string()) << "the folder it went to";

  FrameImage picture;
  std::string error;
  ASSERT_TRUE(ReadPng(pictures[0].string(), picture, error)) << error;
  EXPECT_EQ(picture.width * 3, picture.height * 4);
  EXPECT_EQ(picture.width % kFourByThreeWidth, 0) << "at the window's whole scale";

  window_.WaitForInput(2100);
  EXPECT_STREQ(SDL_GetWindowTitle(Window()), "Zodivoro") << "the report lasts two seconds";
}

TEST_F(PictureKeyTest, ReportsAFailureInTheTitle) {
  setenv("XDG_PICTURES_DIR", "/proc", 1);  // a folder no one can write in
  Press(SDL_SCANCODE_F12);
  EXPECT_EQ(std::string(SDL_GetWindowTitle(Window())).rfind("could not save: ", 0), 0u)
      << SDL_GetWindowTitle(Window());
  EXPECT_TRUE(KeyBufferEmpty());
}

}  // namespace
