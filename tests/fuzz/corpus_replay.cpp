// Runs every file named on the command line as one fuzzing session, without libFuzzer: the seed
// corpus as a test of the normal and the sanitizer build.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "key_session.h"

int main(int argc, char* argv[]) {
  long keys = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    keys += RunKeySession(bytes.data(), bytes.size()).keys;
  }
  std::printf("%d sessions, %ld keys\n", argc - 1, keys);
  return 0;
}
