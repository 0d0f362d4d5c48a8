// The report of a text library count failure, the library's only console output.
#include "info/text_library.h"
#include "screen/backend.h"
#include "screen/crt.h"
#include "shell/exit_codes.h"

void ReportTextLibraryFailure(const std::string& message) {
  TextColor(Yellow);
  Write(message);
  EndProgram(kExitTextLibrary);
}
