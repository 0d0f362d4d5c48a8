#!/usr/bin/env bash
# Builds the web page in build-web/ with Debian's emscripten, installing it when missing; the
# files to host are then in build-web/site/.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install_missing.sh cmake make emscripten
export NODE_PATH=/usr/share/nodejs  # where Debian keeps the modules of emscripten's optimiser
# emcmake would run build-time tools with a node option that node 20 no longer has.
cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
cmake --build build-web -j "$(nproc)"
