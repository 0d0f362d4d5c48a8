// Writing picture files: the pixels read back are the pixels written, whatever palette or
// none they are stored with, and the 4:3 enlargement of a frame's indices written row by row is
// FourByThree's, also where two indices share a colour; a path that names a folder is refused
// with its reason, a write that fails says the system's reason, and no temporary file stays
// behind.
#include "screen/png_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

using PngFileTest = TempFolderTest;

TEST_F(PngFileTest, APathNamingAFolderIsRefusedAsAFolder) {
  fs::create_directories(folder_ / "pictures");
  const FrameImage image{1, 1, {0xFF000000u}};
  const std::string folder = folder_.string();
  for (const std::string& path :
       {folder + "/pictures", folder + "/pictures/", folder + "/pictures/.",
        folder + "/pictures/..", folder + "/new/", folder + "/new/.."}) {
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_FALSE(WritePng(path, image, error));
    EXPECT_EQ(error, std::strerror(EISDIR));
    EXPECT_EQ(Entries(folder_), 1) << "only the folder itself";
    EXPECT_EQ(Entries(folder_ / "pictures"), 0) << "no temporary file";
  }
}

// A picture that compresses badly, so that libpng itself meets the failing write.
FrameImage Noise() {
  FrameImage image{512, 512, {}};
  uint32_t state = 1;
  for (int i = 0; i < image.width * image.height; ++i) {
    state = state * 1664525u + 1013904223u;
    image.argb.push_back(0xFF000000u | state >> 8);
  }
  return image;
}

// A picture of width x height pixels with the given number of colours, in a pattern that
// changes along both axes.
FrameImage Picture(int width, int height, int colours) {
  FrameImage image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto n = static_cast<uint32_t>((x * 7 + y * 13 + x * y) % colours);
      image.argb.push_back(0xFF000000u | (n * 0x010203u));
    }
  }
  return image;
}

// A frame of width x height pixels in the pattern of Picture through the 16 indices, whose
// colours are distinct unless two indices are given one colour.
IndexedFrame IndexedPicture(int width, int height, bool shared_colour) {
  IndexedFrame frame{width, height, {}, {}};
  for (int i = 0; i < kPaletteSize; ++i) frame.colours[i] = 0xFF000000u | (i * 0x0F0E0Du);
  if (shared_colour) frame.colours[9] = frame.colours[2];
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      frame.indices.push_back(static_cast<uint8_t>((x * 7 + y * 13 + x * y) % kPaletteSize));
    }
  }
  return frame;
}

constexpr rlimit kSmallFileLimit{1 << 16, 1 << 16};

TEST_F(PngFileTest, AFailedWriteSaysTheSystemsReason) {
  fs::path full = "/dev/full";
  if (geteuid() == 0) {  // never a system device: one of the test's own
    full = folder_ / "full";
    ASSERT_EQ(mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
  }
  const FrameImage image = Noise();
  std::string error;
  EXPECT_FALSE(WritePng(full.string(), image, error));
  EXPECT_EQ(error, std::strerror(ENOSPC));

  const std::string limited = (folder_ / "limited.png").string();
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &kSmallFileLimit);
        std::string reason;
        std::fprintf(stderr, "%s", WritePng(limited, image, reason) ? "written" : reason.c_str());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), std::strerror(EFBIG));
  EXPECT_EQ(Entries(folder_), geteuid() == 0 ? 1 : 0) << "nothing left of the picture";
}

TEST_F(PngFileTest, PixelsReadBackAsWrittenWithEveryIndexWidth) {
  struct Case {
    int width, height, colours;
  } cases[] = {
      {1, 1, 1},  {13, 3, 2},   {9, 4, 3},     {7, 5, 16},       {640, 350, 16},
      {5, 7, 17}, {31, 2, 256}, {40, 30, 257}, {640, 480, 1000},
  };
  const std::string path = (folder_ / "picture.png").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", " << c.colours);
    const FrameImage image = Picture(c.width, c.height, c.colours);
    std::string error;
    ASSERT_TRUE(WritePng(path, image, error)) << error;
    FrameImage read;
    ASSERT_TRUE(ReadPng(path, read, error)) << error;
    EXPECT_EQ(read.width, c.width);
    EXPECT_EQ(read.height, c.height);
    EXPECT_EQ(read.argb, image.argb);
  }
}

TEST_F(PngFileTest, FourByThreeIsWrittenRowByRowAsFourByThreeMakesIt) {
  const std::string path = (folder_ / "picture.png").string();
  for (const IndexedFrame& frame :
       {IndexedPicture(640, 350, false), IndexedPicture(640, 480, false),
        IndexedPicture(640, 400, true)}) {
    for (const int scale : {1, 3}) {
      SCOPED_TRACE(testing::Message() << frame.height << " lines at scale " << scale);
      std::string error;
      ASSERT_TRUE(WriteFourByThreePng(path, frame, scale, error)) << error;
      FrameImage read;
      ASSERT_TRUE(ReadPng(path, read, error)) << error;
      const FrameImage expected = FourByThree(ExpandedFrame(frame), scale);
      EXPECT_EQ(read.width, expected.width);
      EXPECT_EQ(read.height, expected.height);
      EXPECT_EQ(read.argb, expected.argb);
    }
  }
}

}  // namespace
