// The report of a text library count failure, the library's only console output.
#include <cstdio>
#include <cstdlib>

#include "info/text_library.h"
#include "shell/exit_codes.h"

// TODO(lead): replace the body with the console calls (screen/crt.h, screen/backend.h):
//   TextColor(Yellow); Write(message); EndProgram(kExitTextLibrary);
// Until then the message goes uncoloured to standard output.
void ReportTextLibraryFailure(const std::string& message) {
  std::fputs(message.c_str(), stdout);
  std::fflush(stdout);
  std::exit(kExitTextLibrary);
}
