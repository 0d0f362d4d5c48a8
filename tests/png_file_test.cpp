// Writing picture files: a path that names a folder is refused with its reason, and no
// temporary file stays behind.
#include "screen/png_file.h"

#include <gtest/gtest.h>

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

}  // namespace
