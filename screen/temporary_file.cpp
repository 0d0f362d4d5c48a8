#include "screen/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace {

constexpr mode_t kNewFileMode = 0666;  // before the umask, as any new file
constexpr mode_t kModeBits = 07777;
constexpr char kStandardOutput[] = "-";
constexpr char kTemporaryMark[] = ".zv-";  // between the target's name and the unique part
constexpr char kUniquePart[] = "XXXXXX";   // as mkstemp fills it in
constexpr long kDefaultNameMax = NAME_MAX;
constexpr int kLinkHops = 40;             // as many symbolic links as the kernel follows in a path
constexpr int kMostNumberedNames = 9999;  // a new file is name, name-2, ... name-9999
// A temporary file no writer holds is left over only once it is this old: a writer's own is
// younger from its creation until it holds its lock.
constexpr std::time_t kStaleAfterS = 10;

// The signals whose default action does not end the program; every other one that can be
// caught ends it.
constexpr std::array<int, 9> kNotEnding = {SIGKILL, SIGSTOP, SIGCHLD, SIGCONT, SIGTSTP,
                                           SIGTTIN, SIGTTOU, SIGURG,  SIGWINCH};

// The open temporary file's name, for the signal handler; one is open at a time.
char OpenName[PATH_MAX];
volatile std::sig_atomic_t NameIsOpen = 0;
std::array<struct sigaction, NSIG> PreviousActions;
std::array<bool, NSIG> Caught;

bool EndsTheProgram(int signal_number) {
  for (const int other : kNotEnding) {
    if (signal_number == other) return false;
  }
  return true;
}

// Removes the temporary file, then lets the signal end the program as it would have.
void RemoveAndEnd(int signal_number) {
  RemoveOpenTemporaryFile();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Catches the signals that would end the program where nothing else handles them.
void CatchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  sigfillset(&action.sa_mask);
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    Caught[signal_number] = false;
    if (!EndsTheProgram(signal_number) ||
        sigaction(signal_number, nullptr, &PreviousActions[signal_number]) != 0 ||
        PreviousActions[signal_number].sa_handler != SIG_DFL) {
      continue;
    }
    Caught[signal_number] = sigaction(signal_number, &action, nullptr) == 0;
  }
}

void RestoreEndingSignals() {
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (Caught[signal_number]) sigaction(signal_number, &PreviousActions[signal_number], nullptr);
    Caught[signal_number] = false;
  }
}

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// The longest file name the folder takes, in bytes.
size_t NameMax(const std::string& folder) {
  const long name_max = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return static_cast<size_t>(name_max > 0 ? name_max : kDefaultNameMax);
}

// The start of every temporary name of the target: ".NAME.zv-", the name shortened (at a
// character boundary of UTF-8) so that the whole temporary name fits where the target's fits.
std::string TemporaryPrefix(const std::string& folder, const std::string& name) {
  const size_t room = NameMax(folder) - (1 + sizeof kTemporaryMark - 1 + sizeof kUniquePart - 1);
  size_t length = std::min(name.size(), room);
  while (length > 0 && length < name.size() && (name[length] & 0xC0) == 0x80) --length;
  // Appended rather than "." + ...: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal
  // put before a temporary string.
  std::string prefix = ".";
  prefix += name.substr(0, length);
  prefix += kTemporaryMark;
  return prefix;
}

// Removes the temporary files of the same target that no writer holds any more: each writer
// keeps a lock on its file from just after its creation until it is renamed or removed.
void RemoveStale(const std::string& folder, const std::string& prefix) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + sizeof kUniquePart - 1 || name.rfind(prefix, 0) != 0) {
      continue;
    }
    const int fd = openat(dirfd(dir), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
        std::time(nullptr) - st.st_mtime >= kStaleAfterS && flock(fd, LOCK_EX | LOCK_NB) == 0) {
      unlinkat(dirfd(dir), name.c_str(), 0);
    }
    close(fd);
  }
  closedir(dir);
}

// The name a chain of symbolic links ends in when the file at its end does not exist yet.
bool FollowDanglingLinks(std::string& path, std::string& error) {
  for (int hop = 0; hop < kLinkHops; ++hop) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::array<char, PATH_MAX> link{};
    const ssize_t length = readlink(path.c_str(), link.data(), link.size() - 1);
    if (length < 0) {
      error = std::strerror(errno);
      return false;
    }
    const std::filesystem::path named(std::string(link.data(), static_cast<size_t>(length)));
    path = named.is_absolute() ? named.string()
                               : (std::filesystem::path(path).parent_path() / named).string();
  }
  error = std::strerror(ELOOP);
  return false;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Gives the new file the old one's owner and group where the caller may (root may, another
// user only a group of their own); returns whether at least the group was given.
bool KeepOwner(int fd, const struct stat& old) {
  return fchown(fd, old.st_uid, old.st_gid) == 0 ||
         fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// The path with "-number" before its extension; number 1 is the path itself.
std::string NumberedName(const std::string& path, int number) {
  if (number == 1) return path;
  const std::filesystem::path named(path);
  std::string name = named.stem().string();
  name.append("-").append(std::to_string(number)).append(named.extension().string());
  return (named.parent_path() / name).string();
}

int CreateFile(char* pattern) {
  return mkostemp(pattern, O_CLOEXEC);
}

// renameat2 where the file system takes the flag, else for RENAME_NOREPLACE a hard link, which
// never replaces either.
int RenameFile(const char* from, const char* to, unsigned flags) {
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, flags) == 0) return 0;
  if (flags == 0 || (errno != EINVAL && errno != ENOSYS)) return -1;
  if (link(from, to) != 0) return -1;
  unlink(from);
  return 0;
}

}  // namespace

FileCalls WriterCalls = {CreateFile, ::fflush, ::fsync, ::fclose, RenameFile};

void RemoveOpenTemporaryFile() {
  if (NameIsOpen != 0) unlink(OpenName);
}

TemporaryFile::TemporaryFile(const std::string& target, std::string& error, Placing placing)
    : placing_(placing) {
  if (placing == kNewName) {
    OpenTemporary(target, nullptr, error);
    return;
  }
  if (target == kStandardOutput) {
    AdoptDirectly(dup(STDOUT_FILENO), error);
    return;
  }
  struct stat existing {};
  if (stat(target.c_str(), &existing) != 0) {
    std::string path = target;
    if (errno != ENOENT) {
      error = std::strerror(errno);
    } else if (FollowDanglingLinks(path, error)) {
      OpenTemporary(path, nullptr, error);
    }
    return;
  }
  if (S_ISREG(existing.st_mode)) {
    OpenRegular(target, existing, error);
  } else {
    OpenDirectly(target, false, error);
  }
}

// The file a link names, unless it has no name of its own (an open file that was removed).
bool TemporaryFile::OpenRegular(const std::string& target, const struct stat& existing,
                                std::string& error) {
  char* real = realpath(target.c_str(), nullptr);
  struct stat named {};
  const bool named_there = real != nullptr && stat(real, &named) == 0 && SameFile(named, existing);
  const std::string path = named_there ? real : target;
  std::free(real);
  if (!named_there) return OpenDirectly(path, true, error);
  // Only a file the caller may write is replaced, as a plain write would find it.
  const int writable = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (writable < 0) {
    error = std::strerror(errno);
    return false;
  }
  if (OpenTemporary(path, &existing, error)) {
    close(writable);
    return true;
  }
  // A folder that takes no new file: in place.
  if ((errno == EACCES || errno == EPERM) && ftruncate(writable, 0) == 0) {
    return AdoptDirectly(writable, error);
  }
  error = std::strerror(errno);
  close(writable);
  return false;
}

bool TemporaryFile::OpenDirectly(const std::string& path, bool truncate, std::string& error) {
  return AdoptDirectly(
      open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (truncate ? O_TRUNC : 0)), error);
}

bool TemporaryFile::AdoptDirectly(int fd, std::string& error) {
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat st {};
  durable_ = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    error = std::strerror(errno);
    close(fd);
    return false;
  }
  error.clear();
  return true;
}

bool TemporaryFile::OpenTemporary(const std::string& path, const struct stat* existing,
                                  std::string& error) {
  const std::filesystem::path target(path);
  const std::string folder = target.parent_path().string();
  const std::string prefix = TemporaryPrefix(folder, target.filename().string());
  const std::string pattern = (target.parent_path() / (prefix + kUniquePart)).string();
  if (pattern.size() >= sizeof OpenName) {
    errno = ENAMETOOLONG;
    error = std::strerror(errno);
    return false;
  }
  RemoveStale(folder, prefix);
  std::strcpy(OpenName, pattern.c_str());
  // An ending signal that comes while the file is made waits until its name is recorded, so
  // the handler finds it.
  sigset_t all_signals;
  sigset_t before;
  sigfillset(&all_signals);
  pthread_sigmask(SIG_BLOCK, &all_signals, &before);
  CatchEndingSignals();
  const int fd = WriterCalls.create(OpenName);
  const int reason = errno;
  if (fd >= 0) NameIsOpen = 1;
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (fd < 0) {
    RestoreEndingSignals();
    errno = reason;  // the caller tells a folder that takes no file by it
    error = std::strerror(reason);
    return false;
  }
  target_ = path;
  durable_ = true;
  if (existing != nullptr) KeepOwner(fd, *existing);
  const mode_t mode =
      existing != nullptr ? existing->st_mode & kModeBits : kNewFileMode & ~CurrentUmask();
  lockFd_ = flock(fd, LOCK_EX) == 0 ? fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
  file_ = lockFd_ >= 0 && fchmod(fd, mode) == 0 ? fdopen(fd, "wb") : nullptr;
  if (file_ == nullptr) {
    error = std::strerror(errno);
    close(fd);
    Remove();
    return false;
  }
  return true;
}

TemporaryFile::~TemporaryFile() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  if (!target_.empty()) Remove();
}

void TemporaryFile::Remove() {
  unlink(OpenName);
  Release();
}

void TemporaryFile::Release() {
  NameIsOpen = 0;
  target_.clear();
  if (lockFd_ >= 0) close(lockFd_);
  lockFd_ = -1;
  RestoreEndingSignals();
}

bool TemporaryFile::Place(std::string* name_taken) {
  if (placing_ == kReplace) return WriterCalls.rename(OpenName, target_.c_str(), 0) == 0;
  for (int number = 1; number <= kMostNumberedNames; ++number) {
    const std::string path = NumberedName(target_, number);
    if (WriterCalls.rename(OpenName, path.c_str(), RENAME_NOREPLACE) == 0) {
      if (name_taken != nullptr) *name_taken = std::filesystem::path(path).filename().string();
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool TemporaryFile::Commit(std::string& error, std::string* name_taken) {
  std::FILE* file = file_;
  file_ = nullptr;
  bool ok = WriterCalls.flush(file) == 0 && (!durable_ || WriterCalls.sync(fileno(file)) == 0);
  int reason = errno;
  if (WriterCalls.close(file) != 0 && ok) {
    ok = false;
    reason = errno;
  }
  if (ok && !target_.empty() && !Place(name_taken)) {
    ok = false;
    reason = errno;
  }
  if (!ok) error = std::strerror(reason);
  if (!target_.empty()) {
    if (ok) {
      Release();
    } else {
      Remove();
    }
  }
  return ok;
}
