# shellcheck shell=bash disable=SC2034  # sourced: its variables are the sourcing script's
# The window tests' shared start, sourced with the arguments: the program, a work folder and
# this folder. Sets $binary, $work and $tests, and the helpers below.
set -euo pipefail
binary=$1
work=$2
tests=$3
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
