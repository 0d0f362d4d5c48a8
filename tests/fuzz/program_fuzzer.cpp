// libFuzzer entry: every input is one session of the whole program. It prints how many keys the
// program has consumed over all inputs, every few thousand inputs and at exit.
#include <cstdio>
#include <cstdlib>

#include "key_session.h"

namespace {

constexpr long kInputsPerReport = 2000;
long g_total_keys = 0;
long g_inputs = 0;

void PrintTotalKeys() {
  std::fprintf(stderr, "keys consumed: %ld in %ld inputs\n", g_total_keys, g_inputs);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::atexit(PrintTotalKeys);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_total_keys += RunKeySession(data, size).keys;
  if (++g_inputs % kInputsPerReport == 0) PrintTotalKeys();
  return 0;
}
