#!/usr/bin/env bash
# What --render may replace: only a file the caller could write (else exit 73 with the system's
# reason, the file untouched and no temporary file left), as another user through setpriv; a
# replaced file keeps its owner, group and mode where the caller may give them (root); another
# name of a hard link keeps the old picture; a socket is refused.
set -euo pipefail
binary=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "render targets test: $*" >&2; exit 1; }
nobody=65534
png_magic=89504e470d0a1a0a

magic() { od -An -tx1 -N8 "$1" | tr -d ' \n'; }
owner() { stat -c '%u:%g %a' "$1"; }
leftovers() { find "$work" -name '.*.zv-*' | wc -l; }

# refused FILE [setpriv options]: --render to FILE fails with exit 73 and "Permission denied",
# and FILE stays as it was.
refused() {
  local file=$1 status=0
  shift
  local before
  before=$(cat "$file")
  "$@" "$binary" --render "$file" 2>"$work/err" || status=$?
  [ "$status" -eq 73 ] || fail "$file: exit code $status"
  grep -qx "zodivoro: could not write $file: Permission denied" "$work/err" ||
    fail "$file: $(cat "$work/err")"
  [ "$(cat "$file")" = "$before" ] || fail "$file was changed"
  [ "$(leftovers)" -eq 0 ] || fail "$file: a temporary file was left"
}

as_nobody=(setpriv --reuid="$nobody" --regid="$nobody" --clear-groups --)
if [ "$(id -u)" -ne 0 ]; then
  as_nobody=()
  echo "not root: the cases of another user's file and of owners root may give are skipped"
fi

# A read-only file of one's own, in a folder one may write.
mkdir "$work/own"
echo "read-only picture" >"$work/own/sky.png"
chmod 444 "$work/own/sky.png"
[ "$(id -u)" -ne 0 ] || chown -R "$nobody:$nobody" "$work/own"
refused "$work/own/sky.png" "${as_nobody[@]}"

if [ "$(id -u)" -eq 0 ]; then
  # Another user's file in a folder anyone may write.
  mkdir -m 777 "$work/shared"
  echo "root's picture" >"$work/shared/sky.png"
  chmod 644 "$work/shared/sky.png"
  refused "$work/shared/sky.png" "${as_nobody[@]}"

  # Root replaces a user's file, and a setgid file, with their owner, group and mode.
  for mode in 640 2755; do
    file="$work/kept-$mode.png"
    echo "a user's picture" >"$file"
    chown "$nobody:$nobody" "$file"
    chmod "$mode" "$file"
    "$binary" --render "$file" || fail "$file: --render failed"
    [ "$(magic "$file")" = "$png_magic" ] || fail "$file: not a PNG"
    [ "$(owner "$file")" = "$nobody:$nobody $mode" ] || fail "$file: now $(owner "$file")"
  done
fi

# A hard link is split: the other name keeps the old picture.
echo "old picture" >"$work/first.png"
ln "$work/first.png" "$work/second.png"
"$binary" --render "$work/first.png" || fail "--render over a hard link failed"
[ "$(magic "$work/first.png")" = "$png_magic" ] || fail "first.png: not a PNG"
[ "$(cat "$work/second.png")" = "old picture" ] || fail "second.png was changed"

# A socket cannot be opened for writing: refused, and it stays.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/socket"
status=0
"$binary" --render "$work/socket" 2>"$work/err" || status=$?
[ "$status" -eq 73 ] || fail "socket: exit code $status"
grep -q ": No such device or address$" "$work/err" || fail "socket: $(cat "$work/err")"
[ -S "$work/socket" ] || fail "the socket was replaced"
[ "$(leftovers)" -eq 0 ] || fail "a temporary file was left"
echo "render targets test passed"
