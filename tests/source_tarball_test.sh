#!/usr/bin/env bash
# Builds the source tarball into a temporary folder, checks that it holds the tree under one
# versioned folder without build output or git's files, nothing that is not in the tree, and
# that the program builds from it.
set -euo pipefail
source "$(dirname "$0")/cpack_run.sh"

cpack_into_work CPackSourceConfig.cmake "zodivoro-$version.tar.gz"
tarball=$artefact

tar -tzf "$tarball" >"$work/files"
top="zodivoro-$version/"
! grep -v "^$top" "$work/files" || fail "entries outside $top"
for file in CMakeLists.txt Makefile LICENSE NOTICE CHANGELOG.md README.md tools/setup.sh .ci/run; do
  grep -qx "$top$file" "$work/files" || fail "missing $file"
done
! grep -E "^$top(.*/)?(build|build-[^/]*|[.]git|__pycache__)(/|$)" "$work/files" ||
  fail "build output or git files in the tarball"
source=$(realpath "$(dirname "$0")/..")
while read -r entry; do
  [ -e "$source/${entry#"$top"}" ] || fail "$entry is not in the source tree"
done <"$work/files"

tar -xzf "$tarball" -C "$work"
cmake -S "$work/$top" -B "$work/build" -DZV_BUILD_TESTS=OFF >"$work/build.log" 2>&1 &&
  cmake --build "$work/build" -j "$(nproc)" >>"$work/build.log" 2>&1 ||
  { tail -n 30 "$work/build.log" >&2; fail "the program does not build from the tarball"; }
[ -x "$work/build/zodivoro" ] || fail "no program built from the tarball"
