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
char OpenName[PATH_MAX];
volatile std::sig_atomic_t NameIsOpen = 0;
std::array<struct sigaction, kEndingSignals.size()> PreviousActions;

// Removes the temporary file, then lets the signal end the program as it would have.
void RemoveAndEnd(int signal_number) {
  if (NameIsOpen != 0) unlink(OpenName);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Catches the signals that would end the program where nothing else handles them.
void CatchEndingSignals() {
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], nullptr, &PreviousActions[i]);
    if (PreviousActions[i].sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigaction(kEndingSignals[i], &action, nullptr);
  }
}

void RestoreEndingSignals() {
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], &PreviousActions[i], nullptr);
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
  // Appended rather than "." + ...: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal
  // put before a temporary string.
  std::string name = ".";
  name += path.filename().string();
  name += ".XXXXXX";
  const std::string pattern = (path.parent_path() / name).string();
  if (pattern.size() >= sizeof OpenName) {
    error = std::strerror(ENAMETOOLONG);
    return;
  }
  std::strcpy(OpenName, pattern.c_str());
  CatchEndingSignals();
  const int fd = mkstemp(OpenName);
  if (fd < 0) {
    error = std::strerror(errno);
    RestoreEndingSignals();
    return;
  }
  NameIsOpen = 1;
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
  unlink(OpenName);
  NameIsOpen = 0;
  RestoreEndingSignals();
}

bool TemporaryFile::Commit(std::string& error) {
  std::FILE* file = file_;
  file_ = nullptr;
  const bool ok = std::fclose(file) == 0 && chmod(OpenName, kNewFileMode & ~CurrentUmask()) == 0 &&
                  std::rename(OpenName, target_.c_str()) == 0;
  if (ok) {
    NameIsOpen = 0;
    RestoreEndingSignals();
  } else {
    error = std::strerror(errno);
    Remove();
  }
  return ok;
}
