#include "screen/window_picture.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "screen/frame_image.h"
#include "screen/png_file.h"

namespace {

namespace fs = std::filesystem;

constexpr char kTimeStampFormat[] = "zodivoro-%Y%m%d-%H%M%S";
constexpr char kPictureSuffix[] = ".png";

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value == nullptr ? fs::path() : fs::path(value);
}

}  // namespace

std::string PictureFolder() {
  const fs::path xdg = FromEnvironment("XDG_PICTURES_DIR");
  if (IsFolder(xdg)) return xdg.string();
  const fs::path home = FromEnvironment("HOME");
  if (!home.empty() && IsFolder(home / "Pictures")) return (home / "Pictures").string();
  return ".";
}

std::string PictureFileName(const std::string& folder, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[sizeof "zodivoro-YYYYMMDD-HHMMSS"];
  std::strftime(stamp, sizeof stamp, kTimeStampFormat, &local);
  std::string name = std::string(stamp) + kPictureSuffix;
  std::error_code error;
  for (int number = 2; fs::exists(fs::path(folder) / name, error); ++number) {
    name = std::string(stamp) + "-" + std::to_string(number) + kPictureSuffix;
  }
  return name;
}

std::string SaveWindowPicture(int scale) {
  FrameImage frame;
  RenderFrame(frame);
  const std::string folder = PictureFolder();
  const std::string name = PictureFileName(folder, std::time(nullptr));
  std::string error;
  if (!WritePng((fs::path(folder) / name).string(), FourByThree(frame, scale), error)) {
    return "could not save: " + error;
  }
  return "saved " + name;
}
