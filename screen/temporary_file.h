// A file written under a hidden temporary name beside its target and renamed into place when
// complete: removed when dropped, and also when a signal ends the program while it is open.
#pragma once

#include <cstdio>
#include <string>

class TemporaryFile {
 public:
  // Creates the temporary file beside target; file() is null and error says why on failure.
  TemporaryFile(const std::string& target, std::string& error);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  std::FILE* File() const { return file_; }
  // Closes the file, gives it the mode of a new file and renames it to the target; on failure
  // returns false with the reason in error and the temporary file is removed.
  bool Commit(std::string& error);

 private:
  void Remove();  // unlinks the temporary file and gives the signals back

  std::string target_;
  std::FILE* file_ = nullptr;
};
