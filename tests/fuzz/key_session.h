// One run of the whole program on the headless backend, driven by a stream of bytes read as the
// keys a person types and the presses of a mouse or a finger, with a clock that can read a leap
// second or jump backwards. A crash, a hang or a broken invariant aborts with a message; a run
// that ends returns its exit code.
#pragma once

#include <cstddef>
#include <cstdint>

struct SessionFigures {
  int exit_code;
  long keys;  // keys the program consumed
};

SessionFigures RunKeySession(const uint8_t* data, size_t size);
