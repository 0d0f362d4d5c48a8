// Drawing into a PNG file: the picture equals the screen that typing the same settings into
// the panel gives, at the window's 4:3 proportions; a failed write leaves no file, also out of
// memory.
#include "shell/render.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "screen/headless.h"
#include "screen/png_file.h"
#include "screen/scan_codes.h"
#include "screen/video.h"
#include "shell/command_line.h"
#include "shell/exit_codes.h"
#include "shell/program.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

using RenderTest = TempFolderTest;

uint32_t ShownColour(uint8_t index) {
  const Rgb63 c = Video.palette[index];
  return 0xFF000000u | (c.r * 255 / 63) << 16 | (c.g * 255 / 63) << 8 | (c.b * 255 / 63);
}

TEST_F(RenderTest, PictureEqualsTheScreenOfTheSameSettingsTyped) {
  const std::string path = (folder_ / "sky.png").string();
  const CommandLine line =
      ParseCommandLine({"--display", "ega", "--latitude", "40", "--date", "1/1/2000", "--time",
                        "22:00", "--fisheye", "--render", path, "--scale", "2"});
  ASSERT_EQ(RenderPicture(line.start, line.renderPath, line.renderScale), kExitNormal);
  FrameImage png;
  std::string error;
  ASSERT_TRUE(ReadPng(path, png, error)) << error;
  ASSERT_EQ(png.width, 1280);
  ASSERT_EQ(png.height, 960);

  HeadlessBackend backend;
  backend.Type("1 40 \t01\t01\t2000 \t22\t00\t\t\t\tN").Type("D").Then([&] {
    int differences = 0;
    for (int y = 0; y < png.height; ++y) {
      for (int x = 0; x < png.width; ++x) {
        const uint8_t shown = VisiblePixel(x / 2, y * 350 / 960);  // 350 lines stretched to 4:3
        differences += png.argb[static_cast<size_t>(y) * png.width + x] != ShownColour(shown);
      }
    }
    EXPECT_EQ(differences, 0);
  });
  SetBackend(&backend);
  EXPECT_EQ(RunProgram(), kScriptExhausted);
  EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(RenderTest, AFailedWriteLeavesNoFile) {
  const fs::path missing = folder_ / "missing" / "sky.png";
  EXPECT_EQ(RenderPicture({}, missing.string(), 1), kExitCannotWrite);
  EXPECT_FALSE(fs::exists(missing.parent_path()));

  const fs::path written = folder_ / "sky.png";
  EXPECT_EQ(RenderPicture({}, written.string(), 1), kExitNormal);
  EXPECT_EQ(Entries(folder_), 1) << "no temporary file stays behind";
}

// Under AddressSanitizer the shadow memory needs an address space without a bound.
#if !defined(__SANITIZE_ADDRESS__)
// Lets the process take room_bytes of address space more than it has now.
void LimitAddressSpace(rlim_t room_bytes) {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const rlimit limit{
      static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + room_bytes,
      RLIM_INFINITY};
  setrlimit(RLIMIT_AS, &limit);
}

TEST_F(RenderTest, OutOfMemoryIsAWriteErrorAndLeavesNothing) {
  constexpr rlim_t kRoomBytes = 1 << 20;  // less than the drawing and its frame take
  const std::string path = (folder_ / "sky.png").string();
  // A fresh process, so that no heap freed by earlier tests makes room within the limit.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        LimitAddressSpace(kRoomBytes);
        std::exit(RenderPicture({}, path, 8));
      },
      ::testing::ExitedWithCode(kExitCannotWrite), "could not write .*: Cannot allocate memory");
  EXPECT_EQ(Entries(folder_), 0);
}
#endif

}  // namespace
