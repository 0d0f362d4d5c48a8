#!/usr/bin/env bash
# Installs the Debian packages the build needs, where they are missing, and configures build/
# and builds the program there. With --package it builds everything and also installs what the
# release artefacts need (dpkg-dev, file). With --tests it builds everything and also installs
# what the tests, the checks and the release steps need (the X server and a window manager,
# the validators and shellcheck, the sanitizer and fuzzing compilers, the web toolchain, the
# browser and its driver).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ make pkg-config libsdl2-dev libx11-dev libpng-dev libgtest-dev libbenchmark-dev
  python3
)
package_packages=(dpkg-dev file) # the package: dpkg-shlibdeps, file for CPack
test_packages=(
  xvfb xauth xdotool x11-apps
  desktop-file-utils appstream man-db
  "${package_packages[@]}" lintian # lintian checks the package
  clang-format clang-tidy shellcheck pyflakes3
  clang # the sanitizer and fuzzing runs, with the fuzzer libraries of its version below
  openbox # a window manager for the window's fit with a frame
  emscripten chromium nodejs
)
case "${1:-}" in
  "") ;;
  --package) packages+=("${package_packages[@]}") ;;
  --tests) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--package|--tests]" >&2; exit 64 ;;
esac
./tools/install_missing.sh "${packages[@]}"

build_targets=()  # everything, but `make run` waits for the program alone
[ -n "${1:-}" ] || build_targets=(--target zodivoro)
if [ "${1:-}" = --tests ]; then
  clang_major=$(clang -dumpversion | cut -d. -f1)
  ./tools/install_missing.sh "libfuzzer-$clang_major-dev" "libclang-rt-$clang_major-dev"
  # The browser tests' driver (puppeteer-core, pointed at Debian's chromium). Some nodejs
  # packages bring npm along, Debian's needs its own.
  command -v npm >/dev/null || ./tools/install_missing.sh npm
  # Again when the lock names other packages than those installed.
  [ tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ] ||
    npm ci --prefix tests/web --no-audit --no-fund --silent
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" "${build_targets[@]}"
