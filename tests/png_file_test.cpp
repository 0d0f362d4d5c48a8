// Writing picture files: a path that names a folder is refused with its reason, a write that
// fails says the system's reason, and no temporary file stays behind.
#include "screen/png_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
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
        folder + "/pictures/..", folder + "/new/"}) {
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

}  // namespace
