#include "screen/temporary_file.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

namespace {

constexpr mode_t kNewFileMode = 0666;  // before the umask, as any new file
constexpr std::array<int, 4> kEndingSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// The open temporary file's name, for the signal handler; one is open at a time.
char open_name[PATH_MAX];
volatile std::sig_atomic_t name_is_open = 0;
std::array<struct sigaction, kEndingSignals.size()> previous_actions;

// Removes the temporary file, then lets the signal end the program as it would have.
void RemoveAndEnd(int signal_number) {
  if (name_is_open != 0) unlink(open_name);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Catches the signals that would end the program where nothing else handles them.
void CatchEndingSignals() {
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], nullptr, &previous_actions[i]);
    if (previous_actions[i].sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigaction(kEndingSignals[i], &action, nullptr);
  }
}

void RestoreEndingSignals() {
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], &previous_actions[i], nullptr);
  }
}

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& target, std::string& error) : target_(target) {
  const std::filesystem::path path(target);
  const std::string name = "." + path.filename().string() + ".XXXXXX";
  const std::string pattern = (path.parent_path() / name).string();
  if (pattern.size() >= sizeof open_name) {
    error = std::strerror(ENAMETOOLONG);
    return;
  }
  std::strcpy(open_name, pattern.c_str());
  CatchEndingSignals();
  const int fd = mkstemp(open_name);
  if (fd < 0) {
    error = std::strerror(errno);
    RestoreEndingSignals();
    return;
  }
  name_is_open = 1;
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    error = std::strerror(errno);
    close(fd);
    Remove();
  }
}

TemporaryFile::~TemporaryFile() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  Remove();
}

void TemporaryFile::Remove() {
  unlink(open_name);
  name_is_open = 0;
  RestoreEndingSignals();
}

bool TemporaryFile::Commit(std::string& error) {
  std::FILE* file = file_;
  file_ = nullptr;
  const bool ok = std::fclose(file) == 0 && chmod(open_name, kNewFileMode & ~CurrentUmask()) == 0 &&
                  std::rename(open_name, target_.c_str()) == 0;
  if (ok) {
    name_is_open = 0;
    RestoreEndingSignals();
  } else {
    error = std::strerror(errno);
    Remove();
  }
  return ok;
}
