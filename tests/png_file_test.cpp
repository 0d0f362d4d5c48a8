// Writing picture files: a path that names a folder is refused with its reason, and no
// temporary file stays behind.
#include "screen/png_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("zodivoro_png_" + std::to_string(getpid()));
    fs::create_directories(folder_ / "pictures");
  }
  void TearDown() override { fs::remove_all(folder_); }
  long Entries(const fs::path& folder) const {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  }
  fs::path folder_;
};

TEST_F(PngFileTest, APathNamingAFolderIsRefusedAsAFolder) {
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

}  // namespace
