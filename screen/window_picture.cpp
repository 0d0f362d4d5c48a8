/*
 * Finds the user's picture folder and saves a frame there as a PNG, reporting success or failure
 * as one line for the window title. Saving asks for the folder first, makes it if needed, writes
 * the file, then shortens the folder's path for the report. Nothing is cached: the environment and
 * the desktop's settings file are read again at each call.
 */
#include "screen/window_picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "screen/picture_name.h"
#include "screen/png_file.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kLargestSettingsBytes = 64 * 1024;  // far more than user-dirs.dirs holds

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value == nullptr ? fs::path() : fs::path(value);
}

// The start of a regular file, up to kLargestSettingsBytes; empty for anything else, which is
// not opened for reading at all (a FIFO would wait for a writer).
std::string SettingsFileText(const fs::path& path) {
  // O_NONBLOCK keeps the open itself from waiting on a FIFO; the type is then checked on the
  // descriptor, so it holds for the very file that is read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    text.resize(kLargestSettingsBytes);
    const ssize_t length = read(fd, text.data(), text.size());
    // A failed read leaves the text empty, just like a missing file.
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
  }
  close(fd);
  return text;
}

// The picture folder the desktop's user-dirs.dirs names: a line XDG_PICTURES_DIR="$HOME/..."
// or with an absolute path.
fs::path FromUserDirs(const fs::path& home) {
  fs::path config = FromEnvironment("XDG_CONFIG_HOME");
  if (config.empty()) config = home / ".config";
  std::istringstream file(SettingsFileText(config / "user-dirs.dirs"));
  const std::string key = "XDG_PICTURES_DIR=\"";
  const std::string home_prefix = "$HOME/";
  std::string line;
  while (std::getline(file, line)) {
    // An empty line already fails the key test, so back() is not reached on it.
    if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
    const std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind(home_prefix, 0) == 0) return home / value.substr(home_prefix.size());
    // The first complete entry decides: a value that is neither under $HOME/ nor absolute gives an
    // empty path, which PictureFolder passes over.
    return value.rfind('/', 0) == 0 ? fs::path(value) : fs::path();
  }
  return {};
}

}  // namespace

std::string PictureFolder() {
  const fs::path home = FromEnvironment("HOME");
  for (const fs::path& folder : {FromEnvironment("XDG_PICTURES_DIR"), FromUserDirs(home)}) {
    if (folder.is_absolute() && IsFolder(folder)) return folder.string();
  }
  return home.is_absolute() ? (home / "Pictures").string() : "";
}

std::string FolderForTitle(const std::string& folder) {
  std::error_code error;
  const fs::path absolute = fs::absolute(folder, error).lexically_normal();
  if (error) return folder;
  const std::string shown = absolute.string();
  const fs::path home = FromEnvironment("HOME").lexically_normal();
  std::string home_text = home.string();
  // Normalising keeps a trailing slash, so "/home/u/" becomes "/home/u" here; a home of "/"
  // becomes empty and the path is then shown unshortened.
  if (!home_text.empty() && home_text.back() == '/') home_text.pop_back();
  if (!home.is_absolute() || home_text.empty()) return shown;
  // The slash in the comparison keeps "/home/u2" from passing as inside "/home/u";
  // "/home/u/Pictures" becomes "~/Pictures".
  if (shown == home_text || shown == home_text + "/") return "~";
  // Appended: GCC 12 warns falsely (-Wrestrict) on "~" + a temporary string.
  if (shown.rfind(home_text + "/", 0) == 0) return std::string("~").append(shown, home_text.size());
  return shown;
}

std::string SaveWindowPicture(const IndexedFrame& frame, int scale) {
  const std::string folder = PictureFolder();
  std::error_code made;
  if (folder.empty()) made = std::make_error_code(std::errc::no_such_file_or_directory);
  // Makes the last level only, so a missing parent is an error; a folder that already exists is
  // not.
  if (!made) fs::create_directory(folder, made);
  if (made) return "could not save: " + made.message();
  const std::string first_name = PictureStamp(std::time(nullptr)) + kPictureSuffix;
  std::string name;
  std::string error;
  if (!WriteNewFourByThreePng((fs::path(folder) / first_name).string(), frame, scale, name,
                              error)) {
    return "could not save: " + error;
  }
  return "saved " + name + " in " + FolderForTitle(folder);
}
