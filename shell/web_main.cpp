// Entry point of the web build: runs the program on the page, then shows that it has ended.
#include "screen/web_backend.h"
#include "shell/program.h"

int main() {
  WebBackend page;
  SetBackend(&page);
  const int code = RunProgram();
  page.ShowEnded(code);
  return code;
}
