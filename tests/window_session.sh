# Start of a window test's session inside the X server, sourced with the arguments: the
# program, a work folder and this folder. Sets $binary, $work and $tests, and the helpers.
set -euo pipefail
binary=$1
work=$2
tests=$3
export SDL_AUDIODRIVER=dummy  # no sound device is looked for

# Starts the program (the arguments) in the background as $pid and focuses its window.
open_window() {
  "$@" &
  pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zodivoro$' | head -n 1)
  xdotool windowfocus --sync "$window"
}

# Screenshot of the whole screen, read by screenshot.py with the given command and arguments.
screenshot() {
  local command=$1
  shift
  xwd -root -silent >"$work/shot.xwd"
  python3 "$tests/screenshot.py" "$command" "$work/shot.xwd" "$@"
}
