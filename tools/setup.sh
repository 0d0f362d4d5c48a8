#!/usr/bin/env bash
# Installs the Debian and npm packages the build and the tests need, where they are missing,
# and configures and builds the program in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ make pkg-config libsdl2-dev libx11-dev libpng-dev libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps
  desktop-file-utils appstream man-db
  dpkg-dev file lintian # the package: dpkg-shlibdeps, file for CPack, lintian checks it
  python3
  clang-format clang-tidy
  clang libfuzzer-14-dev libclang-rt-14-dev # the sanitizer and fuzzing runs
  emscripten chromium nodejs
)
./tools/install_missing.sh "${packages[@]}"

# The browser tests' driver (puppeteer-core, pointed at Debian's chromium). Some nodejs
# packages bring npm along, Debian's needs its own.
command -v npm >/dev/null || ./tools/install_missing.sh npm
[ -d tests/web/node_modules ] || npm ci --prefix tests/web --no-audit --no-fund --silent

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
