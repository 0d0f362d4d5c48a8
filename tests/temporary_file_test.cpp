// A file written to its target: a regular file under a temporary name that becomes the target
// only when committed (keeping an existing file's mode), a link's file through the link, other
// targets directly, a new file under a name that replaces none; a signal that ends the program
// while it is open leaves neither the temporary file nor a half-written target, one left by
// SIGKILL goes at a later write, and a commit that fails at any step keeps the old file.
#include "screen/temporary_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <future>
#include <sstream>

#include "shell/exit_codes.h"
#include "shell/render.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr int kLongAgoS = 60;  // far older than a writer's own temporary file

const FileCalls kSystemCalls = WriterCalls;

// The writer's calls as the test sets them, given back after it.
struct PlantedCalls {
  PlantedCalls() = default;
  PlantedCalls(const PlantedCalls&) = delete;
  PlantedCalls& operator=(const PlantedCalls&) = delete;
  ~PlantedCalls() { WriterCalls = kSystemCalls; }
};

// Files that another writer makes under the names tried, before this one's rename.
int NamesTakenMeanwhile = 0;
// Whether the temporary file was locked while it was renamed.
bool LockedAtRename = false;

class TemporaryFileTest : public TempFolderTest {
 protected:
  std::string Target() const { return (folder_ / "sky.png").string(); }
};

std::string ReadAll(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// Writes the text to the target and commits it; returns the error, empty on success.
std::string WriteText(const std::string& target, const std::string& text) {
  std::string error;
  TemporaryFile file(target, error);
  if (file.File() == nullptr) return error;
  std::fputs(text.c_str(), file.File());
  return file.Commit(error) ? "" : error;
}

// Begins the file, then raises the signal while it is open.
void WriteHalfAndRaise(const std::string& target, int signal_number) {
  std::string error;
  TemporaryFile file(target, error);
  std::fputs("half", file.File());
  std::fflush(file.File());
  std::raise(signal_number);
}

struct stat StatOf(const fs::path& path) {
  struct stat st {};
  lstat(path.c_str(), &st);
  return st;
}

TEST_F(TemporaryFileTest, BecomesTheTargetOnlyWhenCommitted) {
  std::string error;
  {
    TemporaryFile dropped(Target(), error);
    ASSERT_NE(dropped.File(), nullptr) << error;
    std::fputs("half", dropped.File());
  }
  EXPECT_EQ(Entries(folder_), 0);

  ASSERT_EQ(WriteText(Target(), "whole"), "");
  EXPECT_EQ(ReadAll(Target()), "whole");
  EXPECT_EQ(Entries(folder_), 1);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(StatOf(Target()).st_mode & 0777, 0666 & ~mask) << "the mode of a new file";
}

// An existing file is replaced whole, by another file under its name, and keeps its mode; a
// link stays and the file it names is written, also one that does not exist yet.
TEST_F(TemporaryFileTest, ARegularFileIsReplacedWithItsModeAndALinkIsFollowed) {
  std::ofstream(Target()) << "old picture";
  chmod(Target().c_str(), 0600);
  const ino_t old_file = StatOf(Target()).st_ino;
  ASSERT_EQ(WriteText(Target(), "new"), "");
  EXPECT_EQ(ReadAll(Target()), "new");
  EXPECT_EQ(StatOf(Target()).st_mode & 07777, 0600u);
  EXPECT_NE(StatOf(Target()).st_ino, old_file) << "renamed into place, not rewritten";

  const fs::path link = folder_ / "link.png";
  fs::create_symlink("sky.png", link);
  ASSERT_EQ(WriteText(link.string(), "through the link"), "");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadAll(Target()), "through the link");

  fs::create_directories(folder_ / "pictures");
  const fs::path dangling = folder_ / "dangling.png";
  fs::create_symlink("pictures/new.png", dangling);
  ASSERT_EQ(WriteText(dangling.string(), "named"), "");
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(ReadAll(folder_ / "pictures" / "new.png"), "named");
  EXPECT_EQ(Entries(folder_), 4) << "sky.png, link.png, dangling.png, pictures";
  EXPECT_EQ(Entries(folder_ / "pictures"), 1);
}

// A FIFO, a device and standard output are written directly and stay what they are.
TEST_F(TemporaryFileTest, ATargetThatIsNoRegularFileIsWrittenDirectly) {
  const fs::path fifo = folder_ / "fifo.png";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::future<std::string> reader = std::async(std::launch::async, [&] { return ReadAll(fifo); });
  ASSERT_EQ(WriteText(fifo.string(), "to the reader"), "");
  EXPECT_EQ(reader.get(), "to the reader");
  EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));

  const fs::path captured = folder_ / "stdout.png";
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int output = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(output, STDOUT_FILENO);
  const std::string error = WriteText("-", "to standard output");
  dup2(saved, STDOUT_FILENO);
  close(output);
  close(saved);
  EXPECT_EQ(error, "");
  EXPECT_EQ(ReadAll(captured), "to standard output");

  if (geteuid() == 0) {  // a device node of the test's own, as /dev/null is
    const fs::path device = folder_ / "null";
    ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    EXPECT_EQ(WriteText(device.string(), "gone"), "");
    EXPECT_TRUE(S_ISCHR(StatOf(device).st_mode)) << "the device is not replaced";
  }
  EXPECT_EQ(Entries(folder_), geteuid() == 0 ? 3 : 2) << "no temporary file";
}

// A device that takes no more (as /dev/full) reports why, and stays.
TEST_F(TemporaryFileTest, AFullDeviceReportsNoSpace) {
  fs::path full = "/dev/full";
  if (geteuid() == 0) {  // never a system device: one of the test's own
    full = folder_ / "full";
    ASSERT_EQ(mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
  }
  EXPECT_EQ(WriteText(full.string(), "picture"), std::strerror(ENOSPC));
  EXPECT_TRUE(S_ISCHR(StatOf(full).st_mode));
}

// A writable file in a folder that takes no new file is written in place.
TEST_F(TemporaryFileTest, AFileInAFolderThatTakesNoFileIsWrittenInPlace) {
  const fs::path locked = folder_ / "locked";
  fs::create_directories(locked);
  const fs::path file = locked / "sky.png";
  std::ofstream(file) << "a longer old picture";
  chmod(file.c_str(), 0666);
  chmod(locked.c_str(), 0555);
  const ino_t old_file = StatOf(file).st_ino;
  EXPECT_EXIT(
      {
        // _exit: a leak check at the end could not read the process as nobody.
        if (geteuid() == 0 && (setegid(kNobody) != 0 || seteuid(kNobody) != 0)) _exit(2);
        _exit(WriteText(file.string(), "new").empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  chmod(locked.c_str(), 0755);
  EXPECT_EQ(ReadAll(file), "new");
  EXPECT_EQ(StatOf(file).st_ino, old_file);
  EXPECT_EQ(Entries(locked), 1);
}

TEST_F(TemporaryFileTest, ASignalThatEndsTheProgramRemovesIt) {
  const int signals[] = {SIGHUP,  SIGINT,  SIGQUIT,  SIGTERM, SIGUSR1, SIGUSR2,
                         SIGALRM, SIGPIPE, SIGXFSZ,  SIGXCPU, SIGABRT, SIGVTALRM,
                         SIGPROF, SIGSYS,  SIGRTMIN, SIGRTMAX};
  for (const int signal_number : signals) {
    SCOPED_TRACE(signal_number);
    EXPECT_EXIT(
        {
          const rlimit no_core{};  // no core file
          setrlimit(RLIMIT_CORE, &no_core);
          std::signal(signal_number, SIG_DFL);  // as in a program that does not handle it
          WriteHalfAndRaise(Target(), signal_number);
        },
        ::testing::KilledBySignal(signal_number), "");
    EXPECT_EQ(Entries(folder_), 0);
  }
}

TEST_F(TemporaryFileTest, ASignalTheProgramHandlesKeepsItsHandler) {
  std::signal(SIGINT, SIG_IGN);
  std::string error;
  TemporaryFile file(Target(), error);
  std::raise(SIGINT);
  ASSERT_TRUE(file.Commit(error)) << error;
  EXPECT_EQ(std::signal(SIGINT, SIG_DFL), SIG_IGN) << "the earlier handler is given back";
  EXPECT_TRUE(fs::exists(Target()));
}

// An ending signal that comes while the temporary file is being made waits until its name is
// known, and then removes it.
TEST_F(TemporaryFileTest, ASignalDuringTheCreateRemovesTheNewFile) {
  EXPECT_EXIT(
      {
        std::signal(SIGTERM, SIG_DFL);
        const PlantedCalls planted;
        WriterCalls.create = [](char* pattern) {
          const int fd = kSystemCalls.create(pattern);
          std::raise(SIGTERM);
          return fd;
        };
        std::string error;
        const TemporaryFile file(Target(), error);
      },
      ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(Entries(folder_), 0);
}

// What SIGKILL leaves is recognisable and goes at a later write to the same target, once it is
// old enough not to be a writer's that has yet to lock it; one that a writer holds stays.
TEST_F(TemporaryFileTest, AStaleTemporaryFileGoesAtALaterWrite) {
  EXPECT_EXIT(WriteHalfAndRaise(Target(), SIGKILL), ::testing::KilledBySignal(SIGKILL), "");
  ASSERT_EQ(Entries(folder_), 1);
  const std::string left = fs::directory_iterator(folder_)->path().filename().string();
  EXPECT_EQ(left.rfind(".sky.png.zv-", 0), 0u) << left;
  EXPECT_EQ(WriteText(Target(), "first"), "");
  EXPECT_EQ(Entries(folder_), 2) << "a young one stays beside the target";

  const timespec long_ago[2] = {{time(nullptr) - kLongAgoS, 0}, {time(nullptr) - kLongAgoS, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (folder_ / left).c_str(), long_ago, 0), 0);
  // Held as a writer holds its file, the stale one would stay.
  const int writer = open((folder_ / left).c_str(), O_RDONLY);
  ASSERT_EQ(flock(writer, LOCK_EX), 0);
  EXPECT_EQ(WriteText(Target(), "second"), "");
  EXPECT_EQ(Entries(folder_), 2) << "the held one stays beside the target";
  close(writer);
  EXPECT_EQ(WriteText(Target(), "third"), "");
  EXPECT_EQ(Entries(folder_), 1) << "the stale one gone";
  EXPECT_EQ(ReadAll(Target()), "third");
}

// The temporary file stays locked until it has its name: another writer's clean-up never
// takes it for a stale one, however old it looks.
TEST_F(TemporaryFileTest, TheLockIsHeldUntilTheRename) {
  const PlantedCalls planted;
  LockedAtRename = false;
  WriterCalls.rename = [](const char* from, const char* to, unsigned flags) {
    const int other = open(from, O_RDONLY);
    LockedAtRename = flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(other);
    return kSystemCalls.rename(from, to, flags);
  };
  ASSERT_EQ(WriteText(Target(), "whole"), "");
  EXPECT_TRUE(LockedAtRename);
}

// A commit that fails at any of its steps leaves the old picture as it was and no temporary
// file, and --render says why with the system's words and exit code 73.
TEST_F(TemporaryFileTest, ACommitThatFailsAtAnyStepKeepsTheOldFile) {
  struct Step {
    const char* name;
    int reason;
    void (*plant)();
  } steps[] = {
      {"flush", ENOSPC,
       [] {
         WriterCalls.flush = [](std::FILE*) {
           errno = ENOSPC;
           return EOF;
         };
       }},
      {"fsync", EIO,
       [] {
         WriterCalls.sync = [](int) {
           errno = EIO;
           return -1;
         };
       }},
      {"close", EDQUOT,
       [] {
         WriterCalls.close = [](std::FILE* file) {
           std::fclose(file);
           errno = EDQUOT;
           return EOF;
         };
       }},
      {"rename", EXDEV,
       [] {
         WriterCalls.rename = [](const char*, const char*, unsigned) {
           errno = EXDEV;
           return -1;
         };
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    std::ofstream(Target()) << "old picture";
    const PlantedCalls planted;
    step.plant();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RenderPicture({}, Target(), 1), kExitCannotWrite);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string(": ") + std::strerror(step.reason)), std::string::npos) << said;
    EXPECT_EQ(ReadAll(Target()), "old picture");
    EXPECT_EQ(Entries(folder_), 1) << "no temporary file";
  }
}

// A new file takes the first name that no other file has at the moment of its rename, also
// where another writer took the names tried meanwhile, and replaces none.
TEST_F(TemporaryFileTest, ANewNameNeverReplacesAFileMadeMeanwhile) {
  const PlantedCalls planted;
  WriterCalls.rename = [](const char* from, const char* to, unsigned flags) {
    if (NamesTakenMeanwhile > 0 && !fs::exists(to)) {
      std::ofstream(to) << "another window's";
      --NamesTakenMeanwhile;
    }
    return kSystemCalls.rename(from, to, flags);
  };
  for (const auto& [taken, expected] :
       {std::pair{0, "sky.png"}, {1, "sky-2.png"}, {2, "sky-3.png"}}) {
    SCOPED_TRACE(expected);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    NamesTakenMeanwhile = taken;
    std::string error;
    std::string name;
    TemporaryFile file(Target(), error, TemporaryFile::kNewName);
    ASSERT_NE(file.File(), nullptr) << error;
    std::fputs("this window's", file.File());
    ASSERT_TRUE(file.Commit(error, &name)) << error;
    EXPECT_EQ(name, expected);
    EXPECT_EQ(ReadAll(folder_ / name), "this window's");
    EXPECT_EQ(Entries(folder_), taken + 1);
    for (const fs::directory_entry& other : fs::directory_iterator(folder_)) {
      if (other.path().filename() != name) {
        EXPECT_EQ(ReadAll(other), "another window's");
      }
    }
  }
}

// The temporary name fits wherever the target's name fits, also with characters of several
// bytes at the cut.
TEST_F(TemporaryFileTest, ALongNameFitsAsTheTargetFits) {
  for (const size_t length : {1, 200, 244, 245, 248, 255}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    EXPECT_EQ(WriteText((folder_ / name).string(), "long"), "");
    EXPECT_EQ(ReadAll(folder_ / name), "long");
    fs::remove(folder_ / name);
  }
  std::string accented;
  while (accented.size() + 2 <= 255) accented += "\xc3\xa9";  // 254 bytes of "é"
  std::string error;
  TemporaryFile file((folder_ / accented).string(), error);
  ASSERT_NE(file.File(), nullptr) << error;
  const std::string temporary = fs::directory_iterator(folder_)->path().filename().string();
  EXPECT_LE(temporary.size(), 255u);
  EXPECT_EQ((temporary.size() - std::strlen(".zv-XXXXXX") - 1) % 2, 0u) << "cut between characters";
  ASSERT_TRUE(file.Commit(error)) << error;
  EXPECT_EQ(WriteText(std::string(folder_ / std::string(256, 'n')), "x"),
            std::strerror(ENAMETOOLONG));
}

}  // namespace
