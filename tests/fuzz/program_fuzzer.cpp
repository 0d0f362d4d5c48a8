// libFuzzer entry: every input is one session of the whole program. At exit it prints how many
// keys the program consumed over all inputs.
#include <cstdio>
#include <cstdlib>

#include "key_session.h"

namespace {

long g_total_keys = 0;

void PrintTotalKeys() {
  std::fprintf(stderr, "keys consumed: %ld\n", g_total_keys);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::atexit(PrintTotalKeys);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_total_keys += RunKeySession(data, size).keys;
  return 0;
}
