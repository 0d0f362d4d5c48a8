# shellcheck shell=bash disable=SC2034  # sourced: its variables are the sourcing script's
# The window tests' shared start, sourced with the program and, for a test that runs wholly in
# one X server of its own, that server's screen (WxHxD): such a test first runs again inside
# in_x_server.sh. Sets $binary, $tests and $work (a folder removed on exit; a test with a trap
# of its own removes it there), and the helpers below.
set -euo pipefail
if [ -n "${2:-}" ] && [ -z "${ZV_IN_X_SERVER:-}" ]; then
  exec env ZV_IN_X_SERVER=1 "$(dirname "${BASH_SOURCE[0]}")/in_x_server.sh" "$2" "$0" "$1"
fi
binary=$(realpath "$1")
tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy  # no sound device is looked for

# Starts the program (the arguments) in the background as $pid, its standard error in
# $work/stderr, and focuses its window, $window.
open_window() {
  "$@" 2>"$work/stderr" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zodivoro$' | head -n 1)
  xdotool windowfocus --sync "$window"
}

# Types the keys (xdotool's names) and gives the program a moment for them.
key() {
  xdotool key --delay 50 "$@"
  sleep 0.3
}

# Screenshot of the whole screen, read by screenshot.py with the given command and arguments.
screenshot() {
  local command=$1
  shift
  xwd -root -silent >"$work/shot.xwd"
  python3 "$tests/screenshot.py" "$command" "$work/shot.xwd" "$@"
}

# Screenshot of the X screen once it has stopped changing for a second (a busy machine can
# stall a drawing for a moment), as $work/$1.xwd; up to a minute.
settled_shot() {
  local unchanged=0
  xwd -root -silent >"$work/$1.xwd"
  for _ in $(seq 300); do
    sleep 0.2
    cp "$work/$1.xwd" "$work/$1.previous.xwd"
    xwd -root -silent >"$work/$1.xwd"
    if cmp -s "$work/$1.previous.xwd" "$work/$1.xwd"; then
      unchanged=$((unchanged + 1))
      ((unchanged < 5)) || return 0
    else
      unchanged=0
    fi
  done
  echo "the screen never settled for $1" >&2
  return 1
}
