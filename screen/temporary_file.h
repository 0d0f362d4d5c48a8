// The target of a picture file, written complete or not at all where that can be done:
// - a regular file, new or existing, is written under a temporary name beside it and renamed
//   into place when complete, an existing one keeping its mode (where its folder cannot take
//   another file, an existing file is written in place);
// - a symbolic link is followed: the file it names is written, the link stays;
// - a target that is no regular file (a FIFO, a device, a socket, /dev/stdout) and "-", which
//   is standard output, are written directly.
// The temporary file is removed when dropped, and also when a signal whose default action ends
// the program arrives while it is open. Its name is the target's, hidden and marked, so a file
// that a signal nothing can catch (SIGKILL) left behind is removed by the next write to the
// same target.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>

class TemporaryFile {
 public:
  // Opens the target for writing; File() is null and error says why on failure.
  TemporaryFile(const std::string& target, std::string& error);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  std::FILE* File() const { return file_; }
  // Flushes what was written to the disk, closes the file and renames a temporary file to the
  // target; on failure returns false with the reason in error and the temporary file is
  // removed.
  bool Commit(std::string& error);

 private:
  bool OpenRegular(const std::string& target, const struct stat& existing, std::string& error);
  bool OpenTemporary(const std::string& path, const struct stat* existing, std::string& error);
  bool OpenDirectly(const std::string& path, bool truncate, std::string& error);
  bool AdoptDirectly(int fd, std::string& error);  // writes to the open fd, or says why not
  void Remove();  // unlinks the temporary file and gives the signals back

  std::string target_;  // the path the temporary file is renamed to; empty when written directly
  std::FILE* file_ = nullptr;
  bool durable_ = false;  // a regular file, synchronised to the disk when committed
};

// Removes the temporary file open at this moment, if there is one: for a signal handler of the
// program's own that ends the process (async-signal-safe).
void RemoveOpenTemporaryFile();
