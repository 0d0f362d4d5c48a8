// The window backend: the picture key (F12 and PrintScreen save what the window shows, not a
// drawing it has yet to show, into the picture folder, report it in the title for two seconds and
// never reach the program), and the mouse, whose presses reach the program at the pixel of the
// frame under them.
#include "screen/sdl_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "screen/crt.h"
#include "screen/frame_image.h"
#include "screen/png_file.h"
#include "screen/sdl_pointer.h"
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
  window_.Present();
  IndexedFrame shown;
  CaptureFrame(shown);
  WriteLn("a drawing under way, not shown yet");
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
  EXPECT_EQ(picture.argb, FourByThree(ExpandedFrame(shown), picture.width / kFourByThreeWidth).argb)
      << "the frame shown";

  window_.WaitForInput(2100);
  EXPECT_STREQ(SDL_GetWindowTitle(Window()), "Zodivoro") << "the report lasts two seconds";
}

TEST_F(PictureKeyTest, ReportsAFailureInTheTitle) {
  setenv("XDG_PICTURES_DIR", "/proc", 1);  // a folder no one can write in
  window_.Present();
  Press(SDL_SCANCODE_F12);
  EXPECT_EQ(std::string(SDL_GetWindowTitle(Window())).rfind("could not save: ", 0), 0u)
      << SDL_GetWindowTitle(Window());
  EXPECT_TRUE(KeyBufferEmpty());
}

// Window pixels to frame pixels through the 4:3 picture rectangle, bars excluded.
TEST(FramePressTest, MapsThroughThePictureRectangle) {
  struct Case {
    int x, y, outW, outH, frameW, frameH;
    bool inside;
    int16_t frameX, frameY;
  } cases[] = {
      {0, 0, 1280, 960, 640, 480, true, 0, 0},
      {1279, 959, 1280, 960, 640, 480, true, 639, 479},
      {641, 481, 1280, 960, 640, 350, true, 320, 175},  // EGA rows are taller
      {240, 0, 1920, 1080, 640, 480, true, 0, 0},       // bars left and right
      {239, 500, 1920, 1080, 640, 480, false, 0, 0},    // on the left bar
      {1680, 500, 1920, 1080, 640, 480, false, 0, 0},   // just past the picture
      {400, 99, 800, 800, 640, 480, false, 0, 0},       // on the bar above
      {400, 100, 800, 800, 640, 480, true, 320, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " in " << c.outW << "x" << c.outH);
    const auto press = FramePressAt(c.x, c.y, {c.outW, c.outH}, {c.frameW, c.frameH}, 2, false);
    ASSERT_EQ(press.has_value(), c.inside);
    if (!c.inside) continue;
    EXPECT_EQ(press->x, c.frameX);
    EXPECT_EQ(press->y, c.frameY);
    EXPECT_EQ(press->clicks, 2);
  }
}

PointerPress LastPress{};
PointerKeys RecordPress(const PointerPress& press) {
  LastPress = press;
  return {"p"};
}

// The same window, for its mouse.
class WindowPointerTest : public PictureKeyTest {};

// Left presses of the mouse and of a finger (SDL's touch mouse) reach the program at the frame
// pixel under them, the finger's marked coarse; the right button does not.
TEST_F(WindowPointerTest, LeftButtonPressesReachTheProgram) {
  SetPointerTranslator(RecordPress);
  window_.Present();  // a press is placed on the frame shown
  int window_w = 0;
  int window_h = 0;
  SDL_GetWindowSize(Window(), &window_w, &window_h);
  IndexedFrame frame;
  CaptureFrame(frame);
  const int frame_w = frame.width;
  const int frame_h = frame.height;
  struct Case {
    uint32_t which;
    int x, y;  // in the window
    bool coarse;
    int frameX, frameY;
  } cases[] = {
      {0, window_w - 1, window_h - 1, false, frame_w - 1, frame_h - 1},
      {SDL_TOUCH_MOUSEID, window_w / 4, window_h / 2, true, frame_w / 4, frame_h / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "device " << c.which << " at " << c.x << "," << c.y);
    for (const uint8_t button : {uint8_t{SDL_BUTTON_RIGHT}, uint8_t{SDL_BUTTON_LEFT}}) {
      SDL_Event event{};
      event.type = SDL_MOUSEBUTTONDOWN;
      event.button.windowID = SDL_GetWindowID(Window());
      event.button.which = c.which;
      event.button.button = button;
      event.button.clicks = 1;
      event.button.x = c.x;
      event.button.y = c.y;
      SDL_PushEvent(&event);
      window_.PollInput();
    }
    ASSERT_FALSE(KeyBufferEmpty()) << "the left press is the program's";
    EXPECT_EQ(PopKeyByte(), 'p');
    EXPECT_TRUE(KeyBufferEmpty()) << "the right button is not";
    EXPECT_EQ(LastPress.clicks, 1);
    EXPECT_EQ(LastPress.coarse, c.coarse);
    EXPECT_EQ(LastPress.x, c.frameX);
    EXPECT_EQ(LastPress.y, c.frameY);
  }
  SetPointerTranslator(nullptr);
}

}  // namespace
