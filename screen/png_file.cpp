#include "screen/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "screen/temporary_file.h"

namespace {

constexpr int kRgbBytes = 3;

// The pixels as red, green and blue bytes: pictures are opaque, so no alpha is stored.
std::vector<uint8_t> RgbBytes(const FrameImage& image) {
  std::vector<uint8_t> bytes;
  bytes.reserve(image.argb.size() * kRgbBytes);
  for (const uint32_t pixel : image.argb) {
    bytes.push_back(static_cast<uint8_t>(pixel >> 16));
    bytes.push_back(static_cast<uint8_t>(pixel >> 8));
    bytes.push_back(static_cast<uint8_t>(pixel));
  }
  return bytes;
}

// Writes the PNG into an open file.
bool WriteTo(std::FILE* file, const FrameImage& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  const std::vector<uint8_t> rgb = RgbBytes(image);
  if (png_image_write_to_stdio(&png, file, 0, rgb.data(), 0, nullptr) == 0) {
    // A failed write says why in errno (a full disk: ENOSPC), better than libpng's words.
    error = std::ferror(file) != 0 ? std::strerror(errno) : png.message;
    return false;
  }
  return true;
}

// A folder, or a path that ends in one ("pictures/", "."), cannot be replaced by a picture.
bool NamesFolder(const std::string& path) {
  const std::filesystem::path target(path);
  const std::filesystem::path name = target.filename();
  std::error_code ignored;
  return name.empty() || name == "." || name == ".." ||
         std::filesystem::is_directory(target, ignored);
}

}  // namespace

bool WritePng(const std::string& path, const FrameImage& image, std::string& error) {
  if (NamesFolder(path)) {
    error = std::strerror(EISDIR);
    return false;
  }
  TemporaryFile temporary(path, error);
  return temporary.File() != nullptr && WriteTo(temporary.File(), image, error) &&
         temporary.Commit(error);
}

bool ReadPng(const std::string& path, FrameImage& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    error = png.message;
    return false;
  }
  png.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB words in little-endian memory order
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.argb.resize(static_cast<size_t>(image.width) * image.height);
  if (png_image_finish_read(&png, nullptr, image.argb.data(), 0, nullptr) == 0) {
    error = png.message;
    return false;
  }
  return true;
}
