#!/usr/bin/env bash
# The binary's command line: --help and --version on standard output with exit code 0; a bad
# option or value gives one line on standard error, exit code 64, and nothing starts (no
# display is needed to see it).
set -euo pipefail
binary=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "options test: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY

"$binary" --help >"$work/out" || fail "--help failed"
grep -q '^Usage: zodivoro \[OPTION\]' "$work/out" || fail "--help has no usage line"
[ "$("$binary" --version | head -n 1)" = "zodivoro $version" ] || fail "--version"

for args in "--latitude 1000" "--bogus" "--date 1/2" "--display cga" "stray"; do
  status=0
  # shellcheck disable=SC2086
  "$binary" $args >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 64 ] || fail "'$args' exit code $status"
  [ ! -s "$work/out" ] || fail "'$args' wrote to standard output"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "'$args' wrote $(wc -l <"$work/err") lines"
  grep -q '^zodivoro: ' "$work/err" || fail "'$args': $(cat "$work/err")"
done

"$binary" --render "$work/sky.png" --display ega --scale 2 || fail "--render failed"
[ "$(od -An -tx1 -N8 "$work/sky.png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "not a PNG"
[ "$(find "$work" -name '.sky.png.*' | wc -l)" -eq 0 ] || fail "temporary file left"
"$binary" --render - >"$work/out.png" || fail "--render - failed"
[ "$(od -An -tx1 -N8 "$work/out.png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "- not a PNG"
# A file-size limit ends the program by SIGXFSZ: the temporary file goes with it.
status=$(sh -c 'ulimit -f 16; "$0" --render "$1" --scale 8; echo $?' "$binary" "$work/big.png" 2>/dev/null)
[ "$status" -eq $((128 + $(kill -l XFSZ))) ] || fail "file-size limit: exit code $status"
[ "$(find "$work" -name '.big.png.*' | wc -l)" -eq 0 ] || fail "temporary file left by SIGXFSZ"
echo "options test passed"
