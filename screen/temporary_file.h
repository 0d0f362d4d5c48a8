// The target of a picture file, written complete or not at all where that can be done:
// - a regular file, new or existing, is written under a temporary name beside it and renamed
//   into place when complete; an existing one must be writable for the caller (else it is
//   refused, untouched) and keeps its mode, and its owner and group where the caller may give
//   them (where its folder cannot take another file, it is written in place);
// - a symbolic link is followed: the file it names is written, the link stays;
// - a target that is no regular file (a FIFO, a device, /dev/stdout) and "-", which is
//   standard output, are written directly; a socket cannot be opened and is refused;
// - a new file that must replace nothing takes the first free name of name, name-2, name-3 ...
// The temporary file is removed when dropped, and also when a signal whose default action ends
// the program arrives while it is open. Its name is the target's, hidden and marked, so a file
// that a signal nothing can catch (SIGKILL) left behind is removed by a later write to the
// same target.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>

// The calls by which the temporary file is made and put in place, each one step; a test makes
// each fail, or do more, in turn.
struct FileCalls {
  int (*create)(char* pattern);  // mkostemp with O_CLOEXEC
  int (*flush)(std::FILE* file);
  int (*sync)(int fd);
  int (*close)(std::FILE* file);
  // renameat2 in the current folder with its flags: 0 replaces, RENAME_NOREPLACE never does.
  int (*rename)(const char* from, const char* to, unsigned flags);
};
extern FileCalls WriterCalls;

class TemporaryFile {
 public:
  enum Placing { kReplace, kNewName };

  // Opens the target for writing; File() is null and error says why on failure. With
  // kNewName the target is the first name tried for a new file in its folder.
  TemporaryFile(const std::string& target, std::string& error, Placing placing = kReplace);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  std::FILE* File() const { return file_; }
  // Flushes what was written to the disk, closes the file and renames a temporary file to the
  // target (for kNewName to the first free name, which name_taken then holds); on failure
  // returns false with the reason in error and the temporary file is removed.
  bool Commit(std::string& error, std::string* name_taken = nullptr);

 private:
  bool OpenRegular(const std::string& target, const struct stat& existing, std::string& error);
  bool OpenTemporary(const std::string& path, const struct stat* existing, std::string& error);
  bool OpenDirectly(const std::string& path, bool truncate, std::string& error);
  bool AdoptDirectly(int fd, std::string& error);  // writes to the open fd, or says why not
  bool Place(std::string* name_taken);             // the rename; errno says why it failed
  void Remove();                                   // unlinks the temporary file, then releases it
  void Release();  // forgets the temporary file's name, drops its lock, gives the signals back

  std::string target_;  // the path the temporary file is renamed to; empty when written directly
  std::FILE* file_ = nullptr;
  int lockFd_ = -1;       // holds the temporary file's lock from its creation to its rename
  bool durable_ = false;  // a regular file, synchronised to the disk when committed
  Placing placing_ = kReplace;
};

// Removes the temporary file open at this moment, if there is one: for a signal handler of the
// program's own that ends the process (async-signal-safe).
void RemoveOpenTemporaryFile();
