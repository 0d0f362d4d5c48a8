#!/usr/bin/env bash
# Builds the source tarball into a temporary folder, checks that it holds the tree under one
# versioned folder, nothing that is not in the tree, nothing git ignores (build output,
# node_modules ...) and none of git's files, and that the program builds from it.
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
tree=$(realpath "$(dirname "$0")/..")
sed "s|^$top||" "$work/files" | grep -v '^$' >"$work/paths"
while read -r path; do
  [ -e "$tree/$path" ] || fail "$path is not in the source tree"
done <"$work/paths"
! grep -E "(^|/)[.]git(/|$)" "$work/paths" || fail "git's files in the tarball"
! git -C "$tree" check-ignore --stdin <"$work/paths" || fail "files git ignores in the tarball"

tar -xzf "$tarball" -C "$work"
{ cmake -S "$work/$top" -B "$work/build" -DZV_BUILD_TESTS=OFF >"$work/build.log" 2>&1 &&
  cmake --build "$work/build" -j "$(nproc)" >>"$work/build.log" 2>&1; } ||
  { tail -n 30 "$work/build.log" >&2; fail "the program does not build from the tarball"; }
[ -x "$work/build/zodivoro" ] || fail "no program built from the tarball"
