#!/usr/bin/env bash
# What each command of the Makefile installs: tools/setup.sh against a stand-in apt-get (every
# package missing) and cmake, for `make run` the build's packages alone, for `make package`
# those and the packaging tools, never the test tool chain (browser, emscripten, X server).
set -euo pipefail
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "setup packages test: $*" >&2; exit 1; }
mkdir "$work/bin"
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/sh
echo "$*" >>"$WORK/apt-get"
FAKE
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

[[ "$(make -n -C "$source_dir" package)" == *"./tools/setup.sh --package"* ]] ||
  fail "make package does not set up with --package"

# case: setup.sh's argument ("-" for none), packages it must install, packages it must not
while read -r argument wanted unwanted; do
  rm -f "$work/apt-get"
  args=()
  [ "$argument" = - ] || args=("$argument")
  WORK=$work PATH="$work/bin:$PATH" "$source_dir/tools/setup.sh" "${args[@]}" >/dev/null ||
    fail "setup.sh $argument failed"
  installed=" $(grep '^install ' "$work/apt-get" | tr '\n' ' ') "
  for package in ${wanted//,/ }; do
    [[ "$installed" == *" $package "* ]] || fail "setup.sh $argument does not install $package"
  done
  for package in ${unwanted//,/ }; do
    [[ "$installed" != *" $package "* ]] || fail "setup.sh $argument installs $package"
  done
done <<'CASES'
- g++,libsdl2-dev,libpng-dev dpkg-dev,file,lintian,chromium,emscripten,xvfb,clang
--package g++,libsdl2-dev,dpkg-dev,file lintian,chromium,emscripten,xvfb,nodejs,clang,openbox
CASES
echo "setup packages test passed"
